#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKDrawFilterInfoViewModel, QMKDrawFilterInfoViewModel)

} // namespace qmk::ui
