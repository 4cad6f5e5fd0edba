// The three models that decide how an image is colour-adjusted, handed on
// as one value; holding it keeps the three alive.
#pragma once

#include <memory>

namespace qmk::model {

class ColorManagement;
class OtherSettingData;
class CorrectionSettings;

class ImageAdjustSetting {
public:
    ImageAdjustSetting(std::shared_ptr<ColorManagement> colorManagement,
                       std::shared_ptr<OtherSettingData> otherSettingData,
                       std::shared_ptr<CorrectionSettings> correctionSettings)
        : colorManagement_(std::move(colorManagement))
        , otherSettingData_(std::move(otherSettingData))
        , correctionSettings_(std::move(correctionSettings)) {}

    std::shared_ptr<ColorManagement> colorManagement() const { return colorManagement_; }
    std::shared_ptr<OtherSettingData> otherSettingData() const { return otherSettingData_; }
    std::shared_ptr<CorrectionSettings> correctionSettings() const { return correctionSettings_; }

private:
    std::shared_ptr<ColorManagement> colorManagement_;
    std::shared_ptr<OtherSettingData> otherSettingData_;
    std::shared_ptr<CorrectionSettings> correctionSettings_;
};

} // namespace qmk::model
