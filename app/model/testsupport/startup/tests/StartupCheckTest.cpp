// The start-up check program as a process in folders of the test's own: it
// runs the start-up and the quit in the application's order, holds the
// instance lock for its run and refuses a second run before any store is
// touched, and the real print job manager stays while it runs and quits once
// it has been killed. From the build tree and from a private installed
// prefix, without the variables that point at other folders, it finds its
// resources, plug-ins and modules from its own place.
#include "HomeProcess.h"
#include "JpegFixture.h"
#include "ManagerProcess.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"

#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using qmk::testing::readWholeFile;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The steps the check program prints, in the application's order: the
// start-up, then (with --layout) the checks of what it found, then the quit.
const std::vector<std::string> kStartSteps = {
    "platform services",    "instance lock ",     "preferences ", "crash marker ",
    "environment",          "image processing",   "main model",   "initialized at start-up",
    "preferences resolved", "preferences applied"};
const std::vector<std::string> kLayoutSteps = {"layout records ", "printer ", "colour mode ",
                                               "image ",          "preview ", "mapped "};
const std::vector<std::string> kQuitSteps = {
    "started ",          "end processing",       "histories written",
    "preferences saved", "crash marker removed", "lock released"};

// Each step's first line comes after the one before it.
void expectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& steps) {
    size_t next = 0;
    for (const auto& step : steps) {
        size_t at = next;
        while (at < lines.size() && !startsWith(lines[at], step)) {
            ++at;
        }
        ASSERT_LT(at, lines.size()) << "no \"" << step << "\" after line " << next;
        next = at + 1;
    }
}

// The check program with the test's folder as its user's folders; it prints
// "started " once it runs.
class CheckProcess : public qmk::testing::HomeProcess {
public:
    CheckProcess(const fs::path& home, const std::string& name,
                 const std::string& program = MQT_STARTUP_CHECK_PROGRAM)
        : HomeProcess(program, home, name) {}

    // True once it printed that it runs; false when it ended first.
    bool waitStarted() {
        return waitOutput(
            [](const std::string& out) {
                return startsWith(out, "started ") || out.find("\nstarted ") != std::string::npos;
            },
            120s);
    }
};

class StartupCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "startup-check" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "cache/marquetta", "cache/marquetta/tmp"}) {
            qmk::base::makeFolders((home_ / name).string(), 0700);
        }
    }
    void TearDown() override { fs::remove_all(home_); }

    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
    fs::path storeFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }
    fs::path marker() const { return home_ / "data" / "marquetta" / ".alive"; }

    fs::path home_;
};

TEST_F(StartupCheckTest, HoldsTheLockWhileItRunsRefusesASecondRunAndQuitsAsTheApplication) {
    CheckProcess first(home_, "first");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitStarted()) << first.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(fs::exists(marker()));
    EXPECT_FALSE(fs::exists(storeFile())) << "the stores are saved when it quits";

    CheckProcess second(home_, "second");
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.waitExit(30s), 1);
    EXPECT_NE(second.errors().find("already running"), std::string::npos) << second.errors();
    EXPECT_TRUE(fs::exists(marker()));

    first.kill(SIGTERM);
    EXPECT_EQ(first.waitExit(60s), 0) << first.errors();
    const auto lines = linesOf(first.output());
    expectInOrder(lines, kStartSteps);
    expectInOrder(lines, kQuitSteps);
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(readWholeFile(storeFile()).find("<PreferencesVersion>1.6.0</PreferencesVersion>"),
              std::string::npos);
}

TEST_F(StartupCheckTest, TheJobManagerStaysWhileItRunsAndQuitsOnceItHasBeenKilled) {
    CheckProcess application(home_, "application");
    ASSERT_TRUE(application.start());
    ASSERT_TRUE(application.waitStarted()) << application.errors();

    const fs::path spool = home_ / "cache" / "marquetta" / "tmp" / "VuriraZovov";
    pjmtest::ManagerProcess manager;
    ASSERT_TRUE(manager.start({spool.string()}, home_));
    ASSERT_TRUE(dptest::waitForChange([&] { return fs::exists(spool / "empty"); },
                                      {spool, spool.parent_path()}, 30s));
    // Its checks come once a second; three of them pass and it stays.
    EXPECT_FALSE(manager.waitExit(3s));

    application.kill(SIGKILL);
    ASSERT_EQ(application.waitExit(10s), -1);
    EXPECT_EQ(manager.waitExit(30s), 0);
}

} // namespace

