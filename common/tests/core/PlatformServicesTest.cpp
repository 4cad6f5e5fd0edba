// The core on its own: every façade over the platform reaches the installed
// service, and says which one is missing when none is installed.
#include "FakePlatform.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/DateTimeUtil.h"
#include "qmk/common/DisplayProfile.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/PropertyListParser.h"
#include "qmk/common/Screen.h"
#include "qmk/common/TaskController.h"
#include "qmk/common/TaskQueue.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/common/TimeConversion.h"
#include "qmk/common/XmlLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qmk::common;
using qmk::model::DateTimeUtil;
using qmk::model::PathUtil;
using qmk::testing::FakePlatform;
using qmk::testing::ScopedServices;

namespace {

// One call that needs a service: its name for the failure trace, the call itself, and the words
// the error must contain.
struct MissingCase {
    const char* call;
    std::function<void()> run;
    const char* service;
};

// Counts the queue's reports and notes on which thread the last one came. The test holds it by
// shared pointer, so the counts can still be read after the queue is gone.
class QueueObserver : public ITaskQueueCallback {
public:
    int progress = 0;
    int finished = 0;
    bool finishedOnMain = false;
    bool taskQueueProgress(TaskQueue*) override {
        ++progress;
        return false;
    }
    void taskQueueFinished(TaskQueue*) override {
        ++finished;
        // Asked inside the callback, because the answer depends on the thread that is running at
        // that moment.
        finishedOnMain = ThreadUtil::isMainThread();
    }
};

} // namespace

TEST(PlatformServices, EachFacadeNamesTheServiceThatIsNotInstalled) {
    // Installing an empty set makes the starting point certain, whatever ran earlier in the same
    // program.
    const ScopedServices none{PlatformServices{}};
    TaskController controller;
    auto task = FunctionalTask::create([](ProgressInfo&, bool) {});
    const std::time_t stamp = 0;
    std::tm calendar{};
    // Cases that use the controller, the task or the calendar capture by reference, so those
    // locals are declared before the table and outlive each run.
    const MissingCase cases[] = {
        {"XmlLoader::loadFile", [] { XmlLoader::loadFile("/a.xml"); }, "XML files"},
        {"XmlDocument::create", [] { XmlDocument::create("/a.xml"); }, "XML files"},
        {"XmlDocument::saveToFile", [] { XmlNode::createDocument(0)->saveToFile("/a.xml"); },
         "XML files"},
        {"FileSystemUtils::makeDirectory", [] { FileSystemUtils::makeDirectory("/a"); },
         "the file system"},
        {"localtime_s", [&] { localtime_s(&calendar, &stamp); }, "the clock"},
        {"DateTimeUtil::now", [] { DateTimeUtil::now(); }, "the clock"},
        {"ApplicationDataPath", [] { qmk::ApplicationDataPath::getXMLResourceDirPath(); },
         "the application's folders"},
        {"PathUtil::getTemporaryDirectory", [] { PathUtil::getTemporaryDirectory(); },
         "the application's folders"},
        {"DisplayProfile", [] { DisplayProfile::mainDisplayProfileData(); }, "the display"},
        {"Screen::getPrimaryScreen", [] { qmk::Screen::getPrimaryScreen(); }, "the display"},
        {"ApplicationDataPath::getUserDataFolderPath",
         [] { qmk::ApplicationDataPath::getUserDataFolderPath(); }, "the application's folders"},
        {"FileSystemUtils::getFilesInDir", [] { FileSystemUtils::getFilesInDir("/a"); },
         "the file system"},
        {"PathUtil::getRuntimeDirectory", [] { PathUtil::getRuntimeDirectory(); },
         "the application's folders"},
        {"ThreadUtil::runAsyncOnMainThread", [] { ThreadUtil::runAsyncOnMainThread([] {}); },
         "the main thread"},
        {"TaskController::runAsync", [&] { controller.runAsync(nullptr, task.get()); },
         "the main thread"},
    };
    for (const MissingCase& c : cases) {
        // Adds the name of the call to any failure reported in this round of the loop, since all
        // cases share the same checks.
        SCOPED_TRACE(c.call);
        try {
            c.run();
            // Reached only if the call returned normally. It records the failure without ending
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            // Looks for the service name anywhere in the message, so the wording around it may
            // change.
            EXPECT_NE(std::string(e.what()).find(c.service), std::string::npos) << e.what();
        }
    }
    // Nothing was started by the refused run; what needs no platform still works.
    EXPECT_FALSE(controller.isRunning());
    // Joining paths is pure text work: the slashes that meet at the seam, one from each side,
    // become one.
    EXPECT_EQ(FileSystemUtils::appendPathComponent("/a/", "/b"), "/a/b");
    // A null time is turned down with an error code before the clock is needed, so no exception
    // comes even with nothing installed.
    EXPECT_EQ(localtime_s(&calendar, nullptr), 22);
}

