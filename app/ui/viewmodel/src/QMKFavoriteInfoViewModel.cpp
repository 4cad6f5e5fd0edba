#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKFavoriteInfoViewModel, QMKFavoriteInfoViewModel)

} // namespace qmk::ui
