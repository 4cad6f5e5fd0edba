// The gallery-wrap frame size edit dialog ("GWFrameSizeEditWindow", opened
// by the frame size setting dialog): the length-entry dialog whose steppers
// take the view model's "incrementConstant" when the window loads and again
// at once whenever the display unit switches ("useMilimeter") or the
// constant itself changes.
#pragma once

#include "qmk/ui/shell/QMKLengthEditWindowController.h"

namespace qmk::ui {

class QMKGWFrameSizeEditWindowController : public QMKLengthEditWindowController {
public:
    QMKGWFrameSizeEditWindowController();

protected:
    std::optional<double> incrementOfViewModel() const override;
};

} // namespace qmk::ui
