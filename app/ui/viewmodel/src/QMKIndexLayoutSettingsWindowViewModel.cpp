#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKIndexLayoutSettingsWindowViewModel,
                        QMKIndexLayoutSettingsWindowViewModel)

} // namespace qmk::ui
