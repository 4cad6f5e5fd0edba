/*
 * Expands the install macro for QMKMonochromeContrastyDataViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMonochromeContrastyDataViewModel, QMKMonochromeContrastyDataViewModel)

} // namespace qmk::ui
