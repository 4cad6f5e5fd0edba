#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKImageIDViewModel, QMKImageIDViewModel)

} // namespace qmk::ui
