#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKColorModeViewModel, QMKColorModeViewModel)

} // namespace qmk::ui
