// The application presentation model's start-up and exit on the real main
// model, through the started-application fixture.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"

#include "ImageFileFixture.h"
#include "ScriptedHost.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/TextMeasurementServices.h"
#include "qmk/hostwire/HostWire.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/imagesource/HostConnection.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/userdata/UserDataPath.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layoutgen/ITextSizeGetter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qmk::presentationtest {
namespace {

namespace fs = std::filesystem;
namespace keys = common::preferences_keys;
using model::HostReply;
using model::LaunchAppType;

// A Lightroom hand-off folder of this many TIFF files.
std::string makeHandOff(const model::testing::ImageFiles& files, int count) {
    const fs::path folder = fs::path(files.folder()) / "handoff";
    // A count of 3 gives IMG_1000.tif to IMG_1002.tif. A count of 0 skips the loop and leaves a
    // folder with LR_INFO but no IMG_ file.
    fs::create_directories(folder);
    const std::string made =
        files.writeTiff("made.tif", model::testing::patternPicture(6, 4, 3, 8), {});
    for (int i = 0; i < count; ++i) {
        fs::copy_file(made, folder / ("IMG_" + std::to_string(1000 + i) + ".tif"));
    }
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the folder is handed over.
    std::ofstream(folder / "LR_INFO") << "6";
    return folder.string();
}

// Line heights as the model measures them without the platform's text
// measurement (the font size in points, truncated), each one asked for
// noted with the thread that asked.
class NotedLineHeights : public model::ITextSizeGetter {
public:
    unsigned getLineHeight(const std::shared_ptr<model::TextSlotContent>&,
                           double fontSize) const override {
        {
            // The lock covers only the note. It is released before the notification, so a woken
            // waiter need not wait for this thread to let go of the mutex.
            const std::lock_guard<std::mutex> guard(mutex_);
            threads_.push_back(std::this_thread::get_id());
        }
        asked_.notify_all();
        // A size of 10.5 gives 10. Zero, negative, infinite and NaN sizes give 0, as converting a
        // double that does not fit into unsigned is undefined.
        return std::isfinite(fontSize) && fontSize > 0 ? static_cast<unsigned>(fontSize) : 0;
    }
    // The thread that asked first, once one has (within the timeout).
    std::optional<std::thread::id> awaitFirst(std::chrono::seconds timeout) const {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate is checked before waiting, so a line measured earlier returns at once, and
        // a spurious wake-up goes back to waiting.
        if (!asked_.wait_for(lock, timeout, [this] { return !threads_.empty(); })) {
            return std::nullopt;
        }
        return threads_.front();
    }

private:
    // Mutable because getLineHeight() is const and still has to lock, note and notify.
    mutable std::mutex mutex_;
    mutable std::condition_variable asked_;
    mutable std::vector<std::thread::id> threads_;
};

// Each telling of the application's main model: its thread, whether the
// start's work had ended by then, and what of the start-up was there.
class MainModelTellings : public model::Observer {
public:
    // Only a reference is kept, so the application must outlive this observer.
    explicit MainModelTellings(const view_model::ApplicationPresentationModel& app)
        : app_(app) {}
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        if (id != model::pid::ApplicationPresentationModel_MainModel) {
            return;
        }
        // Everything is read at the moment of the telling, so the record holds what an observer
        // could see then and not what the start added later. The pointer tests let a telling
        // without a model or printer be recorded instead of crashing.
        const auto mainModel = app_.getMainModel();
        const auto printer = mainModel ? mainModel->getPrinter() : nullptr;
        tellings.push_back({std::this_thread::get_id(), workEnded, printer != nullptr,
                            printer && printer->getPrintSetting() != nullptr,
                            app_.getPreferences() != nullptr});
    }
    struct Telling {
        std::thread::id thread;
        bool afterWork;
        bool printer;
        bool printSetting;
        bool preferences;
    };
    std::vector<Telling> tellings;
    // The test's work sets this as its last step. Each telling copies it, so a model set too early
    // is recorded with afterWork false.
    bool workEnded = false;

private:
    const view_model::ApplicationPresentationModel& app_;
};

