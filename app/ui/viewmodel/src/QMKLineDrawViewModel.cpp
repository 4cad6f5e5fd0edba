/*
 * Expands the install macro for QMKLineDrawViewModel, with its point and colour view models
 * included.
 */
#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLineDrawViewModel, QMKLineDrawViewModel)

} // namespace qmk::ui
