/*
 * Replaces the platform services, the user interface callbacks and the string lookup for the
 * length of one test, and plays the user's part from scripts and queued answers. One static
 * function is installed in every callback slot; it logs the call and keeps a view for each
 * presentation object. A change of a window property leads on to showing or taking away that
 * window, and a modal window's script runs inside that callback. The constructor resets
 * process-wide state before installing its own, and the destructor undoes this in an order that
 * lets objects still report their end.
 */
#include "qmk/presentationtest/PresentationHarness.h"

#include "HarnessServices.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ConfirmWindowPresentationModel.h"
#include "qmk/presentation/framework/ProcessValueResets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace qmk::presentationtest {

using view_model::CallbackSlot;
using view_model::CallbackTable;
using view_model::ConfirmWindowPresentationModel;

namespace {

// The callback and string lookup functions are static and get no harness argument, so they find it
// here. While this is null, record() drops the call and lookUp() returns the key itself.
PresentationHarness* current_ = nullptr;

constexpr const char* kConfirmWindowClass = "ConfirmWindowPresentationModel";
constexpr const char* kStandardStore = "Standard";

// A fresh private folder for the running test under the run's cache folder.
std::string makeHarnessFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Null when no test is running, in which case the folder is named "harness". With a suite A, a
    // test b, process id 42 and no cache variable, the result is ./marquetta-tests/A.b.42; the
    // process id keeps parallel runs of the same test apart.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("harness");
    const std::filesystem::path folder = std::filesystem::path(cache ? cache : ".") /
                                         "marquetta-tests" /
                                         (name + "." + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would bring its files into this test.
    // Removing a path that does not exist is no error.
    std::filesystem::remove_all(folder);
    for (const char* sub : {"resources", "cache", "run", "preferences"}) {
        std::filesystem::create_directories(folder / sub);
    }
    // Replacing, not adding, leaves exactly read, write and search for the owner, whatever the
    // umask gave.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return folder.string();
}

std::string orEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

} // namespace

// ---- the services ---------------------------------------------------------------

class PresentationHarness::Services {
public:
    // The clock and the display need nothing from the harness and exist at once. The other three
    // members stay null until the constructor has the folder and can bind its answering functions.
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    std::shared_ptr<FixedDisplay> display = std::make_shared<FixedDisplay>();
    std::shared_ptr<TestFolders> folders;
    std::shared_ptr<ScriptedMessageBox> messageBox;
    std::shared_ptr<ScriptedFileDialog> fileDialog;
};

// A window the harness shows: a modal one while its run lasts, a modeless
// one until its owner takes it away.
struct PresentationHarness::Frame {
    // Shared ownership keeps the window alive while the frame is listed, even after the owner's
    // property has let go of it.
    std::shared_ptr<WindowPresentationModel> window;
    std::string className;
    // Owner and slot together name one window property of one object, which is how a later change
    // of that property finds its frame again.
    const TestView* owner = nullptr;
    const CallbackSlot* slot = nullptr;
    bool modal = true;
    // windowClosed() has been reported.
    bool closed = false;
    // The owner's property no longer holds the window.
    bool takenAway = false;
};

// ---- set-up and reset ---------------------------------------------------------------

