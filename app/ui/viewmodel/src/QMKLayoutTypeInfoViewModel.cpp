#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLayoutTypeInfoViewModel, QMKLayoutTypeInfoViewModel)

} // namespace qmk::ui
