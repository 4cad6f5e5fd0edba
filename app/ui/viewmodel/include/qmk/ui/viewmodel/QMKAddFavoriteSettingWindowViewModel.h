// The add-favourite window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModelBase.h"

namespace qmk::ui {

class QMKAddFavoriteSettingWindowViewModel : public QMKAddFavoriteSettingWindowViewModelBase {};

} // namespace qmk::ui
