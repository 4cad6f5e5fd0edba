// Where the printer library finds itself, the plug-ins it loads and its resources.
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp {

// Names the plug-ins folder to use instead of the library's own (an
// absolute path; tests point it elsewhere).
inline constexpr const char* kPlugInDirVariable = "MQT_PLUGIN_DIR";

// The folder the library was loaded from; empty when it cannot be told.
DP_EXPORT std::string dplBundle();
// MQT_PLUGIN_DIR when it is set (empty when it is set but not absolute),
// else <library folder>/plugins: <prefix>/lib/marquetta/plugins installed,
// <build>/lib/marquetta/plugins in the build tree.
DP_EXPORT std::string dplBuiltInPlugInsPath();
// The library's own resources (string tables, the common printer profile):
// VuriraZovov in the application's resource folder (MQT_RESOURCE_DIR, else
// <prefix>/share/marquetta); empty when that folder cannot be told.
DP_EXPORT std::string dplResourcesPath();

} // namespace dp
