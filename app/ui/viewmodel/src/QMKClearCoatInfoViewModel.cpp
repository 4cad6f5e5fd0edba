#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKClearCoatInfoViewModel, QMKClearCoatInfoViewModel)

} // namespace qmk::ui
