#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameSizeInfoViewModel, QMKGWFrameSizeInfoViewModel)

} // namespace qmk::ui
