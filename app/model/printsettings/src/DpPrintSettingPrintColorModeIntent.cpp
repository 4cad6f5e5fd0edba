#include "qmk/printsettings/DpPrintSettingPrintColorModeIntent.h"

#include "dp/print/PrinterManager.h"

namespace qmk::model {

dp::PrintColorModeIntent DpPrintSettingPrintColorModeIntent::toDpPrintColorModeIntent(
    RenderingIntent intent, ColorModeID colorMode, bool commonProfile) {
    switch (colorMode) {
    case ColorModeID::ICCProfile:
        return commonProfile ? dp::PrintColorModeIntent::Pro : dp::PrintColorModeIntent::None;
    case ColorModeID::DriverMatching:
        return intent == RenderingIntent::Saturation ? dp::PrintColorModeIntent::Poster
                                                     : dp::PrintColorModeIntent::Pro;
    case ColorModeID::NoColorMode:
        return dp::PrintColorModeIntent::None;
    case ColorModeID::Grayscale:
        return dp::PrintColorModeIntent::Mono;
    }
    return static_cast<dp::PrintColorModeIntent>(-1);
}

bool DpPrintSettingPrintColorModeIntent::changePrintColorModeIntent(
    dp::print::PrinterManager& manager, RenderingIntent intent, ColorModeID colorMode,
    bool commonProfile) {
    return manager.setPrintColorModeIntent(
        toDpPrintColorModeIntent(intent, colorMode, commonProfile));
}

} // namespace qmk::model
