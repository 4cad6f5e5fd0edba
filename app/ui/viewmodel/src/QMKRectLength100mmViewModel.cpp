#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRectLength100mmViewModel, QMKRectLength100mmViewModel)

} // namespace qmk::ui
