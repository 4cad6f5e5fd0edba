#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMarginAlignmentViewModel, QMKMarginAlignmentViewModel)

} // namespace qmk::ui
