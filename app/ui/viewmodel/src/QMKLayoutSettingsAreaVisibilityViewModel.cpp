/*
 * Expands the install macro for QMKLayoutSettingsAreaVisibilityViewModel, the class being passed
 * for both arguments.
 */
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLayoutSettingsAreaVisibilityViewModel,
                        QMKLayoutSettingsAreaVisibilityViewModel)

} // namespace qmk::ui
