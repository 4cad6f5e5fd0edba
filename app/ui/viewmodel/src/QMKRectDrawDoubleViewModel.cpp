#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRectDrawDoubleViewModel, QMKRectDrawDoubleViewModel)

} // namespace qmk::ui
