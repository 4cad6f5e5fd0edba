#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKClipAreaInfoViewModel, QMKClipAreaInfoViewModel)

} // namespace qmk::ui
