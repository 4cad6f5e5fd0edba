#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMenuControllerViewModel, QMKMenuControllerViewModel)

} // namespace qmk::ui
