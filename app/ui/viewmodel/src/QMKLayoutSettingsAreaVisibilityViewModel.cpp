#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLayoutSettingsAreaVisibilityViewModel,
                        QMKLayoutSettingsAreaVisibilityViewModel)

} // namespace qmk::ui