PresentationHarness::PresentationHarness()
    : previous_(common::platformServices())
    , services_(std::make_shared<Services>()) {
    if (current_) {
        ADD_FAILURE() << "A second presentation harness while one runs";
    }
    current_ = this;
    folder_ = makeHarnessFolder();

    // State that outlives a test in the process is cleared first, so that the preferences
    // initialized below start from an empty registry and this test's own folder.
    model::Environment::resetProcessValuesForTesting();
    view_model::ProcessValueResets::resetAllForTesting();
    common::Preferences::resetRegistryForTesting();
    common::Preferences::initialize(preferencesFolder(), kStandardStore);

    // The Linux services go in first and are then copied. Only the five members assigned below are
    // exchanged before the set is installed again, so the rest remain the platform's.
    platform::installLinuxPlatformServices();
    common::PlatformServices services = common::platformServices();
    services_->folders = std::make_shared<TestFolders>(folder_);
    services_->messageBox = std::make_shared<ScriptedMessageBox>(
        [this](view_model::VisualPresentationModel* parent, const char* text, const char* caption,
               common::MessageBoxButton buttons, common::MessageBoxImage image,
               common::MessageBoxResult defaultResult) {
            // Recorded before an answer is looked for, so that an unscripted box also appears in
            // the list. Answers are used up in the order in which the test queued them.
            messageBoxes_.push_back(
                {parent, orEmpty(text), orEmpty(caption), buttons, image, defaultResult});
            if (messageBoxAnswers_.empty()) {
                ADD_FAILURE() << "Unscripted message box: " << keyOf(orEmpty(text));
                return common::MessageBoxResult::None;
            }
            const auto answer = messageBoxAnswers_.front();
            messageBoxAnswers_.pop_front();
            return answer;
        });
    services_->fileDialog = std::make_shared<ScriptedFileDialog>(
        [this](std::vector<std::string>& files, const char* filter, int filterIndex,
               const char* folder, bool allowsMultiple) {
            fileDialogs_.push_back(
                {false, orEmpty(filter), filterIndex, orEmpty(folder), allowsMultiple, {}});
            if (openAnswers_.empty()) {
                ADD_FAILURE() << "Unscripted open-file dialog for " << orEmpty(filter);
                return false;
            }
            auto answer = std::move(openAnswers_.front());
            openAnswers_.pop_front();
            // The file list is handed over even when the answer is a cancelled dialog, whereas the
            // save dialog below leaves the caller's path untouched unless it is confirmed.
            files = std::move(answer.second);
            return answer.first;
        },
        [this](std::string& path, const char* filter, int filterIndex, const char* folder,
               const char* defaultType) {
            fileDialogs_.push_back(
                {true, orEmpty(filter), filterIndex, orEmpty(folder), false, orEmpty(defaultType)});
            if (saveAnswers_.empty()) {
                ADD_FAILURE() << "Unscripted save-file dialog for " << orEmpty(defaultType);
                return false;
            }
            auto answer = std::move(saveAnswers_.front());
            saveAnswers_.pop_front();
            if (answer.first) {
                path = std::move(answer.second);
            }
            return answer.first;
        });
    services.clock = services_->clock;
    services.folders = services_->folders;
    services.display = services_->display;
    services.messageBox = services_->messageBox;
    services.fileDialog = services_->fileDialog;
    common::installPlatformServices(services);

    // Every slot gets the same function; record() tells them apart by asking which slot is
    // calling. This must precede the making of any object that is to have a view, such as the
    // handler below.
    for (CallbackTable* table : CallbackTable::all()) {
        for (CallbackSlot* slot : table->slots()) {
            slot->install(&PresentationHarness::record);
        }
    }
    model::ResourceManager::initialize(&PresentationHarness::lookUp,
                                       &PresentationHarness::lookUpWithParameters);
    // An ordinary script under the window's class name, so a test that calls onWindow() with the
    // same name replaces it, and queued confirm answers are then no longer consumed by it.
    onWindow(kConfirmWindowClass, [this](WindowRun& run) { runConfirmWindow(run); });

    // As the application makes it, with its view.
    handler_ = view_model::ConfirmWindowHandlerPresentationModel::create();
    // Drops whatever making the handler recorded, so the test's list starts empty. The handler's
    // view stays registered.
    calls_.clear();
}

PresentationHarness::~PresentationHarness() {
    // Windows and handler are released while record() is still installed and current_ is set, so a
    // Destructing call can still retire its view. Resetting the tables comes after that.
    frames_.clear();
    handler_.reset();
    CallbackTable::resetAll();
    // Presentation models that outlive the test lose their views here.
    for (TestView* view : views_) {
        // An object that is still alive must forget its view before the view is deleted, or it
        // would keep a dangling pointer. If the object is gone, only the view is left to delete.
        if (auto object = view->object.lock()) {
            object->setCallbackData(nullptr);
        }
        delete view;
    }
    views_.clear();
    model::ResourceManager::resetForTesting();
    common::installPlatformServices(previous_);
    common::Preferences::resetRegistryForTesting();
    model::Environment::resetProcessValuesForTesting();
    view_model::ProcessValueResets::resetAllForTesting();
    current_ = nullptr;
}

PresentationHarness* PresentationHarness::current() {
    return current_;
}

// ---- the recorder ------------------------------------------------------------------

