// The media type by input bin dialog ("SelectMediaTypeWindow", opened by
// the print settings area). Its rows are made when the window loads, one per
// item of the view model's "items" in order: a radio button titled with the
// bin's name, the media type loaded in it and, for a roll-paper bin, the
// roll paper's name (hidden for a cut-sheet bin), each enabled and greyed as
// the item says. The selected item's button is on; clicking a button selects
// its item. The rows are not made again while the dialog is open. The
// window opens with the focus on the chosen bin; the bins are one Tab stop.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

class QAbstractButton;

namespace qmk::ui {

class QMKSelectMediaTypeWindowController : public QMKDialogWindowController {
public:
    QMKSelectMediaTypeWindowController();

    // The row of the button: its item becomes "selectedItem" when the button
    // is on and its row is one of the items.
    void radioButtonClicked(QAbstractButton* button);

protected:
    void windowDidLoad() override;
    // The focus on the chosen bin.
    void windowDidShowFirstTime() override;
};

} // namespace qmk::ui
