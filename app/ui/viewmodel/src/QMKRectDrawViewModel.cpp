/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKRectDrawViewModel, with the rectangle and RGBA colour view
 * models included.
 */
#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRectDrawViewModel, QMKRectDrawViewModel)

} // namespace qmk::ui
