/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKRectDrawDoubleViewModel, with the view models for excluded
 * areas, double rectangles and RGBA colours included.
 */
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRectDrawDoubleViewModel, QMKRectDrawDoubleViewModel)

} // namespace qmk::ui
