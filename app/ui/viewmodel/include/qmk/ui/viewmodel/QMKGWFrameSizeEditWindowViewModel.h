// The frame size edit window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModelBase.h"

namespace qmk::ui {

class QMKGWFrameSizeEditWindowViewModel : public QMKGWFrameSizeEditWindowViewModelBase {};

} // namespace qmk::ui
