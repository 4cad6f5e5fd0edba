#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWFrameSideEffectInfoViewModel, QMKGWFrameSideEffectInfoViewModel)

} // namespace qmk::ui