void PresentationHarness::record(void* argument) {
    // The argument alone does not say which callback fired, and its meaning depends on the slot's
    // kind: the new object for Constructed, the view for the others.
    const CallbackSlot* slot = CallbackSlot::calling();
    if (current_ && slot) {
        current_->receive(*slot, argument);
    }
}

void PresentationHarness::receive(const CallbackSlot& slot, void* argument) {
    const std::string className = slot.table().className();
    switch (slot.kind()) {
    case CallbackSlot::Kind::Constructed: {
        const auto object = slot.table().objectOf(argument);
        auto* view = new TestView{nextSerial_++, className, object};
        views_.insert(view);
        // From here on the object carries its view as callback data, and its later callbacks pass
        // that view back as their argument.
        object->setCallbackData(view);
        calls_.push_back({className, slot.name(), view});
        return;
    }
    case CallbackSlot::Kind::Destructing: {
        auto* view = static_cast<TestView*>(argument);
        calls_.push_back({className, slot.name(), view});
        // The view is kept in the retired list instead of being deleted, because recorded calls
        // still point to it. The check on erase() takes ownership only of a view that was
        // registered, and only once.
        if (views_.erase(view) > 0) {
            retired_.emplace_back(view);
        }
        return;
    }
    case CallbackSlot::Kind::Property:
        calls_.push_back({className, slot.name(), static_cast<TestView*>(argument)});
        return;
    case CallbackSlot::Kind::Window:
        calls_.push_back({className, slot.name(), static_cast<TestView*>(argument)});
        followWindowProperty(slot, static_cast<TestView*>(argument));
        return;
    }
}

std::vector<std::string> PresentationHarness::callNames() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const UiCall& call : calls_) {
        names.push_back(call.name());
    }
    return names;
}

std::vector<std::string> PresentationHarness::callsOf(const ObjectPresentationModel& object) const {
    std::vector<std::string> names;
    const TestView* view = viewOf(object);
    if (!view) {
        return names;
    }
    for (const UiCall& call : calls_) {
        // Compares views, not class names, so the calls of two objects of the same class stay
        // separate.
        if (call.view == view) {
            names.push_back(call.callback);
        }
    }
    return names;
}

const TestView* PresentationHarness::viewOf(const ObjectPresentationModel& object) const {
    auto* view = static_cast<TestView*>(object.getCallbackData());
    // The pointer is only looked up, not followed, so callback data that is null or not one of the
    // registered views gives null.
    return views_.count(view) ? view : nullptr;
}

std::string PresentationHarness::classOf(const ObjectPresentationModel& object) const {
    const TestView* view = viewOf(object);
    return view ? view->className : std::string("a window without a view");
}

// ---- windows -----------------------------------------------------------------------

void PresentationHarness::onWindow(const std::string& className, WindowScript script) {
    scripts_[className] = std::move(script);
}

void PresentationHarness::setModeless(const std::string& className) {
    // Has to happen before the window is shown, since show() reads this set once and fixes the
    // frame's mode.
    modeless_.insert(className);
}

std::vector<std::shared_ptr<WindowPresentationModel>>
PresentationHarness::shownModelessWindows() const {
    std::vector<std::shared_ptr<WindowPresentationModel>> windows;
    for (const auto& frame : frames_) {
        if (!frame->modal && !frame->takenAway) {
            windows.push_back(frame->window);
        }
    }
    return windows;
}

void PresentationHarness::followWindowProperty(const CallbackSlot& slot, TestView* owner) {
    if (!owner || !views_.count(owner)) {
        return;
    }
    const auto ownerObject = owner->object.lock();
    if (!ownerObject) {
        return;
    }
    // The callback says only that the property changed, so its present value is read from the
    // owner. If A is shown and the property now holds B, A is taken away and B shown; with null, A
    // is just taken away; with A again, nothing happens.
    const auto held = slot.windowOf()(*ownerObject);
    Frame* shown = nullptr;
    for (const auto& frame : frames_) {
        if (frame->owner == owner && frame->slot == &slot && !frame->takenAway) {
            shown = frame.get();
        }
    }
    if (shown && shown->window == held) {
        return;
    }
    // The old window goes first, because showing a modal one does not return until its script has
    // finished.
    if (shown) {
        takeAway(*shown);
    }
    if (held) {
        show(slot, owner, held);
    }
}

