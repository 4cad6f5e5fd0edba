/*
 * Edits the registration marks' offset in a number field and writes it to the view model. On
 * loading, the field's formatter takes its limits and decimals from the view model; afterwards
 * commitOffset settles the typed text against them, stores the result and shows the value the view
 * model then holds. This happens when editing ends and once more before OK, so the view model's ok
 * works on the settled offset.
 */
#include "qmk/ui/shell/QMKRegistrationMarksWindowController.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qmk::ui {

namespace {
// Registers the controller by window name during static initialisation; the constant itself is not
// read.
[[maybe_unused]] const bool addsRegistrationMarksWindow =
    QMKDialogWindowControllers::add<QMKRegistrationMarksWindowController>(
        "RegistrationMarksWindow");
} // namespace

QMKRegistrationMarksWindowController::QMKRegistrationMarksWindowController()
    : QMKDialogWindowController("RegistrationMarksWindow") {
    addAction("ok", [this] { ok(); });
    addAction("cancel", [this] {
        if (const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>()) {
            viewModel->cancel();
        }
    });
}

void QMKRegistrationMarksWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    auto* field = UiFactory::outlet<QLineEdit>(window(), "offsetTextField");
    const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>();
    if (!field) {
        return;
    }
    // The limits as they are now; the field keeps them while it is open.
    if (auto* formatter =
            dynamic_cast<MQTNumFormatter*>(const_cast<QValidator*>(field->validator()));
        formatter && viewModel) {
        // The formatter is set up before it turns the offset into text. If the field has no such
        // validator this block is skipped, and commitOffset returns early for the same reason.
        formatter->setMaximum(viewModel->offsetPositionMaximum());
        formatter->setMinimum(viewModel->offsetPositionMinimum());
        formatter->setNumberOfDecimals(viewModel->decimalSignlficantDigitsNum());
        field->setText(formatter->numberToString(viewModel->offsetPosition()));
        MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
        // Looks the view model up on each call, so the rule sees the present offset and does not
        // keep the view model alive.
        rule->setModelValue([this]() -> std::optional<double> {
            const auto held = viewModelAs<QMKRegistrationMarksWindowViewModel>();
            return held ? std::optional(held->offsetPosition()) : std::nullopt;
        });
        rule->setLimits(
            [formatter] { return std::pair(formatter->minimum(), formatter->maximum()); });
        // The smallest step the decimals can show: 2 decimals give 0.01, and 0 gives 1. A negative
        // count is treated as 0.
        rule->setResolution(
            std::pow(10.0, -std::max(0, static_cast<int>(formatter->numberOfDecimals()))));
    }
    // Qt emits this when Return or Enter is pressed or the field loses focus, so half-typed
    // numbers are not committed.
    connect(field, &QLineEdit::editingFinished, this, [this] { commitOffset(); });
}

// Settles the typed text, stores it if it is usable and rewrites the field. Without a view model
// or formatter the text stays as typed.
void QMKRegistrationMarksWindowController::commitOffset() {
    auto* field = UiFactory::outlet<QLineEdit>(window(), "offsetTextField");
    const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>();
    const auto* formatter =
        field ? dynamic_cast<const MQTNumFormatter*>(field->validator()) : nullptr;
    if (!viewModel || !formatter) {
        return;
    }
    // Kept now, because the field's text is replaced before the rule is told what was typed.
    const QString typed = field->text();
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    const auto settled =
        MQTNumberFieldRule::settle(formatter->objectValueForString(typed), formatter->minimum(),
                                   formatter->maximum(), viewModel->offsetPosition());
    // The lambda captures locals by reference and the offset is read back just below, so this
    // depends on runAction having run it before returning.
    runAction([&] {
        // An entry to be put back leaves the view model untouched, and the field then returns to
        // the former offset.
        if (settled.outcome != MQTNumberFieldRule::Outcome::PutBack && settled.value) {
            viewModel->setOffsetPosition(*settled.value);
        }
    });
    // The view model's value, bounded or refused, is what the field shows.
    field->setText(formatter->numberToString(viewModel->offsetPosition()));
    rule->tell(typed);
}

void QMKRegistrationMarksWindowController::ok() {
    // The edit in progress ends first, so OK applies what was typed.
    commitOffset();
    if (const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>()) {
        viewModel->ok();
    }
}

} // namespace qmk::ui
