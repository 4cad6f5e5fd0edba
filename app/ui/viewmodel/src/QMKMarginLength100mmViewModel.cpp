/*
 * Expands the install macro for QMKMarginLength100mmViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMarginLength100mmViewModel, QMKMarginLength100mmViewModel)

} // namespace qmk::ui
