/*
 * Shows the progress of fetching printer details and passes the start and stop actions to the view
 * model. Two bindings on one label watch the current and the maximum value, and a change of either
 * rebuilds the whole text from the view model. The text is a localised pattern filled with the
 * printer's name and the two numbers.
 */
#include "qmk/ui/shell/QMKPrinterStatusWindowController.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"

#include <QLabel>

#include <memory>

namespace qmk::ui {

namespace {
// The constant exists for its initialiser, which registers the controller under the window's name
// during static initialisation; nothing reads it afterwards.
[[maybe_unused]] const bool addsPrinterStatusWindow =
    QMKDialogWindowControllers::add<QMKPrinterStatusWindowController>("PrinterStatusWindow");
} // namespace

QMKPrinterStatusWindowController::QMKPrinterStatusWindowController()
    : QMKDialogWindowController("PrinterStatusWindow") {
    addAction("getPrinterDetails", [this] {
        if (const auto viewModel = viewModelAs<QMKPrinterStatusWindowViewModel>()) {
            viewModel->getPrinterDetails();
        }
    });
    addAction("stopGetPrinterDetails", [this] {
        if (const auto viewModel = viewModelAs<QMKPrinterStatusWindowViewModel>()) {
            viewModel->stopGetPrinterDetails();
        }
    });
}

// Fills the markers %1$@, %2$@ and %3$@ with the name, the current value and the maximum. For a
// printer called Demo at 2 of 5, the pattern "%1$@: %2$@/%3$@" gives "Demo: 2/5". The markers may
// come in any order, repeat or be absent.
std::string
QMKPrinterStatusWindowController::progressText(const QMKPrinterStatusWindowViewModel& viewModel) {
    std::string name;
    if (const auto printer = viewModel.targetPrinterInfo()) {
        const std::any value = printer->valueForKey("displayName");
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // missing or unexpected value leaves the name empty.
        const auto* held = std::any_cast<std::optional<std::string>>(&value);
        name = held && *held ? **held : std::string();
    }
    const std::string values[] = {name, std::to_string(viewModel.currentProgressValue()),
                                  std::to_string(viewModel.maxProgressValue())};
    // One pass over the localised text: a value put in is never read for
    // markers again, and nothing but the three markers is replaced.
    const std::string text = model::ResourceManager::getString("IDS_PRINTERSEARCH_PROGRESS");
    std::string out;
    for (size_t at = 0; at < text.size();) {
        // The length is tested first, which keeps the reads after the percent sign inside the
        // text. A lone percent sign or %4$@ fails the test and is copied character by character.
        if (text.size() - at >= 4 && text[at] == '%' && text[at + 1] >= '1' &&
            text[at + 1] <= '3' && text.compare(at + 2, 2, "$@") == 0) {
            // The digit becomes an array index: '1' gives 0 and '3' gives 2.
            out += values[text[at + 1] - '1'];
            at += 4;
        } else {
            out += text[at++];
        }
    }
    return out;
}

void QMKPrinterStatusWindowController::updateProgress() {
    const auto viewModel = viewModelAs<QMKPrinterStatusWindowViewModel>();
    auto* field = UiFactory::outlet<QLabel>(window(), "progressTextField");
    if (viewModel && field) {
        field->setText(QString::fromStdString(progressText(*viewModel)));
    }
}

void QMKPrinterStatusWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    auto* field = UiFactory::outlet<QLabel>(window(), "progressTextField");
    if (!field) {
        return;
    }
    // Told on every change of either value, not when the window loads.
    const auto rooting = std::make_shared<bool>(true);
    // The value handed to the callback is ignored, since updateProgress reads both numbers again.
    for (const char* key : {"currentProgressValue", "maxProgressValue"}) {
        WidgetBinding* binding =
            WidgetBinding::bindWith(field, key, [this, rooting](QWidget*, const std::any&) {
                // The flag is true while the roots are being set, so a report made by setRoot
                // itself does not write the label. It is shared because the callbacks outlive this
                // function.
                if (!*rooting) {
                    updateProgress();
                }
            });
        binding->setRoot(modelObject());
    }
    *rooting = false;
}

} // namespace qmk::ui
