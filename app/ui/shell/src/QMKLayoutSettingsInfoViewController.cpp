/*
 * Shows and edits a slot margin in a text field and a stepper that share one view model value.
 * Bindings for the decimals, limits, increment and margin carry view model changes to the
 * controls. Edits in either control go the other way through writeSlotMargin, which settles the
 * number against the limits, stores it and redraws. Redrawing blocks the controls' signals, so
 * that showing a value is not taken for an edit.
 */
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewController.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTValueTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace qmk::ui {

QMKLayoutSettingsInfoViewController::QMKLayoutSettingsInfoViewController()
    : numberOfDecimals_("numberOfDecimals",
                        [this](const std::any& value) {
                            // The pointer form of any_cast gives null for an empty value or
                            // another type. The precision then stays as it is, while the range and
                            // margin are still redrawn below.
                            const auto* decimals = std::any_cast<int32_t>(&value);
                            if (slotMarginFormatter_ && decimals) {
                                slotMarginFormatter_->setMinimumFractionDigits(*decimals);
                                slotMarginFormatter_->setMaximumFractionDigits(*decimals);
                            }
                            if (slotMarginTextField_ && decimals) {
                                // The resolution is the smallest step the decimals can show: 2
                                // decimals give 0.01 and 0 decimals give 1.
                                MQTNumberFieldRule::of(slotMarginTextField_.data())
                                    ->setResolution(std::pow(10.0, -*decimals));
                            }
                            if (slotMarginStepper_ && decimals) {
                                // setDecimals rounds the value and limits the spin box holds,
                                // which can emit valueChanged. Unblocked, that would write a
                                // rounded margin to the view model though nobody edited it.
                                const QSignalBlocker quiet(slotMarginStepper_.data());
                                slotMarginStepper_->setDecimals(*decimals);
                            }
                            // Both are shown with the new decimals. Setting the range again also
                            // replaces limits that setDecimals rounded, and it comes first so that
                            // the margin is not cut by them.
                            showSlotMarginRange();
                            showSlotMargin();
                        })
    , minSlotMargin_("minSlotMargin", [this](const std::any&) { showSlotMarginRange(); })
    , maxSlotMargin_("maxSlotMargin", [this](const std::any&) { showSlotMarginRange(); })
    , increment_("incrementConstant",
                 [this](const std::any&) {
                     const auto viewModel = layoutSettingsInfo();
                     if (slotMarginStepper_ && viewModel) {
                         slotMarginStepper_->setSingleStep(viewModel->increment());
                     }
                 })
    , slotMargin_("slotMargin", [this](const std::any&) { showSlotMargin(); }) {}

void QMKLayoutSettingsInfoViewController::setSlotMarginFormatter(MQTNumberFormatter* formatter) {
    if (slotMarginFormatter_ == formatter) {
        return;
    }
    // The binding is detached while the pointer changes, so its callback cannot meet a half-made
    // switch. It is attached again only for a real formatter.
    numberOfDecimals_.setRoot(nullptr);
    slotMarginFormatter_ = formatter;
    if (formatter) {
        numberOfDecimals_.setRoot(representedObject());
    }
}

void QMKLayoutSettingsInfoViewController::setSlotMarginStepper(QDoubleSpinBox* stepper) {
    if (slotMarginStepper_ == stepper) {
        return;
    }
    if (slotMarginStepper_) {
        // All connections from the old stepper to this controller are cut, or its changes would go
        // on being written to the view model.
        QObject::disconnect(slotMarginStepper_.data(), nullptr, this, nullptr);
    }
    increment_.setRoot(nullptr);
    slotMarginStepper_ = stepper;
    if (!stepper) {
        return;
    }
    // A new QDoubleSpinBox runs from 0 to 99.99, so a margin of 120 would be cut to 99.99. The
    // range is set before the connection below, so adjusting it writes nothing.
    showSlotMarginRange();
    QObject::connect(stepper, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        writeSlotMargin(MQTNumberExtension::stringWithDecimals(value, 0, 6));
    });
    increment_.setRoot(representedObject());
}

