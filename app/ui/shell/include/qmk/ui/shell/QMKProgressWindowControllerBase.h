// The generated part of the small progress window's controller ("ProgressWindow"):
// its Cancel button ("cancelButton") sends cancel to the view model. The
// close box asks the view model too, which records the same request and
// keeps the window open until the work has stopped.
#pragma once

#include "qmk/ui/shell/QMKWindowController.h"

namespace qmk::ui {

class QMKProgressWindowControllerBase : public QMKWindowController {
public:
    QMKProgressWindowControllerBase();

    void cancel();

protected:
    void windowDidLoad() override;
};

} // namespace qmk::ui
