/*
 * Switches borderless printing inside one model operation, on the printer when the print setting
 * has roll paper and on the layout otherwise.
 */
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"

#include "qmk/layout/ILayoutModifier.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrinterModifier.h"

namespace qmk::service {

void BorderlessPrintSettingUpdateService::changeIsBorderlessPrint(bool borderless) {
    relationManager_.operateModel([this, borderless] {
        if (printSetting_.hasRollPaper()) {
            printer_.changeBorderless(borderless);
        } else {
            layout_.setIsBorderlessLayout(borderless);
        }
        // Neither call's outcome is looked at, so the operation reports success.
        return MQTResult::Success;
    });
}

} // namespace qmk::service
