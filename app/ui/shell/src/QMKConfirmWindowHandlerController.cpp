/*
 * Connects a handler view model to the confirm window it asks for. The controller makes itself the
 * view model's delegate; window changes then come back through windowKeyChanged to the slot that
 * builds the window controller.
 */
#include "qmk/ui/shell/QMKConfirmWindowHandlerController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/QMKConfirmWindowController.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"

namespace qmk::ui {

QMKConfirmWindowHandlerController::QMKConfirmWindowHandlerController()
    : confirmWindow_("confirmWindow", [] {
        return std::static_pointer_cast<QMKWindowController>(
            std::make_shared<QMKConfirmWindowController>());
    }) {}

QMKConfirmWindowHandlerController::~QMKConfirmWindowHandlerController() {
    if (const auto viewModel = modelObject_.lock()) {
        if (viewModel->delegate().get() == this) {
            viewModel->setDelegate({});
        }
    }
}

void QMKConfirmWindowHandlerController::setModelObject(
    const std::shared_ptr<QMKConfirmWindowHandlerViewModel>& viewModel) {
    const auto old = modelObject_.lock();
    if (old == viewModel && (viewModel || modelObject_.expired())) {
        return;
    }
    // Clears the old delegate only if it is still this controller, so a successor's stays in
    // place.
    if (old && old->delegate().get() == this) {
        old->setDelegate({});
    }
    modelObject_ = viewModel;
    if (viewModel) {
        // A shared_ptr must already own the controller, or weak_from_this is empty and so is the
        // delegate.
        viewModel->setDelegate(std::weak_ptr<ViewModelDelegate>(weak_from_this().lock()));
    }
}

void QMKConfirmWindowHandlerController::windowKeyChanged(
    QMKObjectViewModel& viewModel, std::string_view key,
    const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    // Keeps the controller alive until changed returns, even if that releases its last other
    // owner.
    const auto keep = weak_from_this().lock();
    if (key == confirmWindow_.key()) {
        confirmWindow_.changed(window);
    }
}

void QMKConfirmWindowHandlerController::openConfirmWindow() {
    const auto viewModel = modelObject();
    PresentationErrorGuard::run(viewModel.get(), [&] {
        if (viewModel) {
            viewModel->openConfirmWindow();
        }
    });
}

} // namespace qmk::ui
