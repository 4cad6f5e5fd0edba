// The print confirmation window's mirrored keys: the summary lines, the
// roll-paper and contrast-reproduction warnings and the do-not-show-again
// box; OK and Cancel.
#pragma once

#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <string>

namespace qmk::ui {

class QMKPrintConfirmWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrintConfirmWindowViewModelBase,
                 view_model::PrintConfirmWindowPresentationModelBase)
    QMK_VM_VALUE_LIST(std::string, printInfoItems, PrintInfoItems, FromModel)
    QMK_VM_TEXT(rollPaperWarningMessage, RollPaperWarningMessage, FromModel)
    QMK_VM_TEXT(crpWarningMessage, CrpWarningMessage, FromModel)
    QMK_VM_FLAG(isNotShowPrintConfirmWindow, IsNotShowPrintConfirmWindow, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
