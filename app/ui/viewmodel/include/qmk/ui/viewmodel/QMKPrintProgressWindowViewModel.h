// The print progress window as the bridge makes it; nothing of its own.
#pragma once

#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrintProgressWindowViewModel : public QMKPrintProgressWindowViewModelBase {};

} // namespace qmk::ui