void QMKLayoutSettingsInfoViewController::viewDidLoad() {
    QMKLayoutSettingsInfoViewControllerBase::viewDidLoad();
    QWidget* root = view();
    slotMarginTextField_ = UiFactory::outlet<QLineEdit>(root, "slotMarginTextField");
    if (slotMarginTextField_) {
        // The text field owns the formatter as its parent; setValidator does not take ownership.
        auto* formatter = new MQTNumberFormatter(slotMarginTextField_.data());
        formatter->setObjectName(QStringLiteral("slotMarginFormatter"));
        slotMarginTextField_->setValidator(formatter);
        setSlotMarginFormatter(formatter);
        // The program's rule for number fields: held at a limit, or the
        // margin held back for letters or nothing, and the field says so.
        MQTNumberFieldRule* rule = MQTNumberFieldRule::of(slotMarginTextField_.data());
        rule->setModelValue([this] {
            const auto viewModel = layoutSettingsInfo();
            return viewModel ? slotMarginNumber(viewModel->slotMargin()) : std::nullopt;
        });
        // The rule gets functions instead of values, because the limits are worked out later and
        // change with the view model.
        rule->setLimits([this] { return std::pair(slotMarginLowest_, slotMarginHighest_); });
        QObject::connect(slotMarginTextField_.data(), &QLineEdit::editingFinished, this, [this] {
            // The text is copied before the write, since writeSlotMargin ends by redrawing the
            // field. Reading it afterwards would give the rule the settled margin instead of what
            // was typed.
            const QString typed = slotMarginTextField_->text();
            writeSlotMargin(typed);
            MQTNumberFieldRule::of(slotMarginTextField_.data())->tell(typed);
        });
    }
    slotMarginRangeLabel_ = UiFactory::outlet<QLabel>(root, "slotMarginRangeLabel");
    slotMarginMessageLabel_ = UiFactory::outlet<QLabel>(root, "slotMarginMessageLabel");
    setSlotMarginStepper(UiFactory::outlet<QDoubleSpinBox>(root, "slotMarginStepper"));
    // These roots come last, when the field, labels and stepper have been looked up, so a callback
    // run from here finds them.
    slotMargin_.setRoot(representedObject());
    minSlotMargin_.setRoot(representedObject());
    maxSlotMargin_.setRoot(representedObject());
}

void QMKLayoutSettingsInfoViewController::representedObjectDidChange() {
    const auto viewModel = representedObject();
    // Decimals, increment and margin are bound only while their control exists; a null root
    // detaches them. The limits are bound regardless, because writeSlotMargin needs them even
    // without a label or stepper.
    numberOfDecimals_.setRoot(slotMarginFormatter_ ? viewModel : nullptr);
    increment_.setRoot(slotMarginStepper_ ? viewModel : nullptr);
    slotMargin_.setRoot(slotMarginTextField_ ? viewModel : nullptr);
    minSlotMargin_.setRoot(viewModel);
    maxSlotMargin_.setRoot(viewModel);
}

std::optional<double>
QMKLayoutSettingsInfoViewController::slotMarginNumber(const std::optional<std::string>& text) {
    // The margin and both limits pass through this same transformer, so they can be compared as
    // numbers. Missing text, a missing transformer or text it cannot convert gives no number,
    // which callers treat as unknown, not as zero.
    const auto transformer =
        MQTValueTransformerRegistry::shared().valueTransformer("100mmStringValueTransformer");
    if (!transformer || !text) {
        return std::nullopt;
    }
    const QVariant number = transformer->transformedValue(QString::fromStdString(*text));
    return number.isValid() ? std::optional(number.toDouble()) : std::nullopt;
}

