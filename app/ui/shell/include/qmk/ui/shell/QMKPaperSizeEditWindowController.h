// The custom paper size edit dialog ("PaperSizeEditWindow", opened by the
// paper size setting dialog): the length-entry dialog whose steppers follow
// the view model's increment (0.01 in millimetres, 0.001 in inches) every
// time the unit changes.
#pragma once

#include "qmk/ui/shell/QMKLengthEditWindowController.h"

namespace qmk::ui {

class QMKPaperSizeEditWindowController : public QMKLengthEditWindowController {
public:
    QMKPaperSizeEditWindowController();

protected:
    std::optional<double> incrementOfViewModel() const override;
};

} // namespace qmk::ui
