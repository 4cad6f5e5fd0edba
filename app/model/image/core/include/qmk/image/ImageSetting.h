// The three per-image processing switches: HDR print, contrast reproduction
// and depth reproduction, all off until set.
#pragma once

#include <array>
#include <cstdint>

namespace qmk::model {

using ImageSettingFilterType = int32_t;
inline constexpr ImageSettingFilterType kImageFilterHRP = 0;
inline constexpr ImageSettingFilterType kImageFilterContrastReproduction = 1;
inline constexpr ImageSettingFilterType kImageFilterDepthReproduction = 2;

class ImageSetting {
public:
    // False for a type other than 0, 1 and 2.
    bool filterState(ImageSettingFilterType type) const {
        return isKnown(type) && states_[static_cast<size_t>(type)];
    }
    // True only when the switch changed; false for a type other than 0, 1 and 2.
    bool setFilterState(ImageSettingFilterType type, bool on) {
        if (!isKnown(type) || states_[static_cast<size_t>(type)] == on) {
            return false;
        }
        states_[static_cast<size_t>(type)] = on;
        return true;
    }

    bool operator==(const ImageSetting&) const = default;

private:
    static bool isKnown(ImageSettingFilterType type) { return type >= 0 && type < 3; }

    std::array<bool, 3> states_{};
};

} // namespace qmk::model
