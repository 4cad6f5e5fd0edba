/*
 * Builds the media type selection window at load time, with a radio button and two labels for each
 * input bin the view model lists. Each button carries its row number as a property, and a click
 * uses that number to find the item and make it the selected one. The rows are built once, so the
 * number is checked against the list again at each click.
 */
#include "qmk/ui/shell/QMKSelectMediaTypeWindowController.h"

#include "qmk/ui/shell/MQTReadingOrderFocus.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qmk::ui {
namespace {

// The key under which a button's row is stored in windowDidLoad and read back in
// radioButtonClicked.
constexpr const char* kInputBinRowProperty = "mqtInputBinRow";

// Makes a label owned by its parent; a missing text gives an empty label, so each row keeps the
// same three widgets.
QLabel* inputBinLabel(QWidget* parent, const std::optional<std::string>& text, bool enabled,
                      const char* name) {
    auto* label = new QLabel(QString::fromStdString(text.value_or(std::string())), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setEnabled(enabled);
    // The control text colour, or the disabled one.
    QPalette palette = label->palette();
    // Without a colour group, setColor writes the colour into all groups, so the label looks the
    // same whether or not its window is active.
    palette.setColor(
        QPalette::WindowText,
        palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    label->setPalette(palette);
    return label;
}

// The initialiser registers the controller by window name before any such window can be asked for
// through it.
[[maybe_unused]] const bool addsSelectMediaTypeWindow =
    QMKDialogWindowControllers::add<QMKSelectMediaTypeWindowController>("SelectMediaTypeWindow");
} // namespace

QMKSelectMediaTypeWindowController::QMKSelectMediaTypeWindowController()
    : QMKDialogWindowController("SelectMediaTypeWindow") {
    addAction("ok", [this] {
        if (const auto viewModel = viewModelAs<QMKSelectMediaTypeWindowViewModel>()) {
            viewModel->ok();
        }
    });
    addAction("cancel", [this] {
        if (const auto viewModel = viewModelAs<QMKSelectMediaTypeWindowViewModel>()) {
            viewModel->cancel();
        }
    });
}

void QMKSelectMediaTypeWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    QWidget* stack = UiFactory::outlet<QWidget>(window(), "inputBinsStackView");
    const auto viewModel = viewModelAs<QMKSelectMediaTypeWindowViewModel>();
    if (!stack || !viewModel) {
        return;
    }
    // A widget can have only one layout, so a column already there is used, and a new one is made
    // only when it is missing.
    auto* column = qobject_cast<QVBoxLayout*>(stack->layout());
    if (!column) {
        column = new QVBoxLayout(stack);
    }
    // One group: switching one button on switches the others off.
    auto* group = new QButtonGroup(stack);
    group->setExclusive(true);
    const auto items = viewModel->items().value_or(
        std::vector<std::shared_ptr<QMKSelectMediaTypeWindowItemViewModel>>{});
    // The counter also steps over null items, so a button's number stays its index in the view
    // model's list. With a null at 1, the buttons are numbered 0 and 2.
    for (size_t row = 0; row < items.size(); ++row) {
        const auto& item = items[row];
        if (!item) {
            continue;
        }
        auto* radio =
            new QRadioButton(QString::fromStdString(item->inputBinName().value_or("")), stack);
        radio->setObjectName(QStringLiteral("inputBinButton%1").arg(row));
        radio->setEnabled(item->isEnabled());
        radio->setProperty(kInputBinRowProperty, static_cast<int>(row));
        group->addButton(radio);
        // clicked comes from the user and not from setChecked, so marking the initial choice below
        // does not write it back to the view model.
        connect(radio, &QAbstractButton::clicked, this,
                [this, radio] { radioButtonClicked(radio); });
        QLabel* media = inputBinLabel(stack, item->mediaTypeName(), item->isEnabled(),
                                      qPrintable(QStringLiteral("mediaTypeLabel%1").arg(row)));
        QLabel* roll = inputBinLabel(stack, item->rollPaperName(), item->isEnabledRollPaperName(),
                                     qPrintable(QStringLiteral("rollPaperLabel%1").arg(row)));
        // A hidden label is still added to the column, but Qt's layouts give hidden widgets no
        // space.
        roll->setHidden(item->isVisibleRollPaperNameHidden());
        column->addWidget(radio);
        column->addWidget(media);
        column->addWidget(roll);
        // The button at 10 points in, the two texts at 40.
        column->setAlignment(radio, Qt::AlignLeft);
        radio->setContentsMargins(10, 0, 0, 0);
        media->setContentsMargins(40, 0, 0, 0);
        roll->setContentsMargins(40, 0, 0, 0);
        // This compares the item itself and not its texts, so two bins with the same name are not
        // confused.
        if (viewModel->selectedItem() == item) {
            radio->setChecked(true);
        }
    }
}

void QMKSelectMediaTypeWindowController::windowDidShowFirstTime() {
    QMKDialogWindowController::windowDidShowFirstTime();
    // The window opens with the focus on its first control in reading
    // order, the bins (the chosen one).
    MQTReadingOrderFocus::focusFirstStop(window());
}

// Makes the item behind a checked button the selected one. A button that is not checked, or whose
// row no longer fits the list, changes nothing.
void QMKSelectMediaTypeWindowController::radioButtonClicked(QAbstractButton* button) {
    const auto viewModel = viewModelAs<QMKSelectMediaTypeWindowViewModel>();
    if (!button || !viewModel || !button->isChecked()) {
        return;
    }
    bool ok = false;
    // ok turns false if the property is missing or not a number; without it, such a button would
    // pass for row 0.
    const int row = button->property(kInputBinRowProperty).toInt(&ok);
    const auto items = viewModel->items().value_or(
        std::vector<std::shared_ptr<QMKSelectMediaTypeWindowItemViewModel>>{});
    if (!ok || row < 0 || static_cast<size_t>(row) >= items.size()) {
        return;
    }
    // The captures are by reference to locals, so the action has to run before this method
    // returns.
    runAction([&] { viewModel->setSelectedItem(items[static_cast<size_t>(row)]); });
}

} // namespace qmk::ui
