#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLength100mmViewModel, QMKLength100mmViewModel)

} // namespace qmk::ui
