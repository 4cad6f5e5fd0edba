// The confirm window ("ConfirmWindow"): its texts, check box and radio pair
// are bound in the interface; its two buttons answer through the view
// model's commands. Return presses the default button, Escape the second
// button when it is the cancel button; the close box answers like the second
// button (the presentation model's rule).
#pragma once

#include "qmk/ui/shell/QMKWindowController.h"

namespace qmk::ui {

class QMKConfirmWindowViewModel;

class QMKConfirmWindowController : public QMKWindowController {
public:
    QMKConfirmWindowController();

    void firstButtonClicked();
    void secondButtonClicked();

protected:
    void windowDidLoad() override;

private:
    std::shared_ptr<QMKConfirmWindowViewModel> confirmWindow() const;
    void pressDefaultButton();
    void pressCancelButton();
};

} // namespace qmk::ui
