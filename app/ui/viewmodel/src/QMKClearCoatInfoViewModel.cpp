#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKClearCoatInfoViewModel, QMKClearCoatInfoViewModel)

} // namespace qmk::ui
