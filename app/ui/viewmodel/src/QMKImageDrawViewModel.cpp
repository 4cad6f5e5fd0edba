/*
 * Expands the install macro for QMKImageDrawViewModel, paired with its separate base class.
 */
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKImageDrawViewModelBase, QMKImageDrawViewModel)

} // namespace qmk::ui
