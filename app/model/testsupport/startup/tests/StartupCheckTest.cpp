// The start-up check program as a process in folders of the test's own: it
// holds the instance lock for its run and refuses a second run before any
// store is touched, quits as the application does, and the real print job
// manager stays while it runs and quits once it has been killed.
#include "ManagerProcess.h"
#include "qmk/base/InstanceLock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The check program with the test's folder as its user's folders; its
// output and errors go to files in that folder.
class CheckProcess {
public:
    CheckProcess(const fs::path& home, const std::string& name)
        : home_(home)
        , output_(home / (name + ".out"))
        , errors_(home / (name + ".err")) {}
    ~CheckProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    CheckProcess(const CheckProcess&) = delete;
    CheckProcess& operator=(const CheckProcess&) = delete;

    bool start() {
        std::string program = MQT_STARTUP_CHECK_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("XDG_", 0) != 0 && variable.rfind("HOME=", 0) != 0) {
                variables.push_back(variable);
            }
        }
        for (const char* name : {"config", "data", "cache", "run"}) {
            const std::string upper = name == std::string("run")     ? "XDG_RUNTIME_DIR"
                                      : name == std::string("data")  ? "XDG_DATA_HOME"
                                      : name == std::string("cache") ? "XDG_CACHE_HOME"
                                                                     : "XDG_CONFIG_HOME";
            variables.push_back(upper + "=" + (home_ / name).string());
        }
        variables.push_back("HOME=" + home_.string());
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool started =
            ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv, envp.data()) == 0;
        ::posix_spawn_file_actions_destroy(&actions);
        return started;
    }

    // True once it printed that it runs; false when it ended first.
    bool waitStarted() {
        dptest::waitForChange([this] { return isStarted() || reap(); }, {home_}, 30s, {pid_});
        return isStarted();
    }
    bool isStarted() const { return readWhole(output_).rfind("started ", 0) == 0; }
    std::optional<int> waitExit(std::chrono::milliseconds timeout) {
        dptest::waitForChange([this] { return reap(); }, {}, timeout, {pid_});
        return status_;
    }
    void kill(int signal) { ::kill(pid_, signal); }
    std::string errors() const { return readWhole(errors_); }

private:
    bool reap() {
        if (status_) {
            return true;
        }
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) {
            return false;
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

    fs::path home_;
    fs::path output_;
    fs::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

class StartupCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "startup-check" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "cache/marquetta", "cache/marquetta/tmp"}) {
            fs::create_directories(home_ / name);
            fs::permissions(home_ / name, fs::perms::owner_all);
        }
    }
    void TearDown() override { fs::remove_all(home_); }

    fs::path lockFile() const { return home_ / "run" / "marquetta" / "Marquetta.lock"; }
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
    EXPECT_EQ(first.waitExit(30s), 0) << first.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(readWhole(storeFile()).find("<PreferencesVersion>1.6.0</PreferencesVersion>"),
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
