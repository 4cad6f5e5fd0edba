/*
 * Expands the install macro for QMKItemContentViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKItemContentViewModel, QMKItemContentViewModel)

} // namespace qmk::ui
