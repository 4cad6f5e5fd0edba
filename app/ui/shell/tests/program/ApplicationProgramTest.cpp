// The application program as a process in a home of each test's own,
// offscreen: it holds the instance lock while its main window is shown, a
// second start hands over and ends without a window of its own, a stop
// signal quits it with every store saved and the lock and the crash marker
// gone, a killed run does not keep the next one from starting, and a start
// without resources or display ends before the lock.
#include "dp/testsupport/FileSystemWait.h"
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
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr const char* kShown = "QZMQTAPP: main window shown";

// The program with the test's folder as its user's folders; its output and
// errors go to files there. Variables named in the changes are set to their
// value, or removed for an empty one.
class ProgramProcess {
public:
    ProgramProcess(const fs::path& home, const std::string& name)
        : home_(home)
        , output_(home / (name + ".out"))
        , errors_(home / (name + ".err")) {}
    ~ProgramProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool start(const std::map<std::string, std::string>& changes = {}) {
        std::map<std::string, std::string> values;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const auto equals = variable.find('=');
            if (equals != std::string::npos) {
                values[variable.substr(0, equals)] = variable.substr(equals + 1);
            }
        }
        values["HOME"] = home_.string();
        values["XDG_CONFIG_HOME"] = (home_ / "config").string();
        values["XDG_DATA_HOME"] = (home_ / "data").string();
        values["XDG_CACHE_HOME"] = (home_ / "cache").string();
        values["XDG_RUNTIME_DIR"] = (home_ / "run").string();
        values.erase("MQT_RESOURCE_DIR");
        for (const auto& [name, value] : changes) {
            if (value.empty()) {
                values.erase(name);
            } else {
                values[name] = value;
            }
        }
        std::vector<std::string> variables;
        for (const auto& [name, value] : values) {
            variables.push_back(name + "=" + value);
        }
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string program = MQT_APPLICATION_PROGRAM;
        char* argv[] = {program.data(), nullptr};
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

    // True once it told that its main window is shown; false when it ended
    // first.
    bool waitShown() {
        dptest::waitForChange([this] { return isShown() || reap(); }, {home_}, 60s, {pid_});
        return isShown();
    }
    bool isShown() const { return output().find(kShown) != std::string::npos; }
    std::optional<int> waitExit(std::chrono::milliseconds timeout) {
        dptest::waitForChange([this] { return reap(); }, {}, timeout, {pid_});
        return status_;
    }
    bool running() { return !reap(); }
    void kill(int signal) { ::kill(pid_, signal); }
    std::string output() const { return readAll(output_); }
    std::string errors() const { return readAll(errors_); }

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

class ApplicationProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "application-program" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "config", "data"}) {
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

TEST_F(ApplicationProgramTest, HoldsTheLockWhileShownHandsASecondStartOverAndQuitsOnSigterm) {
    ProgramProcess first(home_, "first");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitShown()) << first.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(fs::exists(marker()));

    ProgramProcess second(home_, "second");
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.waitExit(60s), 1) << second.errors();
    EXPECT_NE(second.errors().find("Marquetta is already running."), std::string::npos)
        << second.errors();
    EXPECT_EQ(second.output().find(kShown), std::string::npos);
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(fs::exists(marker())) << "the second start leaves the first one's marker";

    first.kill(SIGTERM);
    EXPECT_EQ(first.waitExit(60s), 0) << first.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(readAll(storeFile()).find("<PreferencesVersion>"), std::string::npos);
}

TEST_F(ApplicationProgramTest, StartsAgainAfterItWasKilledAndQuitsOnSigint) {
    ProgramProcess killed(home_, "killed");
    ASSERT_TRUE(killed.start());
    ASSERT_TRUE(killed.waitShown()) << killed.errors();
    killed.kill(SIGKILL);
    ASSERT_EQ(killed.waitExit(60s), -1);
    EXPECT_TRUE(fs::exists(marker())) << "a killed run leaves its crash marker";

    ProgramProcess next(home_, "next");
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitShown()) << next.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    next.kill(SIGINT);
    EXPECT_EQ(next.waitExit(60s), 0) << next.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(ApplicationProgramTest, EndsBeforeTheLockWithoutResourcesOrDisplay) {
    const fs::path noResources = home_ / "empty-share";
    fs::create_directories(noResources);
    const struct {
        const char* name;
        std::map<std::string, std::string> changes;
        const char* message;
    } cases[] = {
        {"no-resources", {{"MQT_RESOURCE_DIR", noResources.string()}}, "share/marquetta"},
        {"no-display",
         {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         "no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramProcess program(home_, c.name);
        ASSERT_TRUE(program.start(c.changes));
        EXPECT_EQ(program.waitExit(60s), 1);
        EXPECT_NE(program.errors().find(c.message), std::string::npos) << program.errors();
        EXPECT_FALSE(fs::exists(lockFile()));
        EXPECT_FALSE(fs::exists(storeFile()));
        EXPECT_FALSE(fs::exists(marker()));
    }
}

} // namespace
