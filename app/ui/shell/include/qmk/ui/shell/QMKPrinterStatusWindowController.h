// The printer status dialog ("PrinterStatusWindow", opened by the main
// window): its progress text is written by the controller from
// "IDS_PRINTERSEARCH_PROGRESS" whenever the view model's progress values
// change. The text's three markers are filled in one pass over the
// localised text: "%1$@" with the target printer's display name, "%2$@"
// and "%3$@" with the current and the highest progress value; a marker the
// text lacks leaves its value out, and a name that holds a marker shows as
// it is. Before the first change the field shows what the interface file
// gave it.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

#include <string>

namespace qmk::ui {

class QMKPrinterStatusWindowViewModel;

class QMKPrinterStatusWindowController : public QMKDialogWindowController {
public:
    QMKPrinterStatusWindowController();

    // The status text for the view model's values.
    static std::string progressText(const QMKPrinterStatusWindowViewModel& viewModel);
    void updateProgress();

protected:
    void windowDidLoad() override;
};

} // namespace qmk::ui
