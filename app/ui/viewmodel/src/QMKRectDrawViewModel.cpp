#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRectDrawViewModel, QMKRectDrawViewModel)

} // namespace qmk::ui
