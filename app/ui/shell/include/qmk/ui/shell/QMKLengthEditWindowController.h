// What the two length-entry dialogs share (the custom paper size edit and
// the gallery-wrap frame size edit dialogs): a name field whose length
// limit is the view model's "maxLengthOfName", and a width and a height
// field, each with its stepper. Both length fields show the view model's
// "width" and "height" texts as numbers with the view model's
// "numberOfDecimals" decimals from the moment the window loads, and write
// the typed number back as a text in the display unit when the edit ends
// (a text that is no number leaves the length alone). A stepper step moves
// its field by the dialog's increment; the subclass says what the increment
// is and which key changes it.
// Main thread only.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

#include <optional>
#include <string>
#include <vector>

class QDoubleSpinBox;
class QLineEdit;

namespace qmk::ui {

class MQTNumFormatter;

class QMKLengthEditWindowController : public QMKDialogWindowController {
public:
    // The steps are set again whenever one of the keys changes.
    QMKLengthEditWindowController(std::string interfaceName,
                                  std::vector<std::string> incrementKeys);

    // The step both steppers take now.
    double stepperIncrement() const;

protected:
    void windowDidLoad() override;
    // The increment the view model gives now; none without a view model.
    virtual std::optional<double> incrementOfViewModel() const = 0;

private:
    void bindLengthField(const char* field, const char* stepper, const char* key);
    void applyIncrement();
    void applyDecimals(const std::any& value);

    std::vector<std::string> incrementKeys_;
};

} // namespace qmk::ui
