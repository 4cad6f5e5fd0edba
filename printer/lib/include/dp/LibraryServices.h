// The common services the printer library calls: it carries a private copy
// of the application's common layer and reaches XML files and the resource
// folder through the services installed into that copy (the folders, locks,
// string tables and XML reading rules themselves come from the foundation,
// mqt_base). Before its first call the library installs the Linux set there
// itself; a program or a test that wants another set, such as doubles,
// installs it with installLibraryServices first, as installPlatformServices
// is for the application's own copy.
#pragma once

#include "dp/Export.h"
#include "qmk/common/PlatformServices.h"

namespace dp {

// Replaces the library's set of services; the library uses the XML files
// and the application's folders, so both must be set. Call it before any
// other thread of the library runs.
DP_EXPORT void installLibraryServices(const qmk::common::PlatformServices& services);

} // namespace dp
