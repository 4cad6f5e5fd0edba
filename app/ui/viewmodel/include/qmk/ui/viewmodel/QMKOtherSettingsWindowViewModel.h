// The preferences window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModelBase.h"

namespace qmk::ui {

class QMKOtherSettingsWindowViewModel : public QMKOtherSettingsWindowViewModelBase {};

} // namespace qmk::ui
