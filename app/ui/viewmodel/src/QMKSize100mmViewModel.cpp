/*
 * Adds QMKSize100mmViewModel to the classes whose callbacks get installed.
 */
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKSize100mmViewModel, QMKSize100mmViewModel)

} // namespace qmk::ui
