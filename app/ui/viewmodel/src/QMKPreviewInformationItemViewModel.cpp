/*
 * Uses QMK_VM_DEFINE_CALLBACKS, not QMK_VM_DEFINE_INSTALLED, and includes no
 * ViewModelClassRegistry.h.
 */
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPreviewInformationItemViewModel, QMKPreviewInformationItemViewModel)

} // namespace qmk::ui
