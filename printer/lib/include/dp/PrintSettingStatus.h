// Whether a print setting applies now.
#pragma once

#include <cstdint>

namespace dp {

enum class PrintSettingStatus : std::uint32_t {
    // The printer offers the setting, but nothing can be chosen now.
    Unavailable = 0,
    // The setting applies; only now is a value accepted.
    Available = 1,
    // The printer does not offer the setting at all.
    Unsupported = 2,
    // No state of a setting: the answer for an id without a status of its own.
    NoStatus = 0xFFFFFFFF,
};

} // namespace dp
