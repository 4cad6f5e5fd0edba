// One child window of a controller: the view-model key that holds the
// child's view model, the child controller while it is shown, and the rule
// that opens and closes it. When the key gets a view model the slot makes a
// controller for it (the factory's, for its interface file), hands it the
// view model, makes its window a child of the parent's window and runs it
// modally: changed returns only when that run has ended. When the key goes
// back to null the slot takes the window away, closes it, drops the
// controller and ends the run. The same view model again changes nothing.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qmk::ui {

class QMKWindowController;
class QMKWindowViewModel;

class ChildWindowSlot {
public:
    using Factory = std::function<std::shared_ptr<QMKWindowController>()>;

    ChildWindowSlot(std::string key, Factory factory);

    const std::string& key() const { return key_; }
    // The child's controller while its window is shown.
    const std::shared_ptr<QMKWindowController>& controller() const { return controller_; }

    void changed(const std::shared_ptr<QMKWindowViewModel>& window);

private:
    std::string key_;
    Factory factory_;
    std::weak_ptr<QMKWindowViewModel> shown_;
    const QMKWindowViewModel* shownAddress_ = nullptr;
    std::shared_ptr<QMKWindowController> controller_;
};

} // namespace qmk::ui
