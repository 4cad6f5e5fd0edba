// The layout register dialog as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModelBase.h"

namespace qmk::ui {

class QMKLayoutRegisterWindowViewModel : public QMKLayoutRegisterWindowViewModelBase {};

} // namespace qmk::ui
