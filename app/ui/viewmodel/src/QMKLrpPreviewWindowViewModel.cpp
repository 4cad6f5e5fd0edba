#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLrpPreviewWindowViewModel, QMKLrpPreviewWindowViewModel)

} // namespace qmk::ui
