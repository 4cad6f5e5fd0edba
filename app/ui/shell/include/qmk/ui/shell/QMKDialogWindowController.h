// The base of the dialogs' window controllers. A dialog's buttons name the
// action they send (DialogWidgets::kActionProperty); the controller sends
// the view-model command of that action, guarded and with the controller
// kept alive. Escape and the close button both ask windowShouldClose, so
// the view model's veto holds for either. Optional per dialog: child
// dialogs by key (ChildWindowSlot), the monitor-profile command sent when
// the window moves to another screen, the window frame remembered in a
// standard preference key (read when the window loads, stored and saved
// when it closes), and steps run once when the window has loaded (a view
// given its view model).
// Main thread only.
#pragma once

#include "qmk/ui/shell/QMKWindowController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKDialogWindowController : public QMKWindowController {
public:
    explicit QMKDialogWindowController(std::string interfaceName);

    // The command a button's action sends; replaces one of that name.
    void addAction(std::string name, std::function<void()> command);
    // Sends the action's command; false for an action the dialog lacks.
    bool performAction(std::string_view name);
    bool hasAction(std::string_view name) const;

    // The child dialog the view model's key opens, from its interface file.
    void addChildDialog(std::string key, std::string interfaceName);

    // "systemDidChangeMonitorProfile" is sent when the window changes screen.
    void followMonitorProfile() { followsMonitorProfile_ = true; }
    // The frame is read from and stored under the preference key.
    void rememberFrameUnder(std::string preferenceKey) { frameKey_ = std::move(preferenceKey); }
    const std::string& frameKey() const { return frameKey_; }

    // Run at the end of the window's load, in the order added, with the
    // window's buttons connected and the view model set.
    void addLoadStep(std::function<void()> step) { loadSteps_.push_back(std::move(step)); }

    // The view model as the dialog's class; null for none or another class.
    template <class VM> std::shared_ptr<VM> viewModelAs() const {
        return std::dynamic_pointer_cast<VM>(modelObject());
    }

protected:
    void windowDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storeFrame();

    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::vector<std::function<void()>> loadSteps_;
    std::string frameKey_;
    bool followsMonitorProfile_ = false;
};

} // namespace qmk::ui
