#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKHrpPreviewWindowViewModel, QMKHrpPreviewWindowViewModel)

} // namespace qmk::ui
