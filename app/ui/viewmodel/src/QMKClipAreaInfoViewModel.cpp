#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKClipAreaInfoViewModel, QMKClipAreaInfoViewModel)

} // namespace qmk::ui
