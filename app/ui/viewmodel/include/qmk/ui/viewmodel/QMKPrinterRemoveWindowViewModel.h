// The printer removal window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrinterRemoveWindowViewModel : public QMKPrinterRemoveWindowViewModelBase {};

} // namespace qmk::ui
