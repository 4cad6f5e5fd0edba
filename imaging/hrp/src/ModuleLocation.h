// Where the engine finds the colour-matching module: only in its own
// installed library folder.
#pragma once

#include <string>

namespace hrp {

// The module file name.
inline constexpr const char* kColourModuleName = "ChromaweaveCMMC.bundle";
// Names the folder to use instead of the engine's own (an absolute path;
// tests point it at the build tree).
inline constexpr const char* kColourModuleDirVariable = "MQT_CMM_DIR";

// The folder this library was loaded from; empty when it cannot be told.
std::string EngineFolder();
// <folder>/ChromaweaveCMMC.bundle for MQT_CMM_DIR when it is set (empty when
// it is set but not absolute), else for EngineFolder(); empty when neither
// gives an absolute folder.
std::string ColourModulePath();

} // namespace hrp
