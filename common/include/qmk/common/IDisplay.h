// What the core needs to know of the user's displays.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qmk::common {

class IDisplay {
public:
    // A screen's frame and its visible frame (the part menu bars and docks
    // leave free), in screen points.
    struct ScreenFrames {
        double width = 0.0;
        double height = 0.0;
        double visibleWidth = 0.0;
        double visibleHeight = 0.0;
    };

    virtual ~IDisplay() = default;
    // The ICC profile of the main display as bytes; empty when the display
    // has no colour space. Any thread.
    virtual std::vector<std::uint8_t> mainDisplayProfile() = 0;
    // The first screen of the platform's list; none where no screen is
    // known, as without a user interface. Main thread.
    virtual std::optional<ScreenFrames> primaryScreen() { return std::nullopt; }
    // The width of an always-shown scroll bar of the regular size; 0 where
    // no user interface draws one. Main thread.
    virtual double scrollerWidth() { return 0.0; }
};

} // namespace qmk::common
