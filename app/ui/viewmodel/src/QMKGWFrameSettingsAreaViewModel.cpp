#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWFrameSettingsAreaViewModel, QMKGWFrameSettingsAreaViewModel)

} // namespace qmk::ui
