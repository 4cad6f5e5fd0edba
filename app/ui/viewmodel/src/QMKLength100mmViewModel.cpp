/*
 * Expands the install macro for QMKLength100mmViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLength100mmViewModel, QMKLength100mmViewModel)

} // namespace qmk::ui