TEST(PlatformServices, FacadesReachTheInstalledServices) {
    FakePlatform fake;
    const ScopedServices installed{fake.services()};

    // A property list reduced to its root value, an integer element with the text 7, is enough for
    // the parser to return 7.
    auto plist = XmlNode::createDocument(XmlNode::createElement("integer", "7", 0), 0);
    fake.xmlFiles->files["/fake/resources/list.plist"] = plist;
    // Comparing the pointers shows that the very document the service returned is passed on, not a
    // copy.
    EXPECT_EQ(XmlDocument::create("/fake/resources/list.plist"), plist);
    PropertyListParser parser;
    // The path is built from the resource folder and has to come out as the key used above, so
    // this covers the folder service, the joining and the XML service together.
    EXPECT_EQ(parser
                  .parse(FileSystemUtils::appendPathComponent(
                      qmk::ApplicationDataPath::getXMLResourceDirPath(), "list.plist"))
                  .intValue(),
              7);
    // The double returns null for a path it does not know, and the façade passes that on instead
    // of throwing.
    EXPECT_FALSE(XmlDocument::create("/elsewhere.xml"));
    EXPECT_TRUE(plist->saveToFile("/fake/out.xml"));
    EXPECT_EQ(fake.xmlFiles->saved, std::vector<std::string>{"/fake/out.xml"});

    EXPECT_EQ(PathUtil::getTemporaryDirectory(), "/fake/cache/marquetta/tmp");
    // Asking for the temporary folder also creates it. The cache folder itself is made as an
    // ordinary directory, while the two levels below it are made private, outermost first.
    EXPECT_EQ(fake.fileSystem->folders, std::vector<std::string>{"/fake/cache"});
    EXPECT_EQ(fake.fileSystem->privateFolders,
              (std::vector<std::string>{"/fake/cache/marquetta", "/fake/cache/marquetta/tmp"}));

    EXPECT_EQ(DateTimeUtil::now(), fake.clock->fixedNow);
    // Time 0 tells the two conversions apart: the fake local zone gives 09:00 and UTC gives 00:00,
    // whatever zone the machine is set to.
    EXPECT_EQ(DateTimeUtil::toLocalTimeString(0, "%H:%M"), "09:00");
    EXPECT_EQ(DateTimeUtil::toUTCTimeString(0, "%H:%M"), "00:00");
}

TEST(PlatformServices, ThePrimaryScreenIsCutToWholePointsAndAbsentMeansZeros) {
    FakePlatform fake;
    const ScopedServices installed{fake.services()};
    // Reads the four sizes in one fixed order, full width and height before work area width and
    // height, so that one comparison covers them.
    const auto sizes = [](const qmk::Screen& s) {
        return std::vector<int32_t>{s.getWidth(), s.getHeight(), s.getWorkAreaWidth(),
                                    s.getWorkAreaHeight()};
    };
    EXPECT_EQ(sizes(qmk::Screen::getPrimaryScreen()), (std::vector<int32_t>{0, 0, 0, 0}));

    // Fractions are dropped, not rounded: 1440.9 becomes 1440 and 877.5 becomes 877. The double is
    // changed after installation, so the screen is asked for anew.
    fake.display->screen = IDisplay::ScreenFrames{1440.0, 900.0, 1440.9, 877.5};
    fake.display->scroller = 15.0;
    EXPECT_EQ(sizes(qmk::Screen::getPrimaryScreen()), (std::vector<int32_t>{1440, 900, 1440, 877}));
    EXPECT_EQ(MQTViewInfoUtils::getScrollerWidth(), 15.0);
}

TEST(PlatformServices, RuntimeFolderFallsBackToTheCacheWithoutARuntimeFolder) {
    FakePlatform fake;
    const ScopedServices installed{fake.services()};
    // With a runtime folder present, only the application's own folder below it is created, and it
    // is private.
    EXPECT_EQ(PathUtil::getRuntimeDirectory(), "/fake/run/marquetta");
    EXPECT_EQ(fake.fileSystem->privateFolders, std::vector<std::string>{"/fake/run/marquetta"});

    fake.folders->runtime.clear();
    // Clears the record of the first call, so the comparison below sees only what the fallback
    // creates.
    fake.fileSystem->privateFolders.clear();
    // An empty runtime folder moves the result under the cache, in a folder of its own called run,
    // beside the tmp folder used for temporary files.
    EXPECT_EQ(PathUtil::getRuntimeDirectory(), "/fake/cache/marquetta/run");
    EXPECT_EQ(fake.fileSystem->privateFolders,
              (std::vector<std::string>{"/fake/cache/marquetta", "/fake/cache/marquetta/run"}));
}

TEST(PlatformServices, TasksReportOnTheInstalledMainThread) {
    FakePlatform fake;
    const ScopedServices installed{fake.services()};
    auto observer = std::make_shared<QueueObserver>();
    {
        TaskQueue queue(observer);
        bool stepOnMain = true;
        queue.runAsync([&](ProgressInfo& progress, bool) {
            progress.invoke();
            // Blocks the worker until the main thread has run the call, so the work can finish
            // only while the loop below keeps serving.
            ThreadUtil::runSyncOnMainThread([&] { stepOnMain = ThreadUtil::isMainThread(); });
        });
        // The limit turns a lost report into a failed check instead of a test that hangs. A steady
        // clock keeps it unaffected by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (observer->finished == 0 && std::chrono::steady_clock::now() < deadline) {
            // The test's thread plays the main thread here. The short timeout lets the loop look
            // at the finished count again even if nothing was posted.
            fake.mainThread->serve(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(stepOnMain);
    }
    // One report as the work starts, one for its step.
    EXPECT_EQ(observer->progress, 2);
    EXPECT_EQ(observer->finished, 1);
    EXPECT_TRUE(observer->finishedOnMain);
}
