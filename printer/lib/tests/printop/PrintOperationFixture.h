// The folders, the stand-in print job manager and the printer of the print
// operation's tests. Each test gets its own cache, runtime and data folders
// (so its spool folder, instance lock and printers are its own), restored
// afterwards; every manager a test started is stopped by its process id.
#pragma once

#include "dp/testsupport/FileSystemWait.h"
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/print/PrintOperationController.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace printop {

namespace fs = std::filesystem;

// A clock whose sleeps pass at once; it counts them.
class JumpingClock : public dp::print::LaunchClock {
public:
    TimePoint now() override {
        std::lock_guard guard(mutex);
        return start + elapsed;
    }
    void sleepFor(std::chrono::milliseconds duration) override {
        std::lock_guard guard(mutex);
        elapsed += duration;
        ++sleeps;
    }
    std::mutex mutex;
    TimePoint start = std::chrono::steady_clock::now();
    std::chrono::milliseconds elapsed{0};
    int sleeps = 0;
};

// Environment variables set for one test and put back after it.
class ScopedEnvironment {
public:
    void set(const std::string& name, const std::string& value) {
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        ::unsetenv(name.c_str());
    }
    void restore() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        saved_.clear();
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class PrintFolders : public settingtest::PrinterFolderTest {
protected:
    void SetUp() override {
        PrinterFolderTest::SetUp();
        env.set("XDG_DATA_HOME", path("data"));
        env.set("XDG_CACHE_HOME", path("cache"));
        env.set("XDG_RUNTIME_DIR", path("run"));
        fs::create_directories(path("cache"));
        fs::create_directories(path("run"));
        ::chmod(path("run").c_str(), 0700);
        ::chmod(path("cache").c_str(), 0700);
        useFakeManager();
        spool = path("cache") + "/marquetta/tmp/" +
                dp::print::PrintOperationController::kSpoolFolderName;
    }

    void TearDown() override {
        stopManagers();
        env.restore();
        PrinterFolderTest::TearDown();
    }

    void useFakeManager() {
        env.set(dp::print::PrintJobManagerLauncher::kProgramVariable, DP_FAKE_JOB_MANAGER);
        env.set("MQT_FAKE_JOB_MANAGER_LOG", path("manager.log"));
        env.unset("MQT_FAKE_JOB_MANAGER_SILENT");
    }

    // The process ids of the managers started so far.
    std::vector<pid_t> managerStarts() const {
        std::vector<pid_t> pids;
        std::ifstream log(path("manager.log"));
        std::string word;
        long pid = 0;
        while (log >> word >> pid) {
            pids.push_back(static_cast<pid_t>(pid));
        }
        return pids;
    }

    void stopManagers() {
        for (const pid_t pid : managerStarts()) {
            if (::kill(pid, SIGTERM) == 0) {
                EXPECT_TRUE(dptest::waitForProcessEnd(pid, std::chrono::seconds(20)))
                    << "manager " << pid << " still runs";
            }
        }
    }

    bool markerExists() const { return fs::exists(spool + "/empty"); }

    ScopedEnvironment env;
    std::string spool;
};

// A media table of the roll printer: one roll bin, colour and monochrome,
// the photo purpose in one quality at the resolution and bit depth given.
inline dp::discovery::HMIInfo lowResolutionTable(std::uint32_t resolution,
                                                 std::uint16_t bits = 16) {
    dp::discovery::HMIInfo hmi = settingtest::mediaTable({"ROLL_01"}, "ROLL_01");
    dp::discovery::PrintQualitySet qualities;
    dp::discovery::PrintQualityInfo info;
    info.type = dp::PrintQuality::Level3;
    info.iccProfileName = "LXQ4_Photo.icc";
    info.bit = bits;
    info.appFilterId = "F001";
    info.resolutionSet.defaultResolution = resolution;
    qualities.types.push_back(info.type);
    qualities.infos.push_back(info);
    qualities.defaultType = info.type;
    auto& borderless = hmi.printColorModeSet.infos.front().borderlessPrintSet.infos.emplace_back();
    borderless.isAllType = true;
    borderless.printPurposeSet.types = {dp::PrintPurpose::Photo};
    dp::discovery::PrintPurposeInfo purpose;
    purpose.type = dp::PrintPurpose::Photo;
    purpose.printQualitySet = qualities;
    borderless.printPurposeSet.infos.push_back(purpose);
    return hmi;
}

// PrintFolders with the emulator's roll printer registered as the current
// printer, printing at a low resolution so that pages stay small.
class PrintOnRollPrinter : public PrintFolders {
protected:
    void SetUp() override {
        PrintFolders::SetUp();
        const std::string received = path("received");
        settingtest::writeText(received + "/PopHeader.xml", "<pop/>");
        settingtest::writeText(received + "/PrintCapability.xml", capabilityText());
        settingtest::writeText(
            received + "/PrintStatus.xml",
            settingtest::readText(settingtest::profile(ROLL_PRINTER, "status.xml")));
        settingtest::writeText(received + "/MediaInfo.xml", "<media/>");
        store = std::make_shared<dp::printer_entry::EntryPrinterManager>();
        // Entry ids count from 0: the second printer's folder is the fixture's.
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(store->add(printerInfo(), received + "/PopHeader.xml", {},
                                 received + "/PrintCapability.xml", received + "/PrintStatus.xml",
                                 received + "/MediaInfo.xml"),
                      0u);
        }
        addMedia("A", lowResolutionTable(resolution));
        printers = std::make_unique<dp::print::PrinterManager>(store, reader);
        ASSERT_EQ(printers->setCurrentPrinterIndex(1), 0u);
        ASSERT_NE(printers->currentPrinter(), nullptr);
    }

    virtual dp::discovery::PrinterInfo printerInfo() const {
        return dp::discovery::PrinterInfo("LX-Q4", "LX-Q4 Series", "SN0001", "192.0.2.9", "", 0, 0,
                                          1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
    }
    // The capability document the library reads for the printer.
    virtual std::string capabilityText() const {
        return settingtest::readText(settingtest::profile(ROLL_PRINTER, "capability.xml"));
    }

    std::uint32_t resolution = 60;
    std::shared_ptr<dp::printer_entry::EntryPrinterManager> store;
    std::unique_ptr<dp::print::PrinterManager> printers;
};

} // namespace printop
