#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSize100mmViewModel, QMKSize100mmViewModel)

} // namespace qmk::ui
