#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKTypeInfoViewModel, QMKTypeInfoViewModel)

} // namespace qmk::ui
