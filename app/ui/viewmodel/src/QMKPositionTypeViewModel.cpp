#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPositionTypeViewModel, QMKPositionTypeViewModel)

} // namespace qmk::ui
