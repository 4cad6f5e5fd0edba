// What the print-settings text of the header and footer reads, over the
// main model's printer, its current print setting, the colour management and
// the corrections.
#pragma once

#include "qmk/layoutgen/IPrintSettingInfoReader.h"

namespace qmk::model {

class IColorManagementAccessor;
class ICorrectionSettingsAccessor;
class IPrintSettingAccessor;
class IPrinterAccessor;

class PrintSettingInfoReader final : public IPrintSettingInfoReader {
public:
    // None is owned; each must outlive the reader.
    PrintSettingInfoReader(const IPrinterAccessor& printer,
                           const IPrintSettingAccessor& printSetting,
                           const IColorManagementAccessor& colorManagement,
                           const ICorrectionSettingsAccessor& corrections)
        : printer_(printer)
        , printSetting_(printSetting)
        , colorManagement_(colorManagement)
        , corrections_(corrections) {}

    std::string printerUniqueName() const override;
    std::string mediaName() const override;
    bool hasPrintQuality() const override;
    int printQualityId() const override;
    std::string printQualityName() const override;
    bool useCustomPrintQuality() const override;
    bool useFinestQuality() const override;

    int brightness() const override;
    int contrast() const override;
    int colorBalanceC() const override;
    int colorBalanceM() const override;
    int colorBalanceY() const override;
    int highlight() const override;
    int shadow() const override;

    bool isColor() const override;
    std::string colorModeName() const override;
    bool colorModeUsesProfile() const override;
    bool hasProfile() const override;
    bool profileIsAuto() const override;
    std::string profileDescription() const override;
    int currentMatchingMethod() const override;
    bool isMatchingMethodEnable() const override;

    std::string monochromeContrastyName() const override;
    int monochroToneId() const override;
    std::string monochroToneName() const override;
    int monochroTonePointX() const override;
    int monochroTonePointY() const override;

private:
    const IPrinterAccessor& printer_;
    const IPrintSettingAccessor& printSetting_;
    const IColorManagementAccessor& colorManagement_;
    const ICorrectionSettingsAccessor& corrections_;
};

} // namespace qmk::model