class ApplicationStart : public ApplicationPresentationTest {
protected:
    // Copies the texts of the boxes the harness holds, in its order, so that a test can compare
    // them with one list.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : harness.messageBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST_F(ApplicationStart, StandAloneStartMakesTheModelsAndRecordsItsScreensAndEvents) {
    ASSERT_TRUE(startApplication(LaunchAppType::Files));
    ASSERT_NE(app->getMainModel(), nullptr);
    EXPECT_NE(app->imageManager(), nullptr);
    EXPECT_NE(app->connectionProvider(), nullptr);
    ASSERT_NE(app->getPreferences(), nullptr);
    EXPECT_EQ(app->getPreferences()->getOwner(), app);
    EXPECT_EQ(app->getShowWindowType(), 1);
    // The environment is the registry's one of the main model's environment.
    ASSERT_NE(app->getEnvironment(), nullptr);
    EXPECT_EQ(app->getEnvironment(), view_model::EnvironmentPresentationModel::convert(
                                         app->getMainModel()->getEnvironment()));
    EXPECT_EQ(analytics.screens, (std::vector<std::string>{"Splash", "Main"}));
    const auto actions = analytics.actions();
    // Guards the index below; only the second action is pinned to a value.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[1], "StandAlone");
    EXPECT_TRUE(messageTexts().empty());
}

// The shell loads the window's interfaces while the main model is made: the
// model is made on another thread meanwhile, and it is set, with the
// preferences, on the starting thread only once both have ended, so that the
// window's first binding finds it whole.
TEST_F(ApplicationStart, TheMainModelMadeBesideTheStartsWorkIsSetOnlyOnceBothHaveEnded) {
    // These services are reached through static functions and so are shared beyond this test. The
    // installed getters are kept here to be put back after the start.
    const auto fontGetter = model::TextMeasurementServices::fontGetter();
    const auto sizeGetter = model::TextMeasurementServices::textSizeGetter();
    const auto lineHeights = std::make_shared<NotedLineHeights>();
    model::TextMeasurementServices::install(nullptr, lineHeights);
    const std::thread::id starting = std::this_thread::get_id();
    std::optional<MainModelTellings> tellings;
    std::optional<std::thread::id> workThread;
    std::optional<std::thread::id> makingThread;
    // Both flags begin as true, the failing value, so they turn false only if the work really ran
    // and found nothing set.
    bool modelDuringWork = true;
    bool preferencesDuringWork = true;
    // Runs inside startApplication(). It registers the observer, waits until the layout asks for a
    // line height, and then looks at what the application already shows.
    workWhileMainModelIsMade = [&] {
        workThread = std::this_thread::get_id();
        tellings.emplace(*app);
        // The observer lives inside the optional, so its address holds only while the optional is
        // neither filled again nor destroyed. It is removed below before either can happen.
        app->addObserver(&*tellings);
        // The layout's default measures its text lines while this waits.
        makingThread = lineHeights->awaitFirst(std::chrono::seconds(60));
        // By now a line has been measured, so the making of the model is under way, unless the
        // wait timed out. The model must still not be visible.
        modelDuringWork = app->getMainModel() != nullptr;
        preferencesDuringWork = app->getPreferences() != nullptr;
        tellings->workEnded = true;
    };
    const bool started = startApplication();
    // Put back before the first ASSERT, because a failing ASSERT returns from the test and would
    // leave the noting getter installed for later tests.
    model::TextMeasurementServices::install(fontGetter, sizeGetter);
    ASSERT_TRUE(started);
    ASSERT_TRUE(tellings.has_value()) << "the start ran no work";
    app->removeObserver(&*tellings);
    // An empty optional never equals a thread id, so this also fails if the work did not run.
    EXPECT_EQ(workThread, starting);
    ASSERT_TRUE(makingThread.has_value()) << "no line was measured while the work ran";
    EXPECT_NE(*makingThread, starting);
    EXPECT_FALSE(modelDuringWork);
    EXPECT_FALSE(preferencesDuringWork);
    // Exactly one telling means the model was set once, with no earlier notice of a half-made one.
    ASSERT_EQ(tellings->tellings.size(), 1u);
    const MainModelTellings::Telling& told = tellings->tellings.front();
    // The model was made on another thread, as checked above, but observers hear of it on the
    // starting thread.
    EXPECT_EQ(told.thread, starting);
    EXPECT_TRUE(told.afterWork);
    EXPECT_TRUE(told.printer);
    EXPECT_TRUE(told.printSetting);
    EXPECT_TRUE(told.preferences);
    // The work is the next start's alone: a start without it makes the
    // model here.
    exitApplication();
    ASSERT_TRUE(startApplication());
    EXPECT_NE(app->getMainModel(), nullptr);
}

