#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKFavoriteInfoViewModel, QMKFavoriteInfoViewModel)

} // namespace qmk::ui
