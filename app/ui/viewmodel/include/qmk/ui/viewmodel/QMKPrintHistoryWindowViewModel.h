// The print history and favourites window as the bridge makes it; it adds
// nothing.
#pragma once

#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrintHistoryWindowViewModel : public QMKPrintHistoryWindowViewModelBase {};

} // namespace qmk::ui
