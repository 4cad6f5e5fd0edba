#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKCenterAlignmentViewModel, QMKCenterAlignmentViewModel)

} // namespace qmk::ui
