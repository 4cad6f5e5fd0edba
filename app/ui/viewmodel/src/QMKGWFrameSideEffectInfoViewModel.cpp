#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameSideEffectInfoViewModel, QMKGWFrameSideEffectInfoViewModel)

} // namespace qmk::ui
