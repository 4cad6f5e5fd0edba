/*
 * Turns clicks on two buttons into steps of the number in a text field. A click reads the field's
 * text through a transformer, steps and limits the number, writes the new text to the model
 * through the key path binding and then signals the end of editing. The other way round, a change
 * reported by the binding, a new object or a new enabled state runs updateState, which compares
 * the bound value with the formatter's bounds. A step thus starts from the field's text, while the
 * buttons follow the model.
 */
#include "qmk/ui/shell/MQTStepperController.h"

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTValueTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace qmk::ui {

namespace {

// Looked up again at each use. With a null result a click does nothing, and updateState finds no
// number and so disables both buttons.
std::shared_ptr<MQTValueTransformer> stepperTransformer() {
    return MQTValueTransformerRegistry::shared().valueTransformer("100mmStringValueTransformer");
}

// any_cast matches the stored type exactly and converts nothing, so each number type needs its own
// test. Other types and an empty value give nullopt, which callers can tell from a real 0.
std::optional<double> stepperNumberOf(const std::any& value) {
    if (const auto* number = std::any_cast<double>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<uint32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int64_t>(&value)) {
        return static_cast<double>(*number);
    }
    if (const auto* number = std::any_cast<uint64_t>(&value)) {
        return static_cast<double>(*number);
    }
    return std::nullopt;
}

} // namespace

MQTStepperController::MQTStepperController(QObject* parent)
    : QObject(parent) {}

void MQTStepperController::setCountUpButton(QAbstractButton* button) {
    // Without this the former button would go on stepping the value.
    if (countUpButton_) {
        QObject::disconnect(countUpButton_.data(), nullptr, this, nullptr);
    }
    countUpButton_ = button;
    if (button) {
        QObject::connect(button, &QAbstractButton::clicked, this, [this] { countUp(); });
    }
}

void MQTStepperController::setCountDownButton(QAbstractButton* button) {
    if (countDownButton_) {
        QObject::disconnect(countDownButton_.data(), nullptr, this, nullptr);
    }
    countDownButton_ = button;
    if (button) {
        QObject::connect(button, &QAbstractButton::clicked, this, [this] { countDown(); });
    }
}

void MQTStepperController::setValueKeyPath(const std::string& keyPath) {
    valueKeyPath_ = keyPath;
    value_.reset();
    if (!keyPath.empty()) {
        value_ =
            std::make_unique<KeyPathBinding>(keyPath, [this](const std::any&) { updateState(); });
        // Key path and object may be set in either order: an object set earlier is handed over
        // here, a later one by setObjectController.
        value_->setRoot(content_.lock());
    }
}

void MQTStepperController::setObjectController(const std::shared_ptr<QMKObjectViewModel>& content) {
    content_ = content;
    if (value_) {
        value_->setRoot(content);
    }
    updateState();
}

void MQTStepperController::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateState();
}

// Without a key name the step is 1. With a name, a missing object or a value that is no number
// gives 0, not 1.
double MQTStepperController::increment() const {
    if (incrementKeyName_.empty()) {
        return 1.0;
    }
    const auto content = content_.lock();
    if (!content) {
        return 0.0;
    }
    return stepperNumberOf(content->valueForKey(incrementKeyName_)).value_or(0.0);
}

double MQTStepperController::steppedValue(double value, double step, double direction,
                                          std::optional<double> minimum,
                                          std::optional<double> maximum) {
    double result = value + step * direction;
    // The nudge away from zero keeps the cut below from losing a thousandth: 0.3 - 0.1 is
    // 0.19999999999999998, which would be cut to 0.199, but 0.2001 gives 200 and so 0.2.
    result += result >= 0 ? 0.0001 : -0.0001;
    const double scaled = std::trunc(result * 1000.0);
    // Cut toward zero into 32 bits, as the field's numbers are.
    const double limited =
        std::clamp(scaled, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    result = static_cast<double>(static_cast<int32_t>(limited)) / 1000.0;
    if (maximum && result >= *maximum) {
        result = *maximum;
    }
    // Tested last, so the minimum wins should the bounds cross.
    if (minimum && result <= *minimum) {
        result = *minimum;
    }
    return result;
}

void MQTStepperController::updateCount(double direction) {
    if (!textField_ || !value_ || !enabled_) {
        return;
    }
    const auto transformer = stepperTransformer();
    if (!transformer) {
        return;
    }
    const double step = increment();
    const double current =
        MQTValueTransformer::numberOf(transformer->transformedValue(textField_->text()))
            .value_or(0.0);
    const double next =
        steppedValue(current, step, direction, formatter_ ? formatter_->minimum() : std::nullopt,
                     formatter_ ? formatter_->maximum() : std::nullopt);
    const QVariant text = transformer->reverseTransformedValue(next);
    if (!text.isValid()) {
        return;
    }
    // content_ is a weak reference, so this holds the object while setValue and the signal run
    // code that might release it.
    const auto keep = content_.lock();
    value_->setValue(std::optional<std::string>(text.toString().toStdString()));
    if (textField_) {
        Q_EMIT textField_->editingFinished();
    }
}

// A bound text is returned as it is; a number is written with Qt's default six significant digits,
// so 1234.5678 becomes "1234.57".
QString MQTStepperController::valueToStringValue() const {
    const std::any value = value_ ? value_->value() : std::any();
    if (const auto* text = std::any_cast<std::optional<std::string>>(&value)) {
        return text->has_value() ? QString::fromStdString(**text) : QString();
    }
    if (const auto number = stepperNumberOf(value)) {
        return QString::number(*number);
    }
    return {};
}

void MQTStepperController::updateState() {
    std::optional<double> number;
    if (const auto transformer = stepperTransformer()) {
        number = MQTValueTransformer::numberOf(transformer->transformedValue(valueToStringValue()));
    }
    const auto minimum = formatter_ ? formatter_->minimum() : std::nullopt;
    const auto maximum = formatter_ ? formatter_->maximum() : std::nullopt;
    // Without a bound a step that way is always possible.
    const bool canGoDown = number && (!minimum || *number > *minimum);
    // At the bound itself the button goes off: with a maximum of 5, the value 5 cannot go up. No
    // number disables both directions.
    const bool canGoUp = number && (!maximum || *number < *maximum);
    if (countDownButton_) {
        countDownButton_->setEnabled(enabled_ && canGoDown);
    }
    if (countUpButton_) {
        countUpButton_->setEnabled(enabled_ && canGoUp);
    }
    if (textField_) {
        textField_->setEnabled(enabled_);
    }
}

} // namespace qmk::ui
