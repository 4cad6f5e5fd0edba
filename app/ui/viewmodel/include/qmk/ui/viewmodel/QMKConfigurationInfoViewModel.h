// The printing options page as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModelBase.h"

namespace qmk::ui {

class QMKConfigurationInfoViewModel : public QMKConfigurationInfoViewModelBase {};

} // namespace qmk::ui
