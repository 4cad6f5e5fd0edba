#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKCenterAlignmentViewModel, QMKCenterAlignmentViewModel)

} // namespace qmk::ui
