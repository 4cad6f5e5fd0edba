// What the core needs to know of the user's displays.
#pragma once

#include <cstdint>
#include <vector>

namespace qmk::common {

class IDisplay {
public:
    virtual ~IDisplay() = default;
    // The ICC profile of the main display as bytes; empty when the display
    // has no colour space. Any thread.
    virtual std::vector<std::uint8_t> mainDisplayProfile() = 0;
};

} // namespace qmk::common
