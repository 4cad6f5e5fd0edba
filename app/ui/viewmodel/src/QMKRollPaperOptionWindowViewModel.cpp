/*
 * Adds the roll paper option window's view model to the installed classes.
 */
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRollPaperOptionWindowViewModelBase, QMKRollPaperOptionWindowViewModel)

} // namespace qmk::ui
