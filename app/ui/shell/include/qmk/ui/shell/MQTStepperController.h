// A stepper for a length: a number field bound to a text key of a view
// model (the "object controller", set with setObjectController) and an up
// and a down button. Each press moves the field's value by the view model's
// step (the key incrementKeyName names; 1 without one), snapped to
// thousandths away from zero, held within the formatter's bounds, writes it
// back through the field's key as the "100mmStringValueTransformer" text and
// then fires the field's action (editingFinished), as if the user had typed
// it. The buttons are enabled only while a step their way is possible and
// the stepper is enabled; the field only while it is enabled. Lives as a
// child of the panel that holds it. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

namespace qmk::ui {

class QMKObjectViewModel;

class MQTStepperController : public QObject {
public:
    explicit MQTStepperController(QObject* parent = nullptr);

    // Outlets; the buttons' clicks are connected to countUp and countDown.
    void setTextField(QLineEdit* field) { textField_ = field; }
    void setCountUpButton(QAbstractButton* button);
    void setCountDownButton(QAbstractButton* button);
    void setFormatter(MQTNumberFormatter* formatter) { formatter_ = formatter; }
    QLineEdit* textField() const { return textField_.data(); }
    QAbstractButton* countUpButton() const { return countUpButton_.data(); }
    QAbstractButton* countDownButton() const { return countDownButton_.data(); }
    MQTNumberFormatter* formatter() const { return formatter_.data(); }
    // The key the field's binding shows and writes.
    void setValueKeyPath(const std::string& keyPath);
    const std::string& valueKeyPath() const { return valueKeyPath_; }
    void setIncrementKeyName(std::string name) { incrementKeyName_ = std::move(name); }
    const std::string& incrementKeyName() const { return incrementKeyName_; }

    // The view model the field is bound to (null unbinds); the state follows
    // its value from then on.
    void setObjectController(const std::shared_ptr<QMKObjectViewModel>& content);
    std::shared_ptr<QMKObjectViewModel> objectController() const { return content_.lock(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void countUp() { updateCount(1.0); }
    void countDown() { updateCount(-1.0); }
    // One step in the direction (+1 or -1).
    void updateCount(double direction);
    void updateState();
    // The bound value as a text; empty when there is none.
    QString valueToStringValue() const;

    // The step's arithmetic: v + s × d snapped to thousandths away from
    // zero, then clamped to the bounds (the maximum first).
    static double steppedValue(double value, double step, double direction,
                               std::optional<double> minimum, std::optional<double> maximum);

private:
    double increment() const;

    QPointer<QLineEdit> textField_;
    QPointer<QAbstractButton> countUpButton_;
    QPointer<QAbstractButton> countDownButton_;
    QPointer<MQTNumberFormatter> formatter_;
    std::string incrementKeyName_;
    std::string valueKeyPath_;
    std::weak_ptr<QMKObjectViewModel> content_;
    // Follows the bound value; null until there is a key path.
    std::unique_ptr<KeyPathBinding> value_;
    bool enabled_ = true;
};

} // namespace qmk::ui
