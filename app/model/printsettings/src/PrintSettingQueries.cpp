// The print settings' stored values as they stand.
#include "qmk/printsettings/PrintSettingQueries.h"

#include "qmk/printsettings/DpPrintSettingPrintColorMode.h"
#include "qmk/printsettings/PrintSettingBase.h"

namespace qmk::model {

bool PrintSettingQueries::isRotate90Angle() const {
    return context_.properties->getIsRotate90Angle();
}

bool PrintSettingQueries::canRotate90Angle() const {
    return context_.properties->getCanRotate90Angle();
}

bool PrintSettingQueries::hasRollPaper() const {
    return context_.properties->getHasRollPaper();
}

bool PrintSettingQueries::canBorderlessPrint() const {
    return context_.properties->getCanBorderlessPrint();
}

bool PrintSettingQueries::isBorderlessPrint() const {
    return context_.properties->getIsBorderlessPrint();
}

bool PrintSettingQueries::isFitRoll() const {
    return context_.properties->getIsFitRoll();
}

bool PrintSettingQueries::isRollFit() const {
    return context_.properties->getIsFitRoll();
}

bool PrintSettingQueries::hasPosterColorModeIntent() const {
    return context_.properties->getHasPosterColorModeIntent();
}

bool PrintSettingQueries::hasProColorModeIntent() const {
    return context_.properties->getHasProColorModeIntent();
}

StateID PrintSettingQueries::fitRollStatus() const {
    return context_.properties->getFitRollStatus();
}

bool PrintSettingQueries::useCustomPrintQuality() const {
    return context_.properties->getUseCustomPrintQuality();
}

std::vector<std::shared_ptr<MarginBorderlessInfo>>
PrintSettingQueries::marginBorderlessInfos() const {
    return context_.properties->getMarginBorderlessLevels();
}

MarginBorderlessLevel PrintSettingQueries::currentMarginBorderlessLevel() const {
    return context_.properties->getMarginBorderlessLevel();
}

bool PrintSettingQueries::canMonochromeTone() const {
    return context_.properties->getCanMonochromeTone();
}

bool PrintSettingQueries::useFinestQuality() const {
    return context_.properties->getIsFinestQuality();
}

bool PrintSettingQueries::useEasyPrintSettings() const {
    return context_.properties->getIsUseEasyPrintSettings();
}

bool PrintSettingQueries::isAvailableNesting() const {
    return context_.properties->getHasRollPaper();
}

int32_t PrintSettingQueries::getProductType() const {
    return context_.properties->getHasRollPaper() ? 1 : 0;
}

bool PrintSettingQueries::usePrintOneWay() const {
    return context_.properties->getIsPrintOneWay();
}

StateID PrintSettingQueries::getPrintPurposeStatus() const {
    return context_.properties->getPrintPurposeStatus();
}

bool PrintSettingQueries::isCurrentColorModeColor() const {
    return DpPrintSettingPrintColorMode::isCurrentColorModeColor();
}

bool PrintSettingQueries::getIsAspectRatioFitRollMode() const {
    return context_.isAspectRatioFitRollMode;
}

void PrintSettingQueries::setIsAspectRatioFitRollMode(bool on) {
    context_.isAspectRatioFitRollMode = on;
}

BitDepth PrintSettingQueries::getPrintSettingBitDepth() const {
    return context_.printSettingBitDepth;
}

void PrintSettingQueries::setPrintSettingBitDepth(BitDepth depth) {
    context_.printSettingBitDepth = depth;
}

} // namespace qmk::model
