// The on/off states of an image's three processing filters; kind 1 is the
// contrast reproduction.
//
// The least the layout model needs of the image model's settings; the image
// model extends it when it is built.
#pragma once

#include <array>
#include <cstdint>

namespace qmk::model {

using ImageSettingFilterType = int32_t;
inline constexpr ImageSettingFilterType kImageFilterContrastReproduction = 1;

class ImageSetting {
public:
    // False for a kind other than 0, 1 and 2.
    bool filterState(ImageSettingFilterType kind) const {
        return kind >= 0 && kind < 3 && states_[static_cast<size_t>(kind)];
    }
    // Ignores a kind other than 0, 1 and 2.
    void setFilterState(ImageSettingFilterType kind, bool on) {
        if (kind >= 0 && kind < 3) {
            states_[static_cast<size_t>(kind)] = on;
        }
    }

private:
    std::array<bool, 3> states_{};
};

} // namespace qmk::model
