#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternImageDrawViewModelBase, QMKPatternImageDrawViewModel)

} // namespace qmk::ui
