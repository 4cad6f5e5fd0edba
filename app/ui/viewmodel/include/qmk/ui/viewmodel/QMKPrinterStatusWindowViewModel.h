// The printer status window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrinterStatusWindowViewModel : public QMKPrinterStatusWindowViewModelBase {};

} // namespace qmk::ui
