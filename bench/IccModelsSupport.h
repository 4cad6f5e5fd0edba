// The colour models the image and print benchmarks set up alike: ICC mode
// into colord's Adobe RGB (1998), perceptual, with the other settings'
// lists built.
#pragma once

#include "qmk/color/ColorManagement.h"
#include "qmk/color/ProfileData.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"

#include <string>

namespace mqt_bench {

inline const std::string kColordAdobeRGB = "/usr/share/color/icc/colord/AdobeRGB1998.icc";

inline void setUpIccIntoAdobeRgb(qmk::model::ColorManagement& colorManagement,
                                 qmk::model::OtherSettingData& otherSettings) {
    using namespace qmk::model;
    colorManagement.initializeAtStartup(nullptr);
    colorManagement.setProfiles(
        {ProfileData::create("AdobeRGB1998.icc", kColordAdobeRGB, "Adobe RGB (1998)", false)});
    colorManagement.setCurrentProfileIndex(0);
    colorManagement.setMatchingMethods({RenderingIntent::Perceptual});
    colorManagement.setCurrentMatchingMethodIndex(0);
    for (const auto& mode : colorManagement.getColorModes()) {
        if (mode->getId() == ColorModeID::ICCProfile) {
            colorManagement.setCurrentColorMode(mode);
        }
    }
    otherSettings.getOtherSettings()->initializeAtStartup();
}

} // namespace mqt_bench
