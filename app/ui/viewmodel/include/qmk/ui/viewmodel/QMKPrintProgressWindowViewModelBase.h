// The print progress window's mirrored keys: the page being printed, the
// page count and the progress value as the print reports them, the number of
// copies with its line hidden for a single copy, and whether the
// contrast-reproduction note is hidden; the command that stops the print.
#pragma once

#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPrintProgressWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrintProgressWindowViewModelBase,
                 view_model::PrintProgressWindowPresentationModelBase)
    QMK_VM_NUMBER(int32_t, currentPageNumber, CurrentPageNumber, Both)
    QMK_VM_NUMBER(uint32_t, maxPageNumber, MaxPageNumber, Both)
    QMK_VM_NUMBER(uint8_t, currentPrintProgressValue, CurrentPrintProgressValue, Both)
    QMK_VM_NUMBER(uint32_t, copiesNumber, CopiesNumber, FromModel)
    QMK_VM_HIDDEN_FLAG(isCopiesHidden, IsCopiesHidden, CopiesVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isCrpMessageHidden, IsCrpMessageHidden, CrpMessageVisibility, FromModel)
    QMK_VM_COMMAND(stopPrint)
};

} // namespace qmk::ui
