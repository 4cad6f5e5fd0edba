#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKColorModeViewModel, QMKColorModeViewModel)

} // namespace qmk::ui