TEST_F(ApplicationStart, InitializeMakesTheEnvironmentAndTheHandlerAndTaskStateFollowsTheModel) {
    // Built by hand instead of through startApplication(), to see the state before there is a main
    // model. The window type is then -1, while a finished start gives 1.
    app = std::make_shared<view_model::ApplicationPresentationModel>();
    app->setSelfPointer(app);
    view_model::ApplicationPresentationModelBase::setUpInstance(app);
    EXPECT_NE(app->getEnvironment(), nullptr);
    EXPECT_NE(app->getConfirmWindowHandler(), nullptr);
    EXPECT_EQ(app->getShowWindowType(), -1);
    EXPECT_EQ(app->getMainModel(), nullptr);
    // Without a main model nothing is busy and cancelling does nothing.
    app->checkTaskState();
    app->cancelImageTask();
    EXPECT_FALSE(app->getTaskState());
    EXPECT_FALSE(app->isBusy());
    // The handmade application is let go of before the fixture starts its own.
    app.reset();

    ASSERT_TRUE(startApplication());
    app->checkTaskState();
    // Compared with the model's own state and not with a fixed value, so the check holds whether
    // or not the model is busy.
    EXPECT_EQ(app->getTaskState(), app->getMainModel()->isBusy());
}

// Both sides of the limit are tried: 100 images start, 101 are refused with a message, and an
// empty folder is refused without one.
TEST_F(ApplicationStart, TheHandOffLimitIsAHundredImages) {
    struct Case {
        int images;
        bool started;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {100, true, {}},
        {101, false, {"IDS_MESSAGE_ERR_OVER_FILE_COUNT\nIDS_MESSAGE_ERR_EXIT_QMK"}},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.images);
        // A new set of files for each case, since copy_file throws when the target already exists
        // and the cases reuse the same IMG_ names.
        model::testing::ImageFiles files;
        const std::string folder = makeHandOff(files, c.images);
        // An answer is prepared only for the case that expects a message box.
        if (!c.messages.empty()) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        EXPECT_EQ(startApplication(LaunchAppType::LightroomFolder, folder), c.started);
        EXPECT_EQ(app->getMainModel() != nullptr, c.started);
        EXPECT_EQ(messageTexts(), c.messages);
        // The launch is recorded even when the start is then refused. at() throws if fewer than
        // two actions were recorded, which fails the test instead of reading past the end.
        EXPECT_EQ(analytics.actions().at(1), "Parent");
        // The exit comes before the clearing, so whatever it records is cleared too and does not
        // reach the next case.
        exitApplication();
        harness.clearCalls();
        // messageTexts() reads every box still held, so the message of the 101-image case must go
        // before the empty folder expects none.
        const_cast<std::vector<MessageBoxCall>&>(harness.messageBoxes()).clear();
        analytics.events.clear();
    }
}

