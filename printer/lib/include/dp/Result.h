// The printer library's result code: 0 is success, every other value names a
// failure. Plug-in results reach it through ComLibWrapperBase::convertResultPipsToDpl.
#pragma once

#include <cstdint>

namespace dp {

using Result = std::uint32_t;

inline constexpr Result ResultSuccess = 0;
inline constexpr Result ResultFailure = 1;
inline constexpr Result ResultMissingArgument = 6;
inline constexpr Result ResultNoMemory = 7;
// A plug-in bundle or one of its functions cannot be found.
inline constexpr Result ResultPlugInNotFound = 100001;
// A port name does not fit into the connection record.
inline constexpr Result ResultPortNameTooLong = 100002;

} // namespace dp
