#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKProgressWindowViewModel, QMKProgressWindowViewModel)

} // namespace qmk::ui
