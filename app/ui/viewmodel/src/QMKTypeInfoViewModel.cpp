/*
 * Adds the type info view model to the installed classes.
 */
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKTypeInfoViewModel, QMKTypeInfoViewModel)

} // namespace qmk::ui