// A folder hand-off's TIFF files that cannot be decoded (cut, garbage,
// empty, unreadable) are left out of the images and named, each with why,
// in one message, as File > Open names the files it leaves out.
TEST_F(ApplicationStart, AFolderHandOffNamesTheFilesItLeavesOutAsFileOpenDoes) {
    // The patterns are set here so that the text can be checked for name and reason together, as
    // in "IMG_1001.tif: cannot be read".
    harness.setString("IDS_MESSAGE_ERR_FILES_LEFT_OUT", "Left out:%1$@");
    harness.setString("IDS_MESSAGE_IMPORT_LEFT_OUT_FILE", "%1$@: %2$@");
    harness.setString("IDS_MESSAGE_IMPORT_CANNOT_BE_READ", "cannot be read");
    model::testing::ImageFiles files;
    // Starts with two whole files. IMG_1000.tif stays as it is, IMG_1001.tif is cut below, and two
    // more bad files are added, so one of four can be decoded.
    const fs::path folder = makeHandOff(files, 2);
    const std::string whole = (folder / "IMG_1000.tif").string();
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Eight bytes are just the TIFF header, so the file looks like a TIFF at its start but has no
    // image directory. The bytes come from IMG_1000.tif, which is only read.
    std::ofstream(folder / "IMG_1001.tif", std::ios::binary | std::ios::trunc)
        << bytes.substr(0, 8);
    std::ofstream(folder / "IMG_1002.tif", std::ios::binary) << "garbage, no picture";
    // Opening the stream for writing is enough to create an empty file.
    std::ofstream(folder / "IMG_1003.tif", std::ios::binary);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    ASSERT_TRUE(startApplication(LaunchAppType::LightroomFolder, folder.string()));
    // Three bad files must share one message, and only one answer was prepared.
    ASSERT_EQ(messageTexts().size(), 1u);
    const std::string text = messageTexts()[0];
    for (const char* name : {"IMG_1001.tif", "IMG_1002.tif", "IMG_1003.tif"}) {
        EXPECT_NE(text.find(std::string(name) + ": cannot be read"), std::string::npos) << text;
    }
    // The whole file must not be named, and it must be the one image that was taken in.
    EXPECT_EQ(text.find("IMG_1000.tif"), std::string::npos) << text;
    const model::IImageRootAccessor* images = app->getMainModel()->getImageRootAccessor();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->mainImages().size(), 1u);
}

TEST_F(ApplicationStart, BadArgumentsEndWithoutAMessage) {
    // Each case has one bad argument: the first pairs a known launch type with an empty path, the
    // second an unknown type with a path that is not empty.
    struct Case {
        const char* what;
        LaunchAppType type;
        std::string executable;
    };
    const Case cases[] = {
        {"empty executable path", LaunchAppType::Files, ""},
        {"unknown launch type", static_cast<LaunchAppType>(7), "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(startApplication(c.type, {}, nullptr, c.executable));
        EXPECT_EQ(app->getMainModel(), nullptr);
        // No answer was prepared either, as these starts must fail without asking.
        EXPECT_TRUE(harness.messageBoxes().empty());
        exitApplication();
    }
}

TEST_F(ApplicationStart, AMissingPresetFrameSizeListEndsWithTheGeneralError) {
    // Removed before the start, so that the start itself meets the missing file.
    fs::remove(resourceFolder() + "/FrameSize.xml");
    harness.answerMessageBox(common::MessageBoxResult::OK);
    EXPECT_FALSE(startApplication(LaunchAppType::Files));
    EXPECT_EQ(app->getMainModel(), nullptr);
    // One box holds both texts, the error and the notice that the application ends, joined by a
    // line break. No strings are set in this test, so their ids are expected.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  "IDS_MESSAGE_ERR_ERROR_OCCURRED\nIDS_MESSAGE_ERR_EXIT_QMK"}));
    // Nothing was reported for a start that never got that far.
    EXPECT_TRUE(analytics.screens.empty());
}

TEST_F(ApplicationStart, ExitWithoutAMainModelStillSavesTheStores) {
    // The empty executable path makes the start fail, which leaves an application without a main
    // model to exit from.
    EXPECT_FALSE(startApplication(LaunchAppType::Files, {}, nullptr, ""));
    // The value 2 differs from the "1" passed to readStandardStore() below, so the two cannot be
    // confused.
    common::Preferences::getStandard()->setValue(keys::KEY_UNIT_TYPE, 2);
    app->onExit();
    app.reset();
    // A fresh read from disk.
    EXPECT_EQ(readStandardStore({{keys::KEY_UNIT_TYPE, "1"}}).getIntValue(keys::KEY_UNIT_TYPE), 2);
}

TEST_F(ApplicationStart, ExitWritesThePaperAndSlotSizeSelectionHistories) {
    ASSERT_TRUE(startApplication());
    const std::filesystem::path papers = model::UserDataPath::getPaperSizeHistoryUserDataFilePath();
    const std::filesystem::path slots = model::UserDataPath::getSlotSizeHistoryUserDataFilePath();
    // Removed after the start and just before the exit, so files found afterwards were written by
    // the exit and not left from earlier.
    std::filesystem::remove(papers);
    std::filesystem::remove(slots);
    app->onExit();
    app.reset();
    EXPECT_TRUE(std::filesystem::exists(papers)) << papers;
    EXPECT_TRUE(std::filesystem::exists(slots)) << slots;
}

TEST_F(ApplicationStart, OpeningTheMainWindowBindsItToTheMainModelAndClosingEmptiesIt) {
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getOwner(), app);
    EXPECT_EQ(window->getModel(), app->getMainModel());
    EXPECT_NE(window->getLayout(), nullptr);
    EXPECT_NE(window->getPrinter(), nullptr);
    EXPECT_NE(window->getCurrentType(), nullptr);
    EXPECT_EQ(window->getWindowPresentationModelDelegate(), app.get());
    window->close();
    // The test still holds the window here; what is checked is that the application has dropped
    // its own reference.
    EXPECT_EQ(app->getMainWindow(), nullptr);
}

