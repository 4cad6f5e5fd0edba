#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKDateTimeViewModel, QMKDateTimeViewModel)

} // namespace qmk::ui
