/*
 * Keeps a length dialog's text fields, steppers and view model in step, width and height being
 * handled alike. An edit in a field or a stepper goes through one write step, which turns the
 * number into text, stores it through the field's binding and shows again what the view model then
 * holds. Changes in the model arrive through the same binding and the same display code, which
 * blocks the widgets' signals while it sets them. The decimals and the stepper increments follow
 * further bindings made as the window loads.
 */
#include "qmk/ui/shell/QMKLengthEditWindowController.h"

#include "DialogWidgets.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/views/MQT100mmStringValueTransformer.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

namespace qmk::ui {
namespace {

// Null when there is no field, or when its validator is missing or of another class. The
// const_cast is needed because QLineEdit hands out its validator as const, while applyDecimals
// changes the formatter's decimals.
MQTNumFormatter* lengthFormatterOf(QLineEdit* field) {
    return field ? dynamic_cast<MQTNumFormatter*>(const_cast<QValidator*>(field->validator()))
                 : nullptr;
}

// The registered text-to-number transformer, or one of the same rule.
std::shared_ptr<MQTValueTransformer> lengthTransformer() {
    auto registered =
        MQTValueTransformerRegistry::shared().valueTransformer("100mmStringValueTransformer");
    return registered ? registered : std::make_shared<MQT100mmStringValueTransformer>();
}

// Gives no number, rather than 0, for text the transformer cannot read, so callers can tell an
// unreadable value from a real length of zero.
std::optional<double> lengthNumberOf(const std::any& text) {
    const QVariant number = lengthTransformer()->transformedValue(DialogWidgets::textOf(text));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return number.isValid() && ok ? std::optional(value) : std::nullopt;
}

} // namespace

QMKLengthEditWindowController::QMKLengthEditWindowController(std::string interfaceName,
                                                             std::vector<std::string> incrementKeys)
    : QMKDialogWindowController(std::move(interfaceName))
    , incrementKeys_(std::move(incrementKeys)) {}

// Asks the width stepper alone, since applyIncrement gives both steppers the same step.
double QMKLengthEditWindowController::stepperIncrement() const {
    auto* self = const_cast<QMKLengthEditWindowController*>(this);
    auto* stepper = UiFactory::outlet<QDoubleSpinBox>(self->window(), "widthStepper");
    return stepper ? stepper->singleStep() : 0.0;
}

void QMKLengthEditWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    QWidget* root = window();
    const auto viewModel = modelObject();
    const auto rooted = [&viewModel](WidgetBinding* binding) {
        if (binding) {
            binding->setRoot(viewModel);
        }
    };
    if (auto* name = UiFactory::outlet<QLineEdit>(root, "nameTextField")) {
        auto* formatter = new MQTTextFormatter(name);
        rooted(WidgetBinding::bindWith(
            name, "maxLengthOfName", [formatter](QWidget*, const std::any& value) {
                const auto length = DialogWidgets::numberOf(value);
                formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
            }));
    }
    // The decimals first: the lengths are shown with them.
    if (auto* width = UiFactory::outlet<QLineEdit>(root, "widthTextField")) {
        rooted(WidgetBinding::bindWith(
            width, "numberOfDecimals",
            [this](QWidget*, const std::any& value) { applyDecimals(value); }));
    }
    bindLengthField("widthTextField", "widthStepper", "width");
    bindLengthField("heightTextField", "heightStepper", "height");
    if (auto* stepper = UiFactory::outlet<QDoubleSpinBox>(root, "widthStepper")) {
        // The value passed with a key is ignored: each key only says that the step may have
        // changed, and applyIncrement asks the view model for the resulting one.
        for (const std::string& key : incrementKeys_) {
            rooted(WidgetBinding::bindWith(
                stepper, key, [this](QWidget*, const std::any&) { applyIncrement(); }));
        }
    }
}

