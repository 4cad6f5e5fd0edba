#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMonochromeContrastyDataViewModel, QMKMonochromeContrastyDataViewModel)

} // namespace qmk::ui
