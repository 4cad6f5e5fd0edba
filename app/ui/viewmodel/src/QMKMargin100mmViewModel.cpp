#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMargin100mmViewModel, QMKMargin100mmViewModel)

} // namespace qmk::ui
