#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWFrameThicknessInfoViewModel, QMKGWFrameThicknessInfoViewModel)

} // namespace qmk::ui
