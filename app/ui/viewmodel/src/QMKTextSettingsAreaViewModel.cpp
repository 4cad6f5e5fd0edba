/*
 * Adds the text settings area's view model to the installed classes.
 */
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKTextSettingsAreaViewModel, QMKTextSettingsAreaViewModel)

} // namespace qmk::ui
