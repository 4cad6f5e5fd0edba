// The main display's colour profile, as the installed IDisplay reports it
// (std::logic_error when none is installed).
#pragma once

#include <cstdint>
#include <vector>

namespace qmk::common {

class DisplayProfile {
public:
    // The ICC profile bytes; empty when the main display has no colour space.
    static std::vector<std::uint8_t> mainDisplayProfileData();
};

} // namespace qmk::common