void QMKLengthEditWindowController::applyDecimals(const std::any& value) {
    const auto decimals = DialogWidgets::numberOf(value);
    for (const char* name : {"widthTextField", "heightTextField"}) {
        auto* field = UiFactory::outlet<QLineEdit>(window(), name);
        if (MQTNumFormatter* formatter = lengthFormatterOf(field)) {
            formatter->setNumberOfDecimals(decimals ? static_cast<int32_t>(*decimals) : 0);
        }
    }
    for (const char* name : {"widthStepper", "heightStepper"}) {
        if (auto* stepper = UiFactory::outlet<QDoubleSpinBox>(window(), name)) {
            // setDecimals rounds the value the stepper holds: at 0 decimals 12.7 becomes 13.
            // Unblocked, the resulting valueChanged could write the rounded number to the view
            // model, although only the display was meant to change.
            const QSignalBlocker blocker(stepper);
            stepper->setDecimals(decimals ? static_cast<int>(*decimals) : 0);
        }
    }
    // The lengths shown again with the new decimals.
    const auto viewModel = modelObject();
    const std::pair<const char*, const char*> lengths[] = {{"widthTextField", "width"},
                                                           {"heightTextField", "height"}};
    for (const auto& [name, key] : lengths) {
        auto* field = UiFactory::outlet<QLineEdit>(window(), name);
        const MQTNumFormatter* formatter = lengthFormatterOf(field);
        // Read from the view model and not from the field, whose text may already be rounded;
        // digits the model still holds reappear when the number of decimals goes up.
        const auto number = viewModel ? lengthNumberOf(viewModel->valueForKey(key)) : std::nullopt;
        if (formatter && number) {
            const QSignalBlocker blocker(field);
            field->setText(formatter->numberToString(*number));
        }
    }
}

void QMKLengthEditWindowController::applyIncrement() {
    const auto increment = incrementOfViewModel();
    // Without an increment the steppers keep the step they have.
    if (!increment) {
        return;
    }
    for (const char* name : {"widthStepper", "heightStepper"}) {
        if (auto* stepper = UiFactory::outlet<QDoubleSpinBox>(window(), name)) {
            stepper->setSingleStep(*increment);
        }
    }
}

void QMKLengthEditWindowController::bindLengthField(const char* fieldName, const char* stepperName,
                                                    const char* key) {
    QWidget* root = window();
    auto* field = UiFactory::outlet<QLineEdit>(root, fieldName);
    auto* stepper = UiFactory::outlet<QDoubleSpinBox>(root, stepperName);
    // The field is required because the binding is made on it; the stepper is optional and is
    // tested wherever it is used.
    if (!field) {
        return;
    }
    const auto show = [field, stepper](const std::any& value) {
        const auto number = lengthNumberOf(value);
        const MQTNumFormatter* formatter = lengthFormatterOf(field);
        const QSignalBlocker fieldBlocker(field);
        // A value that is no number empties the field, while the stepper keeps its last number.
        field->setText(number && formatter ? formatter->numberToString(*number) : QString());
        if (stepper && number) {
            // The stepper's valueChanged is connected to write below, so setting it unblocked
            // would send a value that is merely being shown back to the model.
            const QSignalBlocker stepperBlocker(stepper);
            stepper->setValue(*number);
        }
    };
    WidgetBinding* binding = WidgetBinding::bindWith(
        field, key, [show](QWidget*, const std::any& value) { show(value); });
    binding->setRoot(modelObject());
    const auto write = [this, binding, show](double number) {
        // The model's key holds text, so the transformer is run backwards before the number is
        // stored.
        const QVariant text = lengthTransformer()->reverseTransformedValue(number);
        runAction([&] {
            binding->keyPathBinding().setValue(
                std::any(std::optional(text.toString().toStdString())));
        });
        // What the view model holds now, corrected or not.
        show(binding->keyPathBinding().value());
    };
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    // Evaluated at each call, so the rule gets the number the model holds at that moment and not a
    // copy from set-up.
    rule->setModelValue([binding] { return lengthNumberOf(binding->keyPathBinding().value()); });
    connect(field, &QLineEdit::editingFinished, this, [field, write, show, binding, rule] {
        // Kept before write or show replaces the field's text: a typed 5 may read 5.00 by the time
        // the rule is told what was entered.
        const QString typed = field->text();
        const MQTNumFormatter* formatter = lengthFormatterOf(field);
        const auto number =
            formatter ? formatter->objectValueForString(typed) : std::optional<double>();
        if (number) {
            write(*number);
        } else {
            // An entry that is no number never reaches the model; the field goes back to the
            // model's value.
            show(binding->keyPathBinding().value());
        }
        rule->tell(typed);
    });
    if (stepper) {
        // Set before the connection below, so a value clamped to the new range is not written to
        // the model.
        stepper->setRange(0.0, 1.0e6);
        connect(stepper, &QDoubleSpinBox::valueChanged, this,
                [write](double value) { write(value); });
    }
}

} // namespace qmk::ui
