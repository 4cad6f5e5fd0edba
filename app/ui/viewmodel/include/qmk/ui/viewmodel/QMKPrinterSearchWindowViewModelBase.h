// The printer search window: the printers found (each marked for registration
// through its isTarget), whether a search runs, the search types and the
// chosen one, the address entry child window and whether register and search
// are offered. The printer entries' own class comes with the main window's
// view models; the rows are held as the root class.
#pragma once

#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPrinterIPInputWindowViewModel;
class QMKSearchTypeInfoViewModel;

class QMKPrinterSearchWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrinterSearchWindowViewModelBase,
                 view_model::PrinterSearchWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKObjectViewModel, searchedPrinterItems, SearchedPrinterItems, Both)
    QMK_VM_FLAG(isSearching, IsSearching, Both)
    QMK_VM_VIEW_MODEL(QMKSearchTypeInfoViewModel, currentSearchType, CurrentSearchType, Both)
    QMK_VM_VIEW_MODEL(QMKPrinterIPInputWindowViewModel, printerIPInputWindow, PrinterIPInputWindow,
                      Both)
    QMK_VM_VIEW_MODEL_LIST(QMKSearchTypeInfoViewModel, searchTypes, SearchTypes, Both)
    QMK_VM_FLAG(isRegisterPrinterEnable, IsRegisterPrinterEnable, FromModel)
    QMK_VM_FLAG(isSearchPrinterEnable, IsSearchPrinterEnable, FromModel)
    QMK_VM_COMMAND(searchPrinter)
    QMK_VM_COMMAND(cancelRegister)
    QMK_VM_COMMAND(registerPrinter)
    QMK_VM_COMMAND(checkSearchType)
    QMK_VM_COMMAND(openPrinterIPInputWindow)
};

} // namespace qmk::ui
