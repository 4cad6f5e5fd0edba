#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameSizeEditWindowViewModelBase, QMKGWFrameSizeEditWindowViewModel)

} // namespace qmk::ui
