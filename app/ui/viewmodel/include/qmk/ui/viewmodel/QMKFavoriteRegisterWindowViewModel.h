// The favourite register window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModelBase.h"

namespace qmk::ui {

class QMKFavoriteRegisterWindowViewModel : public QMKFavoriteRegisterWindowViewModelBase {};

} // namespace qmk::ui
