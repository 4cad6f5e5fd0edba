// The printer search window as the bridge makes it. Its search first lets the
// presentation model check the search type, which opens the address entry
// for the address search: the delegate runs that window inside the check, so
// the search then runs with the confirmed address, or not at all when the
// entry was cancelled.
#pragma once

#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModelBase.h"

namespace qmk::ui {

class QMKPrinterSearchWindowViewModel : public QMKPrinterSearchWindowViewModelBase {
public:
    // checkSearchType, then the generated searchPrinter.
    void searchPrinter();
};

} // namespace qmk::ui
