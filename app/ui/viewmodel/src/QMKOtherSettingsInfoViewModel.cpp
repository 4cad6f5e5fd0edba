/*
 * Expands the install macro for QMKOtherSettingsInfoViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKOtherSettingsInfoViewModel, QMKOtherSettingsInfoViewModel)

} // namespace qmk::ui
