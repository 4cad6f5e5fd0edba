#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKDrawFilterInfoViewModel, QMKDrawFilterInfoViewModel)

} // namespace qmk::ui
