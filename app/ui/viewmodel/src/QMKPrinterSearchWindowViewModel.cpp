/*
 * Extends the Base class's printer search with a search type check that runs ahead of it.
 */
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrinterSearchWindowViewModelBase, QMKPrinterSearchWindowViewModel)

void QMKPrinterSearchWindowViewModel::searchPrinter() {
    // Holds the object across both calls, so it outlives the first even if that releases the last
    // outside owner.
    const auto keep = weak_from_this().lock();
    checkSearchType();
    QMKPrinterSearchWindowViewModelBase::searchPrinter();
}

} // namespace qmk::ui
