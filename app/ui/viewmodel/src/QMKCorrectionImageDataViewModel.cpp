#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKCorrectionImageDataViewModel, QMKCorrectionImageDataViewModel)

} // namespace qmk::ui
