/*
 * Expands the install macro for QMKLayoutTypeInfoViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLayoutTypeInfoViewModel, QMKLayoutTypeInfoViewModel)

} // namespace qmk::ui