TEST_F(ApplicationStart, APhotoshopLayoutHandOffIsReportedAndRefused) {
    model::testing::ImageFiles files;
    model::testing::ScriptedHost host(
        files.folder(), [](const model::HostRequest& request) -> std::optional<HostReply> {
            // Only the version is answered. The start must be refused on that alone, before it
            // needs the images.
            if (request.call != qmk::hostwire::Call::GetAppVersion) {
                return std::nullopt;
            }
            HostReply reply = model::testing::hostAnswer(model::HostValue::boolean(true));
            reply.version = {2, 24, 3}; // the layout document kind
            return reply;
        });
    // The start receives a plain pointer to this connection, so the connection has to stay alive
    // until the application has exited.
    const auto connection = model::HostConnection::openSocket(host.socketPath());
    ASSERT_NE(connection, nullptr);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    EXPECT_FALSE(startApplication(LaunchAppType::Photoshop, {}, connection.get()));
    EXPECT_EQ(app->getMainModel(), nullptr);
    const auto& events = analytics.events;
    ASSERT_EQ(events.size(), 3u);
    // The version text comes from the second and third numbers of the reply: {2, 24, 3} is
    // reported as 24.3.
    EXPECT_EQ(events[1], (RecordingGAManager::Event{"Parent", "Photoshop CC 24.3", 1}));
    // The refused start still reports this second event before its message.
    EXPECT_EQ(events[2], (RecordingGAManager::Event{"GalleryWrap", "Photoshop CC 24.3", 1}));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  "IDS_MESSAGE_ERR_USE_LAYOUT_PLUGIN\nIDS_MESSAGE_ERR_EXIT_QMK"}));
    exitApplication();
}

