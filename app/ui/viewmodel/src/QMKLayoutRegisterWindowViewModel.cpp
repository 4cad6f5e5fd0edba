#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLayoutRegisterWindowViewModelBase, QMKLayoutRegisterWindowViewModel)

} // namespace qmk::ui
