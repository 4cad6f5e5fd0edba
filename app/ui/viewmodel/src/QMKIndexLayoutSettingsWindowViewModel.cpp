/*
 * Expands the install macro for QMKIndexLayoutSettingsWindowViewModel, which stands as both
 * arguments.
 */
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKIndexLayoutSettingsWindowViewModel,
                        QMKIndexLayoutSettingsWindowViewModel)

} // namespace qmk::ui
