// The print progress dialog ("PrintProgressWindow", opened by the main
// window and the pattern print window). The copies label is written once,
// when the window loads: the localised "IDS_PRINT_COPY_COUNT" with the
// number of copies in the place of its one object marker (the text is never
// used as a printf format). The page label ("2/5") and the progress bar
// follow the view model's page and progress values while the window is
// open. Stop sends stopPrint; the close box asks the view model, which
// cancels the print instead and keeps the window until the print has ended.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

#include <QString>

#include <cstdint>

namespace qmk::ui {

class QMKPrintProgressWindowController : public QMKDialogWindowController {
public:
    QMKPrintProgressWindowController();

    // The copies text for a number of copies.
    static QString copiesText(uint32_t copies);
    // The page label and the progress bar from the view model's values.
    void updateProgressWindow();

protected:
    void windowDidLoad() override;
};

} // namespace qmk::ui
