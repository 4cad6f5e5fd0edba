#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPaperSizeDataViewModel, QMKPaperSizeDataViewModel)

} // namespace qmk::ui
