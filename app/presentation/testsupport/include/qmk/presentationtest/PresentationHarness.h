// The headless user interface through which every presentation test runs.
// One harness lives for one test (PresentationTest.h makes it the fixture's
// first member); while it lives it stands where the user interface stands:
//
// - a recorder in every slot of every class's callback table: the
//   constructed callback attaches a view object (TestView) as callback
//   data, the destructing callback releases it, and every call is logged in
//   order (calls(), callNames(), callsOf());
// - a modal runner: a window property whose callback finds a new window
//   runs it (loaded, first shown), then the test's script for the window's
//   class (onWindow), serving the main loop, and returns once the owner has
//   emptied the property, as a modal dialog returns; windows nest, and each
//   call into a window holds a shared pointer of its own to it. A class
//   named modeless (setModeless) is loaded, shown and stays. A window still
//   held by its owner when its script ends fails the test with its class
//   name and is closed, so a test never hangs;
// - the message box and the file dialogs, answered from the test's script
//   (answerMessageBox, answerOpenFileDialog, answerSaveFileDialog) and
//   recorded; the confirm windows, answered in order (answerConfirmWindow)
//   by a built-in script for ConfirmWindowPresentationModel and recorded.
//   One that nobody scripted fails the test with its text's key;
// - the confirm-window handler, made as the application makes it;
// - a per-test folder behind the services' folders (resources, cache,
//   runtime) and the preference store (initialised in it; the test
//   registers its keys), a settable clock, a fixed display and a string
//   table in memory.
//
// Everything is put back when the harness goes: the callback tables, the
// hooks and services installed before, the handler instance, the string
// table, the preference registry, the environment's process values and the
// presentation models' process-wide choices (ProcessValueResets), which are
// also cleared when the harness starts.
// Main thread only.
#pragma once

