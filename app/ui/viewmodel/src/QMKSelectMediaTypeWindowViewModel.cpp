#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSelectMediaTypeWindowViewModel, QMKSelectMediaTypeWindowViewModel)

} // namespace qmk::ui