void QMKLayoutSettingsInfoViewController::showSlotMarginRange() {
    const auto viewModel = layoutSettingsInfo();
    const std::optional<double> lowest =
        viewModel ? slotMarginNumber(viewModel->minSlotMargin()) : std::nullopt;
    const std::optional<double> highest =
        viewModel ? slotMarginNumber(viewModel->maxSlotMargin()) : std::nullopt;
    // The field takes a minus, so that a margin typed below the range is
    // held at its limit as one typed above it.
    slotMarginLowest_ = lowest;
    slotMarginHighest_ = highest;
    if (slotMarginStepper_) {
        // setRange moves a value that lies outside the new limits and emits valueChanged, which
        // would store the moved value as if it had been entered.
        const QSignalBlocker quiet(slotMarginStepper_.data());
        // A missing limit leaves that side open instead of stopping at zero.
        slotMarginStepper_->setRange(lowest.value_or(std::numeric_limits<double>::lowest()),
                                     highest.value_or(std::numeric_limits<double>::max()));
    }
    if (slotMarginRangeLabel_) {
        QString range;
        // The label needs both limits; with one missing it is emptied, so no earlier range stays
        // on show.
        if (lowest && highest) {
            const auto shown = [this](double value) {
                return slotMarginFormatter_ ? slotMarginFormatter_->stringForObjectValue(value)
                                            : QString::number(value);
            };
            // The placeholders are numbered, so a translation may put the highest value first.
            // With limits 0 and 20, "%1$@" becomes the text for 0 and "%2$@" the text for 20.
            range = QString::fromStdString(
                        model::ResourceManager::getString("IDS_CUSTOMPAPERSETTINGS_RANGE"))
                        .replace(QLatin1String("%1$@"), shown(*lowest))
                        .replace(QLatin1String("%2$@"), shown(*highest));
        }
        slotMarginRangeLabel_->setText(range);
    }
}

void QMKLayoutSettingsInfoViewController::showSlotMargin() {
    if (!slotMarginTextField_) {
        return;
    }
    const auto viewModel = layoutSettingsInfo();
    const auto transformer =
        MQTValueTransformerRegistry::shared().valueTransformer("100mmStringValueTransformer");
    QVariant number;
    if (viewModel && transformer && viewModel->slotMargin()) {
        number = transformer->transformedValue(QString::fromStdString(*viewModel->slotMargin()));
    }
    const QSignalBlocker quiet(slotMarginTextField_.data());
    if (!number.isValid()) {
        // No margin, or one that cannot be converted, is shown as an empty field. The return comes
        // before the stepper, which keeps its last value.
        slotMarginTextField_->clear();
        return;
    }
    slotMarginTextField_->setText(slotMarginFormatter_
                                      ? slotMarginFormatter_->stringForObjectValue(number)
                                      : number.toString());
    if (slotMarginStepper_) {
        // setValue rounds to the stepper's decimals and cuts to its range. Without the blocker the
        // result would return through valueChanged into writeSlotMargin and replace the stored
        // margin.
        const QSignalBlocker still(slotMarginStepper_.data());
        slotMarginStepper_->setValue(number.toDouble());
    }
}

void QMKLayoutSettingsInfoViewController::writeSlotMargin(const QString& text) {
    const auto viewModel = layoutSettingsInfo();
    if (!viewModel) {
        return;
    }
    // Letters or nothing bring the margin held back; a number beyond the
    // range is held at the limit the field offers, and the page says so.
    const auto settled =
        MQTNumberFieldRule::settle(MQTNumberFieldRule::numberOf(text), slotMarginLowest_,
                                   slotMarginHighest_, slotMarginNumber(viewModel->slotMargin()));
    const bool held = settled.outcome == MQTNumberFieldRule::Outcome::HeldAtMinimum ||
                      settled.outcome == MQTNumberFieldRule::Outcome::HeldAtMaximum;
    // A margin put back is already in the view model, so it becomes no number and the setter below
    // is skipped.
    const std::optional<double> number =
        settled.outcome == MQTNumberFieldRule::Outcome::PutBack ? std::nullopt : settled.value;
    if (slotMarginMessageLabel_) {
        slotMarginMessageLabel_->setVisible(held);
    }
    if (number) {
        // The number is stored in the form the field shows, so that the stored margin and the
        // visible one agree.
        const QString taken = slotMarginFormatter_
                                  ? slotMarginFormatter_->stringForObjectValue(*number)
                                  : MQTNumberExtension::stringWithDecimals(*number, 0, 6);
        runAction([&] { viewModel->setSlotMargin(taken.toStdString()); });
    }
    // The redraw happens even when nothing was written: rejected text must give way to the stored
    // margin, and the other control has to follow the one that was edited.
    showSlotMargin();
}

} // namespace qmk::ui
