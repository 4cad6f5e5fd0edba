#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKCorrectionImageDataViewModel, QMKCorrectionImageDataViewModel)

} // namespace qmk::ui
