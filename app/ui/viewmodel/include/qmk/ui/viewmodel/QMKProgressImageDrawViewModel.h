// The class the bridge makes for a progress indicator.
#pragma once

#include "qmk/ui/viewmodel/QMKProgressImageDrawViewModelBase.h"

namespace qmk::ui {

class QMKProgressImageDrawViewModel : public QMKProgressImageDrawViewModelBase {};

} // namespace qmk::ui
