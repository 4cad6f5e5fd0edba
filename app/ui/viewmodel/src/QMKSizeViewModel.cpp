#include "qmk/ui/viewmodel/QMKSizeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSizeViewModel, QMKSizeViewModel)

} // namespace qmk::ui
