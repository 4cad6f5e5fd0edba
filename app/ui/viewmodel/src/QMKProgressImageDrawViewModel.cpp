#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKProgressImageDrawViewModelBase, QMKProgressImageDrawViewModel)

} // namespace qmk::ui
