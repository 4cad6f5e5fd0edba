#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLineDrawViewModel, QMKLineDrawViewModel)

} // namespace qmk::ui
