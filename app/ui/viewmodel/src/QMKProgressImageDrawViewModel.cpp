#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKProgressImageDrawViewModelBase, QMKProgressImageDrawViewModel)

} // namespace qmk::ui
