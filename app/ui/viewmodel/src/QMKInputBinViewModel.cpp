#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKInputBinViewModel, QMKInputBinViewModel)

} // namespace qmk::ui
