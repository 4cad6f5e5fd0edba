#include "qmk/ui/shell/QMKRegistrationMarksWindowController.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/views/MQTNumFormatter.h"

#include <QLineEdit>

namespace qmk::ui {

namespace {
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
        formatter->setMaximum(viewModel->offsetPositionMaximum());
        formatter->setMinimum(viewModel->offsetPositionMinimum());
        formatter->setNumberOfDecimals(viewModel->decimalSignlficantDigitsNum());
        field->setText(formatter->numberToString(viewModel->offsetPosition()));
    }
    connect(field, &QLineEdit::editingFinished, this, [this] { commitOffset(); });
}

void QMKRegistrationMarksWindowController::commitOffset() {
    auto* field = UiFactory::outlet<QLineEdit>(window(), "offsetTextField");
    const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>();
    const auto* formatter =
        field ? dynamic_cast<const MQTNumFormatter*>(field->validator()) : nullptr;
    if (!viewModel || !formatter) {
        return;
    }
    const auto value = formatter->objectValueForString(field->text());
    runAction([&] {
        if (value) {
            viewModel->setOffsetPosition(*value);
        }
    });
    // The view model's value, bounded or refused, is what the field shows.
    field->setText(formatter->numberToString(viewModel->offsetPosition()));
}

void QMKRegistrationMarksWindowController::ok() {
    // The edit in progress ends first, so OK applies what was typed.
    commitOffset();
    if (const auto viewModel = viewModelAs<QMKRegistrationMarksWindowViewModel>()) {
        viewModel->ok();
    }
}

} // namespace qmk::ui
