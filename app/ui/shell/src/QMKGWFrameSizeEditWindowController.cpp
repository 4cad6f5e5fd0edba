/*
 * Runs the gallery-wrap frame size dialog on top of the shared length editor: it registers the
 * class by name, sends ok and cancel to the view model and reads the increment as a number.
 */
#include "qmk/ui/shell/QMKGWFrameSizeEditWindowController.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"

#include <charconv>
#include <string>
#include <system_error>

namespace qmk::ui {

namespace {
// The variable is never read; its initialiser registers the class under this name during static
// initialisation.
[[maybe_unused]] const bool addsGWFrameSizeEditWindow =
    QMKDialogWindowControllers::add<QMKGWFrameSizeEditWindowController>("GWFrameSizeEditWindow");
} // namespace

QMKGWFrameSizeEditWindowController::QMKGWFrameSizeEditWindowController()
    : QMKLengthEditWindowController("GWFrameSizeEditWindow",
                                    // Switching to millimetres announces the unit before
                                    // the constant changes: both are followed.
                                    {"useMilimeter", "incrementConstant"}) {
    addAction("ok", [this] {
        // The view model is looked up when the action runs, not captured here, so the lambda keeps
        // none alive and does nothing without one.
        if (const auto viewModel = viewModelAs<QMKGWFrameSizeEditWindowViewModel>()) {
            viewModel->ok();
        }
    });
    addAction("cancel", [this] {
        if (const auto viewModel = viewModelAs<QMKGWFrameSizeEditWindowViewModel>()) {
            viewModel->cancel();
        }
    });
}

std::optional<double> QMKGWFrameSizeEditWindowController::incrementOfViewModel() const {
    const auto viewModel = viewModelAs<QMKGWFrameSizeEditWindowViewModel>();
    if (!viewModel || !viewModel->incrementConstant()) {
        return std::nullopt;
    }
    // The constant is written locale-free ("0.1").
    const std::string& text = *viewModel->incrementConstant();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "0.1" gives 0.1, and "0.1 x" does too, since trailing text is not examined. Empty text,
    // letters, a leading space or a number out of range give no increment.
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

} // namespace qmk::ui
