/*
 * Adds the paper size dialog to the table of dialog controllers and links its "ok" and "cancel"
 * actions and its increment to the view model.
 */
#include "qmk/ui/shell/QMKPaperSizeEditWindowController.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"

namespace qmk::ui {

namespace {
// The variable exists for its initializer, which registers the controller under this name before
// the dialog can be asked for.
[[maybe_unused]] const bool addsPaperSizeEditWindow =
    QMKDialogWindowControllers::add<QMKPaperSizeEditWindowController>("PaperSizeEditWindow");
} // namespace

QMKPaperSizeEditWindowController::QMKPaperSizeEditWindowController()
    : QMKLengthEditWindowController("PaperSizeEditWindow", {"isMetric"}) {
    addAction("ok", [this] {
        if (const auto viewModel = viewModelAs<QMKPaperSizeEditWindowViewModel>()) {
            viewModel->ok();
        }
    });
    addAction("cancel", [this] {
        if (const auto viewModel = viewModelAs<QMKPaperSizeEditWindowViewModel>()) {
            viewModel->cancel();
        }
    });
}

// No value means there is no view model of this class, which a caller can tell apart from an
// increment of 0.
std::optional<double> QMKPaperSizeEditWindowController::incrementOfViewModel() const {
    const auto viewModel = viewModelAs<QMKPaperSizeEditWindowViewModel>();
    return viewModel ? std::optional(viewModel->increment()) : std::nullopt;
}

} // namespace qmk::ui
