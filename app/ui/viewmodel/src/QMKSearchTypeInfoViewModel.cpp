/*
 * Adds the search type info view model to the installed classes.
 */
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKSearchTypeInfoViewModelBase, QMKSearchTypeInfoViewModel)

} // namespace qmk::ui
