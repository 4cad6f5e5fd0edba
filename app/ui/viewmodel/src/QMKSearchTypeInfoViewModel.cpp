#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSearchTypeInfoViewModelBase, QMKSearchTypeInfoViewModel)

} // namespace qmk::ui
