/*
 * Answers questions about the current print setting by forwarding them to it.
 */
#include "qmk/core/color/CorrectionPrintSettingAccessor.h"

#include "qmk/printsettings/PrintSetting.h"

namespace qmk::model {

bool CorrectionPrintSettingAccessor::canMonochromeTone() const {
    return printSetting_.canMonochromeTone();
}

bool CorrectionPrintSettingAccessor::isCurrentClearCoatExceptionWhite() const {
    // The cast calls the function through the IClearCoatInfoProvider interface; being to a
    // reference, it copies nothing.
    return static_cast<const IClearCoatInfoProvider&>(printSetting_)
        .isCurrentClearCoatExceptionWhite();
}

} // namespace qmk::model
