#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrinterSearchWindowViewModelBase, QMKPrinterSearchWindowViewModel)

void QMKPrinterSearchWindowViewModel::searchPrinter() {
    const auto keep = weak_from_this().lock();
    checkSearchType();
    QMKPrinterSearchWindowViewModelBase::searchPrinter();
}

} // namespace qmk::ui
