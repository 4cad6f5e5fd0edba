#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMarginLength100mmViewModel, QMKMarginLength100mmViewModel)

} // namespace qmk::ui
