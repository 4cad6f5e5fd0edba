// A print's usage report on the started application: a real photo printed
// from the main window through the real print job manager to the emulator,
// with the real usage-analytics manager installed on its own analytics
// client, which posts to the recording collector on loopback. With the
// user's consent the print's "PrintSetting" event, its "PrintingTime" /
// "CreateJob" timing and the "Main_afterPrint" screen view arrive; without
// it nothing arrives and nothing waits in the client's queue.
#include "JpegFixture.h"

#include "QtTestApplication.h"
#include "TestSupport.h"
#include "collector/RecordingCollector.h"
#include "qmk/analyticsclient/GAClientManager.h"
#include "qmk/common/Preferences.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"

#include <tallymeter/QGAServiceManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;

class PrintUsageReportApp : public PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
        ASSERT_TRUE(window->getIsPrintEnable());
        caches = std::filesystem::path(harness.folder()) / "usage-caches";
    }
    void TearDown() override {
        // The fixture's recording manager again before the real one goes.
        common::GAManager::setInstance(&analytics);
        manager.reset();
        client.reset();
        PrintingApplicationTest::TearDown();
    }

    // The real manager on a client of the test's own, as the program makes
    // it, and the user's answer to the consent question.
    void installManager(bool consent) {
        common::Preferences& store = *common::Preferences::getStandard();
        store.setValue(common::GAClientManager::kUsePrivacyPolicy, consent);
        tallymeter::QGAEnvironment environment;
        environment.userDefaults = std::make_shared<tallymeter::test::MapStore>();
        environment.cachesDir = caches;
        environment.collectorAddress = collector.baseAddress();
        client = std::make_unique<tallymeter::QGAServiceManager>(environment);
        const auto osRelease = std::filesystem::path(harness.folder()) / "os-release";
        std::ofstream(osRelease) << "NAME=Debian\nVERSION_ID=\"13\"\n";
        common::GAClientSettings settings;
        settings.measurementId = "G-ABCDE12345";
        settings.apiSecret = "PrintUsageSecret000000";
        settings.found = true;
        common::GAClientEnvironment env;
        env.serviceManager = client.get();
        env.preferences = &store;
        env.settings = settings;
        env.osReleasePath = osRelease.string();
        manager = std::make_unique<common::GAClientManager>(env);
        common::GAManager::setInstance(manager.get());
        // The fixture's first start asked the consent question of the
        // recording manager; the privacy window's answer, as the real one
        // gets it.
        manager->setLicenseAgreement(consent);
    }

    // One print from the main window: the confirmation answered with OK, the
    // progress window shown until the print has ended.
    void printOnce() {
        harness.onWindow("PrintConfirmWindowPresentationModel", [](WindowRun& run) {
            run.as<view_model::PrintConfirmWindowPresentationModel>()->ok();
        });
        harness.onWindow("PrintProgressWindowPresentationModel", [](WindowRun& run) {
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResult::Success);
        });
        window->startPrint();
        ASSERT_TRUE(waitForCompletedJobs(1));
        EXPECT_TRUE(harness.messageBoxes().empty());
    }

    std::vector<std::string> postedBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : collector.requests()) {
            if (request.path == "/mp/collect") {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }
    // Dispatch passes until a posted body holds every part, or 60 seconds.
    bool postsHold(const std::vector<std::string>& parts) {
        const auto holds = [&] {
            const auto bodies = postedBodies();
            return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                return std::any_of(bodies.begin(), bodies.end(), [&](const std::string& body) {
                    return body.find(part) != std::string::npos;
                });
            });
        };
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!holds() && std::chrono::steady_clock::now() < deadline) {
            client->dispatch(10);
        }
        return holds();
    }
    std::size_t queuedReports() const {
        std::size_t count = 0;
        std::error_code ec;
        for (const auto& item :
             std::filesystem::recursive_directory_iterator(caches / "qgaQueueDat", ec)) {
            count += item.path().extension() == ".qdt" ? 1 : 0;
        }
        return count;
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    mqt::standins::RecordingCollector collector;
    std::filesystem::path caches;
    std::unique_ptr<tallymeter::QGAServiceManager> client;
    std::unique_ptr<common::GAClientManager> manager;
};

TEST_F(PrintUsageReportApp, WithConsentAPrintPostsItsSettingsItsJobTimingAndTheScreenAfterIt) {
    installManager(true);
    printOnce();
    EXPECT_TRUE(
        postsHold({"PrintSetting", "PrintCount", "PrintingTime", "CreateJob", "Main_afterPrint"}))
        << ::testing::PrintToString(postedBodies());
    for (const auto& request : collector.requests()) {
        if (request.path == "/mp/collect") {
            EXPECT_NE(request.query.find("measurement_id=G-ABCDE12345"), std::string::npos);
        }
    }
}

TEST_F(PrintUsageReportApp, WithoutConsentNothingArrivesAndNothingIsQueued) {
    installManager(false);
    printOnce();
    client->dispatch(10);
    EXPECT_TRUE(postedBodies().empty()) << ::testing::PrintToString(postedBodies());
    EXPECT_EQ(queuedReports(), 0u);
}

} // namespace
} // namespace qmk::presentationtest
