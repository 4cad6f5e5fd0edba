#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKFavoriteRegisterWindowViewModelBase, QMKFavoriteRegisterWindowViewModel)

} // namespace qmk::ui
