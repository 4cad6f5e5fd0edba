/*
 * Keeps two tab buttons and a preview view model in step, where mode 0 is the whole preview and
 * mode 1 the print preview. A click passes the button's tag on as the mode to write; a change of
 * either observed key comes back through valueDidChange, which reads the mode afresh and reselects
 * the buttons. The view model is held weakly, so each use locks it first.
 */
#include "qmk/ui/shell/GWPreviewTabBarController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/shell/MQTTabController.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/views/MQTTabButton.h"

namespace qmk::ui {

GWPreviewTabBarController::GWPreviewTabBarController(QObject* parent)
    : QObject(parent) {}

GWPreviewTabBarController::~GWPreviewTabBarController() {
    // The view model was given a reference to this controller and may outlive it.
    stopObserving();
}

void GWPreviewTabBarController::connectButton(MQTTabButton* button) {
    if (button) {
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this, button] { tabButtonDidClick(button); });
    }
}

void GWPreviewTabBarController::setWholeTabButton(MQTTabButton* button) {
    if (wholeTabButton_) {
        // Without this, a replaced button would still switch the mode, and one set twice would act
        // twice per click.
        QObject::disconnect(wholeTabButton_.data(), nullptr, this, nullptr);
    }
    wholeTabButton_ = button;
    connectButton(button);
}

void GWPreviewTabBarController::setPrintTabButton(MQTTabButton* button) {
    if (printTabButton_) {
        QObject::disconnect(printTabButton_.data(), nullptr, this, nullptr);
    }
    printTabButton_ = button;
    connectButton(button);
}

void GWPreviewTabBarController::stopObserving() {
    if (const auto held = viewModel_.lock(); held && held.get() == observed_) {
        held->removeObserver(*this, "isGWWholePreview");
        held->removeObserver(*this, "isGWPrintPreview");
    }
    observed_ = nullptr;
    viewModel_.reset();
}

void GWPreviewTabBarController::setContent(const std::shared_ptr<QMKObjectViewModel>& content) {
    // Comes before the cast, so content of another type also ends the old observation; the buttons
    // then keep their last selection.
    stopObserving();
    const auto preview = std::dynamic_pointer_cast<QMKPreviewAreaViewModel>(content);
    if (!preview) {
        return;
    }
    viewModel_ = preview;
    observed_ = preview.get();
    updateState(gwPreviewMode());
    preview->addObserver(*this, "isGWWholePreview");
    preview->addObserver(*this, "isGWPrintPreview");
}

int64_t GWPreviewTabBarController::gwPreviewMode() const {
    const auto held = viewModel_.lock();
    // Without a view model the mode reads 1, as for print.
    return held && held->isGWWholePreview() ? 0 : 1;
}

void GWPreviewTabBarController::setGwPreviewMode(int64_t mode) {
    const auto held = viewModel_.lock();
    if (!held || (mode != 0 && mode != 1)) {
        return;
    }
    PresentationErrorGuard::run(held.get(), [&] {
        if (mode == 0) {
            held->setIsGWWholePreview(true);
        } else {
            // Print is chosen by setting its own key, not by clearing the whole preview's.
            held->setIsGWPrintPreview(true);
        }
    });
}

void GWPreviewTabBarController::updateState(int64_t mode) {
    if (wholeTabButton_) {
        wholeTabButton_->setSelected(mode == 0);
    }
    if (printTabButton_) {
        printTabButton_->setSelected(mode == 1);
    }
}

void GWPreviewTabBarController::tabButtonDidClick(QAbstractButton* sender) {
    const int tag = MQTTabController::tagOf(sender);
    // The click shows before the write; a key change it causes then reselects from the view model.
    updateState(tag);
    setGwPreviewMode(tag);
}

void GWPreviewTabBarController::valueDidChange(QMKObjectViewModel& viewModel,
                                               std::string_view key) {
    if (&viewModel == observed_ && (key == "isGWWholePreview" || key == "isGWPrintPreview")) {
        updateState(gwPreviewMode());
    }
}

} // namespace qmk::ui
