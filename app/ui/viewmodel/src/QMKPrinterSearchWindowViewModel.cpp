#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterSearchWindowViewModelBase, QMKPrinterSearchWindowViewModel)

void QMKPrinterSearchWindowViewModel::searchPrinter() {
    const auto keep = weak_from_this().lock();
    checkSearchType();
    QMKPrinterSearchWindowViewModelBase::searchPrinter();
}

} // namespace qmk::ui
