#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKProfileDataViewModel, QMKProfileDataViewModel)

} // namespace qmk::ui
