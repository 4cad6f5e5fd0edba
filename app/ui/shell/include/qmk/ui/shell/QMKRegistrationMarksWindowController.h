// The registration marks dialog ("RegistrationMarksWindow"): the offset
// field's formatter takes the view model's limits and decimals when the
// window loads, the field writes the offset when its edit ends, and OK
// first ends the edit in progress so that a value still being typed is the
// one OK applies.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

namespace qmk::ui {

class QMKRegistrationMarksWindowController : public QMKDialogWindowController {
public:
    QMKRegistrationMarksWindowController();

    void ok();

protected:
    void windowDidLoad() override;

private:
    void commitOffset();
};

} // namespace qmk::ui
