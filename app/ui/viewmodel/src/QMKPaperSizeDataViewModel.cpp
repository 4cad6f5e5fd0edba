/*
 * Expands the install macro for QMKPaperSizeDataViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPaperSizeDataViewModel, QMKPaperSizeDataViewModel)

} // namespace qmk::ui
