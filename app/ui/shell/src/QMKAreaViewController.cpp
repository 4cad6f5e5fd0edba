/*
 * Serves as a base for the settings areas, joining a view's controls and dialogs to named actions
 * and view-model keys. Subclasses register dialog keys, and a window change under a key goes to
 * the openers. Loading the view routes its controls to performAction.
 */
#include "qmk/ui/shell/QMKAreaViewController.h"

#include "AreaControls.h"
#include "AreaDialogOpeners.h"

#include <utility>

namespace qmk::ui {

QMKAreaViewController::QMKAreaViewController(std::string interfaceName)
    : QMKViewController(std::move(interfaceName))
    , openers_(std::make_unique<AreaDialogOpeners>()) {}

// Defaulted here because unique_ptr can only delete AreaDialogOpeners where its full type is
// known.
QMKAreaViewController::~QMKAreaViewController() = default;

void QMKAreaViewController::addDialog(const std::string& key) {
    openers_->add(key);
}

void QMKAreaViewController::addDialog(const std::string& key, ChildWindowSlot::Factory factory) {
    openers_->add(key, std::move(factory));
}

ChildWindowSlot* QMKAreaViewController::dialog(std::string_view key) const {
    return openers_->slot(key);
}

void QMKAreaViewController::windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                                             const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    // The dialog runs modally; the controller stays until the run returns.
    const auto keep = weak_from_this().lock();
    openers_->changed(key, window);
}

void QMKAreaViewController::viewDidLoad() {
    // A second call must not connect the controls again.
    if (isSetupDone_) {
        return;
    }
    isSetupDone_ = true;
    AreaControls::connectActions(view(), this,
                                 [this](const std::string& name) { performAction(name); });
}

} // namespace qmk::ui
