#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRollPaperOptionWindowViewModelBase, QMKRollPaperOptionWindowViewModel)

} // namespace qmk::ui
