#include "PrintSettingInfoReader.h"

#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionSettingsAccessor.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/Point.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrinterInfo.h"

namespace qmk::model {

std::string PrintSettingInfoReader::printerUniqueName() const {
    const auto printer = printer_.getCurrentPrinterInfo();
    return printer
               ? PrinterInfo::makePrinterUniqueName(printer->getName(), printer->getPortType(),
                                                    printer->getPortName(), printer->getSerialNo())
               : std::string();
}

std::string PrintSettingInfoReader::mediaName() const {
    const auto media = printSetting_.currentMediaTypeData();
    return media ? media->getName() : std::string();
}

bool PrintSettingInfoReader::hasPrintQuality() const {
    return printSetting_.currentPrintQualityInfo() != nullptr;
}

int PrintSettingInfoReader::printQualityId() const {
    const auto quality = printSetting_.currentPrintQualityInfo();
    return quality ? static_cast<int>(quality->getId()) : -1;
}

std::string PrintSettingInfoReader::printQualityName() const {
    const auto quality = printSetting_.currentPrintQualityInfo();
    return quality ? quality->getName() : std::string();
}

bool PrintSettingInfoReader::useCustomPrintQuality() const {
    return printSetting_.useCustomPrintQuality();
}

bool PrintSettingInfoReader::useFinestQuality() const {
    return printSetting_.useFinestQuality();
}

int PrintSettingInfoReader::brightness() const {
    return corrections_.brightness();
}

int PrintSettingInfoReader::contrast() const {
    return corrections_.contrast();
}

int PrintSettingInfoReader::colorBalanceC() const {
    return corrections_.colorBalanceC();
}

int PrintSettingInfoReader::colorBalanceM() const {
    return corrections_.colorBalanceM();
}

int PrintSettingInfoReader::colorBalanceY() const {
    return corrections_.colorBalanceY();
}

int PrintSettingInfoReader::highlight() const {
    return corrections_.highlight();
}

int PrintSettingInfoReader::shadow() const {
    return corrections_.shadow();
}

bool PrintSettingInfoReader::isColor() const {
    return colorManagement_.isColor();
}

std::string PrintSettingInfoReader::colorModeName() const {
    const auto mode = colorManagement_.currentColorMode();
    return mode ? mode->getName() : std::string();
}

bool PrintSettingInfoReader::colorModeUsesProfile() const {
    const auto mode = colorManagement_.currentColorMode();
    return mode && mode->getIsUsingProfile();
}

bool PrintSettingInfoReader::hasProfile() const {
    return colorManagement_.currentProfileData() != nullptr;
}

bool PrintSettingInfoReader::profileIsAuto() const {
    const auto profile = colorManagement_.currentProfileData();
    return profile && profile->getIsAuto();
}

std::string PrintSettingInfoReader::profileDescription() const {
    const auto profile = colorManagement_.currentProfileData();
    return profile ? profile->getDescription() : std::string();
}

int PrintSettingInfoReader::currentMatchingMethod() const {
    return static_cast<int>(colorManagement_.currentMatchingMethod());
}

bool PrintSettingInfoReader::isMatchingMethodEnable() const {
    return colorManagement_.isMatchingMethodEnable();
}

std::string PrintSettingInfoReader::monochromeContrastyName() const {
    const auto contrasty = corrections_.currentMonochromeCantrastyData();
    return contrasty ? contrasty->getName() : std::string();
}

int PrintSettingInfoReader::monochroToneId() const {
    const auto tone = corrections_.currentMonochroTone();
    return tone ? static_cast<int>(tone->getId()) : -1;
}

std::string PrintSettingInfoReader::monochroToneName() const {
    const auto tone = corrections_.currentMonochroTone();
    return tone ? tone->getName() : std::string();
}

int PrintSettingInfoReader::monochroTonePointX() const {
    const auto point = corrections_.currentMonochroTonePoint();
    return point ? point->getX() : 0;
}

int PrintSettingInfoReader::monochroTonePointY() const {
    const auto point = corrections_.currentMonochroTonePoint();
    return point ? point->getY() : 0;
}

} // namespace qmk::model