TEST_F(ApplicationStart, TheRawHostsMonitorProfileChoosesTheStoredProfilePath) {
    model::testing::ImageFiles files;
    // Three bytes are no real profile. The case below still expects this path, so the file's
    // presence decides and not its content.
    const std::string existing = files.writeFile("monitor.icc", {1, 2, 3});
    using model::ColorProfileUtils;
    struct Case {
        const char* what;
        std::int32_t hostResult;
        std::optional<std::uint64_t> type;
        std::string file;
        std::string expected;
    };
    // The type in the reply selects the path: 0 the named file, 1 the system profile, 2 sRGB, 3
    // Adobe RGB. A named file that is missing falls back to sRGB, while a failing host call falls
    // back to the system profile.
    const Case cases[] = {
        {"the host fails", 3, std::nullopt, "", ColorProfileUtils::systemProfilePath()},
        {"its own file", 0, 0, existing, existing},
        {"its own file, missing", 0, 0, files.folder() + "/gone.icc",
         ColorProfileUtils::sRGBProfilePath()},
        {"the display's", 0, 1, "", ColorProfileUtils::systemProfilePath()},
        {"sRGB", 0, 2, "", ColorProfileUtils::sRGBProfilePath()},
        {"Adobe RGB", 0, 3, "", ColorProfileUtils::adobeRGBProfilePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A marker that no case expects, so a start that stores nothing fails instead of passing
        // on the path left by the case before.
        model::OtherSettingData::initializeRWLMonitorProfilePath("unset");
        model::testing::ScriptedHost host(
            files.folder(), [&c](const model::HostRequest& request) -> std::optional<HostReply> {
                using qmk::hostwire::Call;
                if (request.call == Call::GetAppVersion) {
                    HostReply reply = model::testing::hostAnswer(model::HostValue::boolean(true));
                    reply.version = {0, 4, 0};
                    return reply;
                }
                if (request.call == Call::MonitorProfile) {
                    auto profile = model::HostValue::dictionary();
                    // Type and name are left out of the reply when the case has none, rather than
                    // sent with an empty value.
                    if (c.type) {
                        profile.set(qmk::hostwire::kMonitorProfileTypeKey,
                                    model::HostValue::unsignedInteger(*c.type));
                    }
                    if (!c.file.empty()) {
                        profile.set(qmk::hostwire::kMonitorProfileNameKey,
                                    model::HostValue::string(c.file));
                    }
                    return model::testing::hostAnswer(profile, c.hostResult);
                }
                if (request.call == Call::ImageCount) {
                    return model::testing::hostAnswer(model::HostValue::integer(0));
                }
                return std::nullopt;
            });
        const auto connection = model::HostConnection::openSocket(host.socketPath());
        ASSERT_NE(connection, nullptr);
        // No images: start-up ends with result 1 after the profile step.
        EXPECT_FALSE(startApplication(LaunchAppType::RawDevelopmentHost, {}, connection.get()));
        // The path is stored although the start itself fails, because the profile step comes
        // before the images are found missing.
        EXPECT_EQ(model::OtherSettingData::rwlMonitorProfilePath(), c.expected);
        EXPECT_TRUE(harness.messageBoxes().empty());
        // Exits while the host and the connection still exist; both are destroyed at the end of
        // each pass.
        exitApplication();
    }
}

TEST_F(ApplicationStart, TheStoredPrintPreferencesReachThePrintSettingAtStart) {
    ASSERT_TRUE(startApplication());
    common::Preferences& store = *common::Preferences::getStandard();
    // The opposite of the current value, so the check after the second start cannot pass on an
    // unchanged setting.
    const bool easy = !store.getBoolValue(keys::KEY_USE_EASY_PRINT_SETTINGS);
    store.setValue(keys::KEY_USE_EASY_PRINT_SETTINGS, easy);
    store.setValue(keys::KEY_SAVE_IN_JOB_BOX, true);
    store.setValue(keys::KEY_BOX_NUMBER, 7);
    store.setValue(keys::KEY_SAVED_DATA_NAME, std::string("Proof"));
    store.setValue(keys::KEY_PRINT_AFTER_COMPLETE_RECEPTION, true);
    store.setValue(keys::KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE, true);
    store.setValue(keys::KEY_PRINT_COLLATE, true);
    // The first run changes only the store and never its print setting. The values must therefore
    // pass through the exit and the next start to reach the setting read below.
    exitApplication();

    ASSERT_TRUE(startApplication());
    const auto setting = app->getMainModel()->getPrinter()->getPrintSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->getIsUseEasyPrintSettings(), easy);
    EXPECT_TRUE(setting->getSaveInJobBox());
    EXPECT_EQ(setting->getBoxNumber(), 7);
    EXPECT_EQ(setting->getSavedDataName(), "Proof");
    EXPECT_TRUE(setting->getPrintAfterCompleteReception());
    EXPECT_TRUE(setting->getPrintAfterCreatingDataByPage());
    EXPECT_TRUE(setting->getCollate());
}

