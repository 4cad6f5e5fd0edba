/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPrivacyPolicyWindowViewModel, named for both macro
 * arguments.
 */
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrivacyPolicyWindowViewModel, QMKPrivacyPolicyWindowViewModel)

} // namespace qmk::ui
