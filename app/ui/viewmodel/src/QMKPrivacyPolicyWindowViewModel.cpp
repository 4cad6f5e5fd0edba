#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrivacyPolicyWindowViewModel, QMKPrivacyPolicyWindowViewModel)

} // namespace qmk::ui