void PresentationHarness::takeAway(Frame& frame) {
    // Both flags are set before windowClosed() is called. If that call changes the owner's
    // property again, this frame no longer matches and is not taken away twice.
    frame.takenAway = true;
    if (!frame.closed) {
        // The user interface takes the window away, and the platform reports
        // it closed.
        frame.closed = true;
        const auto keep = frame.window;
        keep->windowClosed();
    }
    // A modal frame is left in the list, since the show() call that is still running it holds a
    // reference and erases it itself.
    if (!frame.modal) {
        frames_.erase(std::remove_if(frames_.begin(), frames_.end(),
                                     [&frame](const auto& f) { return f.get() == &frame; }),
                      frames_.end());
    }
}

void PresentationHarness::show(const CallbackSlot& slot, TestView* owner,
                               const std::shared_ptr<WindowPresentationModel>& window) {
    auto frame = std::make_unique<Frame>();
    frame->window = window;
    frame->className = classOf(*window);
    frame->owner = owner;
    frame->slot = &slot;
    frame->modal = modeless_.count(frame->className) == 0;
    // Stays valid while nested windows add frames: the vector may move its pointers, but the frame
    // itself is on the heap.
    Frame& running = *frame;
    frames_.push_back(std::move(frame));

    const auto keep = window;
    keep->windowLoaded();
    keep->windowShowedFirstTime();
    // A modeless window has no script run here; its frame stays listed until takeAway() erases it.
    if (!running.modal) {
        return;
    }

    WindowRun run(*this, keep, running.className);
    auto script = scripts_.find(running.className);
    const bool scripted = script != scripts_.end() && script->second;
    if (!scripted) {
        ADD_FAILURE() << "No script for the modal window " << running.className;
    } else {
        // A copy: the script may replace scripts.
        const WindowScript body = script->second;
        // Runs inside the owner's property callback, so that callback returns only once the modal
        // window is done. Windows opened by the script nest here in the same way.
        body(run);
    }
    // A button press may have posted work that makes the owner drop the window, so pending calls
    // are run before the window is judged to be left open.
    serveMainLoop();
    if (!running.takenAway) {
        if (scripted) {
            ADD_FAILURE() << "The script for " << running.className
                          << " left its window open (still held by its owner)";
        }
        // Ends the run in any case: closing may lead the owner to clear its property, which sets
        // takenAway through followWindowProperty(). If it does not, the frame is taken away by
        // force.
        keep->closeImmediately();
        if (!running.takenAway) {
            takeAway(running);
        }
    }
    frames_.erase(std::remove_if(frames_.begin(), frames_.end(),
                                 [&running](const auto& f) { return f.get() == &running; }),
                  frames_.end());
}

bool WindowRun::pressCloseButton() {
    const auto keep = window_;
    // True means that the window refuses to close; it then stays open and the caller gets false.
    if (keep->windowClosing()) {
        return false;
    }
    for (const auto& frame : harness_.frames_) {
        if (frame->window == keep) {
            // Marked before windowClosed() is called, so that an owner that clears its property in
            // response does not make takeAway() report the closing a second time.
            frame->closed = true;
        }
    }
    keep->windowClosed();
    return true;
}

void WindowRun::serveMainLoop() {
    harness_.serveMainLoop();
}

void PresentationHarness::serveMainLoop() {
    auto& loop = platform::MainLoop::instance();
    // Calls may post further calls; a bounded number of rounds keeps a loop
    // that never settles from hanging the test.
    for (int round = 0; round < 1000 && loop.runPending() > 0; ++round) {
    }
}

// ---- dialogs ----------------------------------------------------------------------

void PresentationHarness::answerMessageBox(common::MessageBoxResult answer) {
    messageBoxAnswers_.push_back(answer);
}

void PresentationHarness::answerOpenFileDialog(bool confirmed, std::vector<std::string> files) {
    openAnswers_.emplace_back(confirmed, std::move(files));
}

void PresentationHarness::answerSaveFileDialog(bool confirmed, std::string path) {
    saveAnswers_.emplace_back(confirmed, std::move(path));
}

void PresentationHarness::answerConfirmWindow(ConfirmAnswer answer) {
    confirmAnswers_.push_back(answer);
}

