/*
 * Expands the install macro for QMKLayoutRegisterWindowViewModel, paired with its separate base
 * class.
 */
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLayoutRegisterWindowViewModelBase, QMKLayoutRegisterWindowViewModel)

} // namespace qmk::ui
