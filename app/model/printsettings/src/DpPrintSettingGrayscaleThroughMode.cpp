/*
 * Turns a flag into the library's grayscale through mode, On or Off, and returns the manager's
 * answer to the change.
 */
#include "qmk/printsettings/DpPrintSettingGrayscaleThroughMode.h"

#include "dp/print/PrinterManager.h"

namespace qmk::model {

bool DpPrintSettingGrayscaleThroughMode::changeGrayscaleThroughMode(
    dp::print::PrinterManager& manager, bool grayscale) {
    return manager.setGrayscaleThroughMode(grayscale ? dp::GrayscaleThroughMode::On
                                                     : dp::GrayscaleThroughMode::Off);
}

} // namespace qmk::model