#include "qmk/common/IMessageBox.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/Preferences.h"
#include "qmk/presentation/framework/CallbackTable.h"
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qmk::presentationtest {

using view_model::ObjectPresentationModel;
using view_model::WindowPresentationModel;

// What the harness attaches to a presentation model as its view.
struct TestView {
    int serial = 0;
    std::string className;
    std::weak_ptr<ObjectPresentationModel> object;
};

// One user-interface callback as it reached the harness.
struct UiCall {
    std::string className;
    std::string callback;
    // Null when the instance has no view (made before the harness).
    const TestView* view = nullptr;
    // "Class.Callback".
    std::string name() const { return className + "." + callback; }
};

struct MessageBoxCall {
    view_model::VisualPresentationModel* parent = nullptr;
    std::string text;
    std::string caption;
    common::MessageBoxButton buttons = common::MessageBoxButton::OK;
    common::MessageBoxImage image = common::MessageBoxImage::None;
    common::MessageBoxResult defaultResult = common::MessageBoxResult::None;
};

struct FileDialogCall {
    bool save = false;
    std::string filter;
    int filterIndex = 0;
    std::string folder;
    bool allowsMultiple = false; // open only
    std::string defaultType;     // save only
};

// A confirm window as the harness ran it, read when it was shown.
struct ConfirmWindowCall {
    std::string title;
    std::string text;
    std::string firstButtonTitle;
    std::string secondButtonTitle;
    std::string checkboxText;
    bool checkboxVisible = false;
    bool checkboxChecked = false;
    bool secondButtonVisible = false;
    bool firstButtonDefault = false;
    bool secondButtonDefault = false;
    bool secondButtonCancel = false;
    bool radioButtonsVisible = false;
};

struct ConfirmAnswer {
    enum class Press { FirstButton, SecondButton, CloseButton };
    Press press = Press::FirstButton;
    // The check box as the user leaves it.
    bool tick = false;
    // Selects the first (true) or the second (false) radio button first.
    std::optional<bool> selectFirstRadioButton;
};

class PresentationHarness;

// A script's handle on the window it runs.
class WindowRun {
public:
    const std::shared_ptr<WindowPresentationModel>& window() const { return window_; }
    template <class W> std::shared_ptr<W> as() const {
        return std::dynamic_pointer_cast<W>(window_);
    }
    const std::string& className() const { return className_; }
    // The window's close button: false when the window refused and stays.
    bool pressCloseButton();
    // Runs the calls waiting on the main loop.
    void serveMainLoop();

private:
    friend class PresentationHarness;
    WindowRun(PresentationHarness& harness, std::shared_ptr<WindowPresentationModel> window,
              std::string className)
        : harness_(harness)
        , window_(std::move(window))
        , className_(std::move(className)) {}

    PresentationHarness& harness_;
    std::shared_ptr<WindowPresentationModel> window_;
    std::string className_;
};

using WindowScript = std::function<void(WindowRun&)>;

class PresentationHarness {
public:
    PresentationHarness();
    ~PresentationHarness();
    PresentationHarness(const PresentationHarness&) = delete;
    PresentationHarness& operator=(const PresentationHarness&) = delete;

    // ---- the recorder ----
    const std::vector<UiCall>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    // The callbacks that reached this instance's view, in order.
    std::vector<std::string> callsOf(const ObjectPresentationModel& object) const;
    void clearCalls() { calls_.clear(); }
    // Null when the instance has no view.
    const TestView* viewOf(const ObjectPresentationModel& object) const;

    // ---- windows ----
    // Replaces the script for the class (the table name of its callbacks).
    void onWindow(const std::string& className, WindowScript script);
    void setModeless(const std::string& className);
    // The modeless windows shown and not yet taken away, in order.
    std::vector<std::shared_ptr<WindowPresentationModel>> shownModelessWindows() const;

    // ---- dialogs ----
    void answerMessageBox(common::MessageBoxResult answer);
    const std::vector<MessageBoxCall>& messageBoxes() const { return messageBoxes_; }
    void answerOpenFileDialog(bool confirmed, std::vector<std::string> files = {});
    void answerSaveFileDialog(bool confirmed, std::string path = {});
    const std::vector<FileDialogCall>& fileDialogs() const { return fileDialogs_; }
    void answerConfirmWindow(ConfirmAnswer answer);
    const std::vector<ConfirmWindowCall>& confirmWindows() const { return confirmWindows_; }

    // The application's handler; null once released.
    view_model::ConfirmWindowHandlerPresentationModel* confirmWindowHandler() const {
        return handler_.get();
    }
    void releaseConfirmWindowHandler() { handler_.reset(); }

    // ---- the surroundings ----
    // The per-test folder; the services' folders and the preferences lie in it.
    const std::string& folder() const { return folder_; }
    std::string preferencesFolder() const { return folder_ + "/preferences"; }
    // Registers and loads the standard store with these keys.
    common::Preferences&
    registerStandardPreferences(const common::Preferences::KeyValues& defaults);
    // Forgets every store and loads the standard one again from its file.
    common::Preferences& reloadStandardPreferences(const common::Preferences::KeyValues& defaults);
    void setNow(std::time_t now);
    void setDisplayProfile(std::vector<uint8_t> profile);
    // The string table: a key without a text reads as the key.
    void setString(const std::string& key, const std::string& text);

    // The harness of the running test; null outside one.
    static PresentationHarness* current();

private:
    friend class WindowRun;
    class Services;
    struct Frame;

    void receive(const view_model::CallbackSlot& slot, void* argument);
    void followWindowProperty(const view_model::CallbackSlot& slot, TestView* owner);
    void show(const view_model::CallbackSlot& slot, TestView* owner,
              const std::shared_ptr<WindowPresentationModel>& window);
    void takeAway(Frame& frame);
    void runConfirmWindow(WindowRun& run);
    void serveMainLoop();
    std::string keyOf(const std::string& text) const;
    std::string classOf(const ObjectPresentationModel& object) const;

    static void record(void* argument);
    static std::string lookUp(const char* key);
    static std::string lookUpWithParameters(const char* key, std::vector<std::string> parameters);

    common::PlatformServices previous_;
    std::shared_ptr<Services> services_;
    std::string folder_;
    int nextSerial_ = 1;
    std::vector<UiCall> calls_;
    std::set<TestView*> views_;
    // The views of destroyed models, kept until the harness ends: a model
    // made later never gets a view at the same address, so the calls
    // recorded for a destroyed one are never taken for its.
    std::vector<std::unique_ptr<TestView>> retired_;
    std::map<std::string, WindowScript> scripts_;
    std::set<std::string> modeless_;
    std::vector<std::unique_ptr<Frame>> frames_;
    std::deque<common::MessageBoxResult> messageBoxAnswers_;
    std::vector<MessageBoxCall> messageBoxes_;
    std::deque<std::pair<bool, std::vector<std::string>>> openAnswers_;
    std::deque<std::pair<bool, std::string>> saveAnswers_;
    std::vector<FileDialogCall> fileDialogs_;
    std::deque<ConfirmAnswer> confirmAnswers_;
    std::vector<ConfirmWindowCall> confirmWindows_;
    std::map<std::string, std::string> strings_;
    std::shared_ptr<view_model::ConfirmWindowHandlerPresentationModel> handler_;
};

} // namespace qmk::presentationtest
