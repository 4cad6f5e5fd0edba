/*
 * Expands the install macro for QMKMonochroToneDataViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMonochroToneDataViewModel, QMKMonochroToneDataViewModel)

} // namespace qmk::ui
