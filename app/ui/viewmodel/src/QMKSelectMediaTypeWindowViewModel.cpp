#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSelectMediaTypeWindowViewModel, QMKSelectMediaTypeWindowViewModel)

} // namespace qmk::ui
