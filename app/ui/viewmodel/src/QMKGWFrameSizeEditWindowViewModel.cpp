#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWFrameSizeEditWindowViewModelBase, QMKGWFrameSizeEditWindowViewModel)

} // namespace qmk::ui
