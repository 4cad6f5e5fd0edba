#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKAddFavoriteSettingWindowViewModelBase,
                        QMKAddFavoriteSettingWindowViewModel)

} // namespace qmk::ui
