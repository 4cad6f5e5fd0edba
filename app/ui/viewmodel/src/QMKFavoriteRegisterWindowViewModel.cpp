#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKFavoriteRegisterWindowViewModelBase, QMKFavoriteRegisterWindowViewModel)

} // namespace qmk::ui
