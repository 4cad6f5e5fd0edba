// The models a recipe is made from: a colour management with its four
// colour modes, a printer profile and matching methods, the other settings
// after start-up and neutral corrections.
#pragma once

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/mediator/OtherSettingData.h"

#include <memory>
#include <string>

namespace qmk::model {

inline const std::string kPrinterProfile = "/srv/profiles/printer-glossy.icc";

struct RecipeModels {
    std::shared_ptr<ColorManagement> colorManagement = ColorManagement::create();
    std::shared_ptr<OtherSettingData> otherSettings = OtherSettingData::create();
    std::shared_ptr<CorrectionSettings> corrections = CorrectionSettings::create();

    RecipeModels() {
        colorManagement->initializeAtStartup(nullptr);
        colorManagement->setProfiles(
            {ProfileData::create("printer-glossy.icc", kPrinterProfile, "Glossy", false)});
        colorManagement->setCurrentProfileIndex(0);
        colorManagement->setMatchingMethods(
            {RenderingIntent::PerceptualPhotograph, RenderingIntent::Saturation});
        colorManagement->setCurrentMatchingMethodIndex(1);
        otherSettings->getOtherSettings()->initializeAtStartup();
        useMode(ColorModeID::ICCProfile);
    }
    // No current mode for a negative id.
    void useMode(int mode) { useMode(static_cast<ColorModeID>(mode)); }
    void useMode(ColorModeID mode) {
        colorManagement->setCurrentColorMode(nullptr);
        for (const auto& candidate : colorManagement->getColorModes()) {
            if (candidate->getId() == mode) {
                colorManagement->setCurrentColorMode(candidate);
            }
        }
    }
    ImageAdjustSetting adjust() const { return {colorManagement, otherSettings, corrections}; }
};

} // namespace qmk::model
