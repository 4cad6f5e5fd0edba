// Where the printer library finds itself and the plug-ins it loads.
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

} // namespace dp
