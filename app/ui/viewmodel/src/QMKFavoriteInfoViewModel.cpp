#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKFavoriteInfoViewModel, QMKFavoriteInfoViewModel)

} // namespace qmk::ui
