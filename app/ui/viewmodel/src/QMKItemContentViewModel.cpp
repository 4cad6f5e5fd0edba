#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKItemContentViewModel, QMKItemContentViewModel)

} // namespace qmk::ui
