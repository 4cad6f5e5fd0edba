#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKImageDrawViewModelBase, QMKImageDrawViewModel)

} // namespace qmk::ui
