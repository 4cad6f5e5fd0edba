#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMonochroToneDataViewModel, QMKMonochroToneDataViewModel)

} // namespace qmk::ui