void PresentationHarness::runConfirmWindow(WindowRun& run) {
    const auto window = run.as<ConfirmWindowPresentationModel>();
    if (!window) {
        ADD_FAILURE() << run.className() << " is not a confirm window";
        run.pressCloseButton();
        return;
    }
    // Taken before the answer touches the window, so the record shows the state in which the user
    // would first see it, also when no answer is queued.
    confirmWindows_.push_back(
        {window->getTitle(), window->getText(), window->getFirstButtonTitle(),
         window->getSecondButtonTitle(), window->getCheckboxText(), window->getCheckboxVisibility(),
         window->getIsCheckboxChecked(), window->getIsSecondButtonVisibility(),
         window->getIsFirstButtonDefault(), window->getIsSecondButtonDefault(),
         window->getIsSecondButtonCancel(), window->getRadioButtonGroupVisibility()});
    if (confirmAnswers_.empty()) {
        ADD_FAILURE() << "Unscripted confirm window: " << keyOf(window->getText());
        run.pressCloseButton();
        return;
    }
    const ConfirmAnswer answer = confirmAnswers_.front();
    confirmAnswers_.pop_front();
    // Has three states: unset leaves the radio buttons as they are, true selects the first and
    // false the second.
    if (answer.selectFirstRadioButton) {
        if (*answer.selectFirstRadioButton) {
            window->setFromViewModelIsSelectedFirstRadioButton(true);
        } else {
            window->setFromViewModelIsSelectedSecondRadioButton(true);
        }
    }
    // Set for every answer, so a false tick also clears a box that was checked beforehand. The
    // choices come before the press so that the click handlers find them in place.
    window->setFromViewModelIsCheckboxChecked(answer.tick);
    switch (answer.press) {
    case ConfirmAnswer::Press::FirstButton:
        window->firstButtonClicked();
        return;
    case ConfirmAnswer::Press::SecondButton:
        window->secondButtonClicked();
        return;
    case ConfirmAnswer::Press::CloseButton:
        run.pressCloseButton();
        return;
    }
}

// ---- the surroundings ------------------------------------------------------------------

common::Preferences&
PresentationHarness::registerStandardPreferences(const common::Preferences::KeyValues& defaults) {
    return *common::Preferences::registerAndLoadStandard(defaults);
}

common::Preferences&
PresentationHarness::reloadStandardPreferences(const common::Preferences::KeyValues& defaults) {
    // Repeats the constructor's reset and initialize on the same folder, so the store is loaded
    // again from what the test has left there.
    common::Preferences::resetRegistryForTesting();
    common::Preferences::initialize(preferencesFolder(), kStandardStore);
    return registerStandardPreferences(defaults);
}

void PresentationHarness::setNow(std::time_t now) {
    // The installed services share this clock object, so the new time holds from the next now()
    // on.
    services_->clock->time = now;
}

void PresentationHarness::setDisplayProfile(std::vector<uint8_t> profile) {
    services_->display->profile = std::move(profile);
}

void PresentationHarness::setString(const std::string& key, const std::string& text) {
    strings_[key] = text;
}

std::string PresentationHarness::keyOf(const std::string& text) const {
    // Searches by value, so if several keys have the same text the first one met wins. Text that
    // was never set comes back unchanged, which keeps the failure messages readable either way.
    for (const auto& [key, value] : strings_) {
        if (value == text) {
            return key;
        }
    }
    return text;
}

std::string PresentationHarness::lookUp(const char* key) {
    if (current_) {
        auto it = current_->strings_.find(key);
        if (it != current_->strings_.end()) {
            return it->second;
        }
    }
    // A key without a text stands for itself, so a test need set only the strings whose wording
    // matters to it.
    return key;
}

std::string PresentationHarness::lookUpWithParameters(const char* key,
                                                      std::vector<std::string> parameters) {
    std::string text = lookUp(key);
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Placeholders count from one: "%1$@ of %2$@" with the parameters "3" and "7" becomes "3
        // of 7". A key returned for want of a text passes through the same replacement.
        text = model::StringUtil::replace(text, "%" + std::to_string(i + 1) + "$@", parameters[i]);
    }
    return text;
}

} // namespace qmk::presentationtest
