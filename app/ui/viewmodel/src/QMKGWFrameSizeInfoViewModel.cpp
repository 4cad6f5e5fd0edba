#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWFrameSizeInfoViewModel, QMKGWFrameSizeInfoViewModel)

} // namespace qmk::ui