TEST_F(ApplicationStart, TheRollPreviewIsKeptOnlyWithRollPaperAtStart) {
    struct Case {
        const char* name;
        bool printerRegistered;
        int previewType;
    };
    for (const Case& c :
         {Case{"the emulator's roll printer", true, 1}, Case{"no printer registered", false, 0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startApplication());
        // Stored during a first run, so that the second start finds a roll preview chosen earlier.
        // With the roll printer the 1 is kept; without a printer it becomes 0.
        common::Preferences::getStandard()->setValue(keys::KEY_PREVIEW_TYPE, 1);
        exitApplication();
        // Done between the two runs, so the preview was chosen while the printer was still
        // registered.
        if (!c.printerRegistered) {
            removeRegisteredPrinters();
        }
        ASSERT_TRUE(startApplication());
        EXPECT_EQ(common::Preferences::getStandard()->getIntValue(keys::KEY_PREVIEW_TYPE),
                  c.previewType);
        exitApplication();
        // Clears what this case stored, so the next one begins without its preview type.
        clearHome();
    }
}

TEST_F(ApplicationStart, ADamagedStandardStoreStartsAsAFirstStart) {
    // The folder may not exist before a first start, and the stream would not create it. An
    // existing folder is no error.
    fs::create_directories(fs::path(standardStoreFile()).parent_path());
    // The XML breaks off inside a key, so the store exists but cannot be parsed.
    std::ofstream(standardStoreFile()) << "<?xml version=\"1.0\"?><plist><dict><key>";
    ASSERT_TRUE(startApplication());
    EXPECT_TRUE(common::Preferences::getStandard()->isFirstBoot());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    // A first start asks for the privacy policy again, so the damaged store must not count as an
    // earlier answer.
    EXPECT_TRUE(window->getIsVisiblePrivacyPolicy());
}

TEST_F(ApplicationStart, AStartWithTheEmulatorStoppedStillOpensTheMainWindow) {
    // Stopped before the start, so the whole start-up has to manage without it.
    stopEmulator();
    ASSERT_TRUE(startApplication());
    const auto window = openMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(ApplicationStart, ANewEnvironmentOfTheMainModelIsDerivedAgain) {
    ASSERT_TRUE(startApplication());
    const auto before = app->getEnvironment();
    // Drops the calls recorded during the start, so the list compared below holds only what the
    // new environment caused.
    harness.clearCalls();
    auto environment = model::Environment::create();
    app->getMainModel()->setEnvironment(environment);
    EXPECT_NE(app->getEnvironment(), before);
    EXPECT_EQ(app->getEnvironment(),
              view_model::EnvironmentPresentationModel::convert(environment));
    // The full list is compared, so a second notice or one of another kind would fail as well.
    EXPECT_EQ(harness.callsOf(*app), (std::vector<std::string>{"EnvironmentChanged"}));
}

TEST_F(ApplicationStart, OnlyTheMainWindowsCloseRequestClosesIt) {
    ASSERT_TRUE(startApplication());
    ASSERT_NE(openMainWindow(), nullptr);
    auto stranger = view_model::PrivacyPolicyWindowPresentationModel::create(nullptr);
    // The stranger gets the same delegate as the main window, so its close request really reaches
    // the application, which must tell the two windows apart.
    stranger->setWindowPresentationModelDelegate(app.get());
    stranger->closeImmediately();
    EXPECT_NE(app->getMainWindow(), nullptr);
    app->getMainWindow()->closeImmediately();
    EXPECT_EQ(app->getMainWindow(), nullptr);
}

} // namespace
} // namespace qmk::presentationtest
