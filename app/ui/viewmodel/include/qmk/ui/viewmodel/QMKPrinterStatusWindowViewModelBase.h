// The printer status window: the printer whose details are fetched before it
// is registered, whether the fetch runs, and its progress. The printer entry's
// own class comes with the main window's view models; it is held as the root
// class.
#pragma once

#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPrinterStatusWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrinterStatusWindowViewModelBase,
                 view_model::PrinterStatusWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKObjectViewModel, targetPrinterInfo, TargetPrinterInfo, FromModel)
    QMK_VM_FLAG(isGettingDetails, IsGettingDetails, Both)
    QMK_VM_NUMBER(uint8_t, maxProgressValue, MaxProgressValue, FromModel)
    QMK_VM_NUMBER(uint8_t, currentProgressValue, CurrentProgressValue, FromModel)
    QMK_VM_COMMAND(getPrinterDetails)
    QMK_VM_COMMAND(stopGetPrinterDetails)
};

} // namespace qmk::ui
