// The address entry window as the bridge makes it; it adds nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrinterIPInputWindowViewModel : public QMKPrinterIPInputWindowViewModelBase {};

} // namespace qmk::ui