// The check program with --layout beside the printer emulator on loopback,
// from the build tree's bin/ and from a copy installed into a prefix of the
// test's own (the component "startup-check"), without the variables that
// point the program at other resource, colour-module and plug-in folders.
class StartupLayoutTest : public StartupCheckTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StartupCheckTest::SetUp();
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
    }

    // The installed prefix with the component in it; empty when the install failed.
    fs::path installComponent() {
        const std::string folder = (home_ / "prefix").string();
        fs::remove_all(folder);
        if (!qmk::base::makePrivateFolder(folder)) {
            ADD_FAILURE() << "no prefix folder";
            return {};
        }
        qmk::testing::HomeProcess install(MQT_CMAKE_PROGRAM, home_, "install");
        install.setArguments(
            {"--install", MQT_BUILD_TREE, "--prefix", folder, "--component", "startup-check"});
        if (!install.start() || install.waitExit(300s) != 0) {
            ADD_FAILURE() << install.output() << install.errors();
            return {};
        }
        return folder;
    }

    // The names of the program's own libraries, modules and plug-ins.
    static std::set<std::string> ownLibraryNames() {
        std::set<std::string> names;
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(MQT_BUILD_TREE) / "lib" / "marquetta")) {
            if (!entry.is_directory()) {
                names.insert(entry.path().filename().string());
            }
        }
        return names;
    }

    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

TEST_P(StartupLayoutTest, FindsItsResourcesPlugInsAndLibrariesFromItsOwnPlace) {
    const bool installed = GetParam();
    fs::path root = MQT_BUILD_TREE;
    std::string program = MQT_STARTUP_CHECK_PROGRAM;
    if (installed) {
        root = installComponent();
        ASSERT_FALSE(root.empty());
        program = (root / "bin" / "mqt_startup_check").string();
    }
    root = fs::canonical(root);
    qmk::model::testing::JpegFixture files;
    const std::string jpeg = files.writeFile("photo.jpg", files.plainJpeg());

    CheckProcess check(home_, "layout", program);
    check.setArguments({"--layout", jpeg});
    // Nothing points it at the build tree or the sources either.
    ASSERT_TRUE(check.start({{"MQT_RESOURCE_DIR", ""},
                             {"MQT_CMM_DIR", ""},
                             {"MQT_PLUGIN_DIR", ""},
                             {"MQT_BUILD_DIR", ""},
                             {"MQT_SOURCE_DIR", ""},
                             {"MQT_PRINTER_PORT", std::to_string(emulator_->port())}}));
    ASSERT_TRUE(check.waitStarted()) << check.output() << check.errors();
    check.kill(SIGTERM);
    EXPECT_EQ(check.waitExit(60s), 0) << check.errors();

    const auto lines = linesOf(check.output());
    expectInOrder(lines, kStartSteps);
    expectInOrder(lines, kLayoutSteps);
    expectInOrder(lines, kQuitSteps);
    const fs::path resources = root / "share" / "marquetta";
    const fs::path libraries = root / "lib" / "marquetta";
    const auto own = ownLibraryNames();
    std::set<std::string> mapped;
    bool plugIn = false;
    for (const auto& line : lines) {
        if (startsWith(line, "layout records ")) {
            EXPECT_NE(line.find(" from " + resources.string()), std::string::npos) << line;
        } else if (startsWith(line, "printer ")) {
            EXPECT_EQ(line, "printer LX-Q4 series TZQ4000001");
        } else if (startsWith(line, "preview ")) {
            EXPECT_NE(line, "preview 0x0");
        } else if (startsWith(line, "mapped ")) {
            const fs::path path = line.substr(7);
            const std::string name = path.filename().string();
            if (own.count(name) == 0) {
                continue;
            }
            mapped.insert(name);
            const auto [end, rest] =
                std::mismatch(libraries.begin(), libraries.end(), path.begin(), path.end());
            EXPECT_EQ(end, libraries.end()) << path << " lies outside " << libraries;
            plugIn = plugIn || path.parent_path().filename() == "plugins";
        }
    }
    for (const char* name :
         {"libPixelforge.so", "libQZMQTCC.so", "libQZHLF.so", "libQZHRP.so", "libQZDRP_M.so",
          "ChromaweaveCMMC.bundle", "libTenzoIJVuriraZovov.so"}) {
        EXPECT_EQ(mapped.count(name), 1u) << name << " is not mapped";
    }
    EXPECT_TRUE(plugIn) << "no plug-in is mapped";
    if (HasFailure()) {
        ADD_FAILURE() << "The check program printed:\n" << check.output();
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheBuildTreeAndAnInstalledPrefix, StartupLayoutTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Installed" : "BuildTree";
                         });
