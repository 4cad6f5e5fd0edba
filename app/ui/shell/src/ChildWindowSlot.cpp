/*
 * Keeps one child window in step with a view model: a new model sets up the window and runs it
 * modally, and null cleans it up, closes it and ends the modal run. The controller is made on
 * first need, serves later models too, and is dropped on null.
 */
#include "qmk/ui/shell/ChildWindowSlot.h"

#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"

#include <QApplication>
#include <QWidget>

namespace qmk::ui {

ChildWindowSlot::ChildWindowSlot(std::string key, Factory factory)
    : key_(std::move(key))
    , factory_(std::move(factory)) {}

void ChildWindowSlot::changed(const std::shared_ptr<QMKWindowViewModel>& window) {
    // The address alone is not enough: a new view model may be allocated where a dead one lay, and
    // the expired weak pointer tells them apart. A second null in a row returns here.
    const bool sameAsShown = window.get() == shownAddress_ && (!window || !shown_.expired());
    if (sameAsShown) {
        return;
    }
    // Noted before the modal run, so that a repeated call with the same model during it returns
    // above.
    shown_ = window;
    shownAddress_ = window.get();
    if (window) {
        if (!controller_ && factory_) {
            controller_ = factory_();
        }
        // This copy keeps the controller alive here even if a nested call with null empties the
        // slot.
        const std::shared_ptr<QMKWindowController> child = controller_;
        if (!child) {
            return;
        }
        child->setModelObject(window);
        QMKWindowController::setUpWindowController(*child);
        ModalRunner::runModalForWindow(child->window());
        return;
    }
    // Kept until the window is away: the slot lets go of it here.
    const std::shared_ptr<QMKWindowController> child = std::move(controller_);
    controller_.reset();
    if (child) {
        QMKWindowController::cleanUpWindowController(*child);
        child->close();
        ModalRunner::stopModal();
    }
    if (QWidget* key = QApplication::activeWindow()) {
        key->raise();
    }
}

} // namespace qmk::ui
