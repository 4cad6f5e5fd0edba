/*
 * Expands the install macro for QMKMargin100mmViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMargin100mmViewModel, QMKMargin100mmViewModel)

} // namespace qmk::ui
