// The printer removal window: working copies of the registered printers, each
// marked for removal through its isTarget, and whether remove is offered. The
// printer entries' own class comes with the main window's view models; the
// rows are held as the root class.
#pragma once

#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPrinterRemoveWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrinterRemoveWindowViewModelBase,
                 view_model::PrinterRemoveWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, printers, Printers, Both)
    QMK_VM_FLAG(canDelete, CanDelete, Both)
    QMK_VM_COMMAND(removeItems)
    QMK_VM_COMMAND(cancel)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(updateCanDelete)
};

} // namespace qmk::ui
