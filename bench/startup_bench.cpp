// The application's start to its main window and its quit, beside a plain
// Qt window in the same run. Each round starts QZMQTAPP as a process in a
// home of the bench's own, as a run has left it (the emulator's roll
// printer registered on loopback, the first start's questions answered),
// until it says its main window is shown, then quits it by SIGTERM until
// it has ended; then the same for a plain Qt window, a program of its own
// that loads Qt's libraries alone (startup_plain_window: a main window with
// a menu bar, shown, quit on SIGTERM through the same pipe to the main
// loop). Offscreen; on the display DISPLAY names as
// well when it is set. The counters give the times per round and each as a
// multiple of the plain window's (start_ratio, quit_ratio).
#include "ImageBenchSupport.h"

#include "EmulatorBenchSupport.h"
#include "dp/LanguageSetting.h"
#include "dp/discovery/PrinterInfo.h"
#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/UserDataPath.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kShown = "QZMQTAPP: main window shown";
constexpr const char* kPlainShown = "plain window shown";

// The home, prepared once: the program's stores in it, the emulator in this
// process until the bench ends.
class Home {
public:
    Home() {
        root_ = mqt_bench::cacheFolder("marquetta-startup-bench");
        fs::remove_all(root_);
        for (const char* name : {"", "config", "data", "cache", "run"}) {
            if (!qmk::base::makeFolders((root_ / name).string(), 0700)) {
                throw std::runtime_error("cannot make the private folder " +
                                         (root_ / name).string());
            }
        }
        emulator_ = mqt_bench::startLoopbackPrinter();
        ::setenv("MQT_SOURCE_DIR", MQT_BENCH_SOURCE_DIR, 1);
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BENCH_RESOURCE_DIR, 1);
        qmk::model::UserDataPath::resetForTesting();
        if (!dp::LanguageSetting::initialize()) {
            throw std::runtime_error("the printer library's languages are missing");
        }
        {
            qmk::apptest::StartedApplication started;
            qmk::common::Preferences* store = qmk::common::Preferences::getStandard();
            if (store == nullptr) {
                throw std::runtime_error("no preferences store");
            }
            store->setValue(qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW,
                            false);
            store->setValue(qmk::common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION,
                            qmk::model::PreferencesSetup::PREFERENCES_VERSION);
            qmk::model::PrinterInfoManager registry;
            const auto info = registry.createAdditionalPrinterInfo(
                dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", "TZQ4000001",
                                           "127.0.0.1", "", 0, 0, 1,
                                           dp::discovery::PrinterPortType::IPv4, 0, 0, {}),
                [](bool*) {}, [](unsigned char, unsigned char) {});
            if (!info || registry.addPrinter(info) != 0) {
                throw std::runtime_error("the emulator's printer could not be registered");
            }
            started.quit();
        }
        // The program finds its own resources from its path, as installed.
        ::unsetenv("MQT_RESOURCE_DIR");
    }
    ~Home() {
        emulator_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

Home& home() {
    static Home shared;
    return shared;
}

struct Round {
    double startSeconds = 0;
    double quitSeconds = 0;
    // The processor time (user and system) of the whole run, start and quit.
    double cpuSeconds = 0;
};

// `program` with `arguments` on `platform` (the Qt platform plug-in), its
// output read through a pipe: from the spawn to the line `shown`, then
// from SIGTERM to its end with exit code 0.
Round runOnce(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& platform, const std::string& shown) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            variables.emplace_back(*entry);
        }
    }
    variables.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid = -1;
    const auto begin = Clock::now();
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("could not start " + program);
    }
    std::string text;
    char buffer[4096];
    while (text.find(shown) == std::string::npos) {
        pollfd waiting = {out[0], POLLIN, 0};
        if (::poll(&waiting, 1, 60'000) != 1) {
            break;
        }
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    const auto shownAt = Clock::now();
    const bool seen = text.find(shown) != std::string::npos;
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto endedAt = Clock::now();
    ::close(out[0]);
    if (!seen) {
        throw std::runtime_error(program + " did not show its window: " + text);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not end normally on SIGTERM");
    }
    return {std::chrono::duration<double>(shownAt - begin).count(),
            std::chrono::duration<double>(endedAt - shownAt).count(),
            double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6};
}

void startToMainWindow(benchmark::State& state, const std::string& platform) {
    try {
        home();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    Round total, plain;
    try {
        for (auto _ : state) {
            const Round app = runOnce(MQT_BENCH_APPLICATION, {}, platform, kShown);
            const Round anchor = runOnce(MQT_BENCH_PLAIN_WINDOW, {}, platform, kPlainShown);
            state.SetIterationTime(app.startSeconds);
            total.startSeconds += app.startSeconds;
            total.quitSeconds += app.quitSeconds;
            plain.startSeconds += anchor.startSeconds;
            plain.quitSeconds += anchor.quitSeconds;
            total.cpuSeconds += app.cpuSeconds;
            plain.cpuSeconds += anchor.cpuSeconds;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["start_ms"] = total.startSeconds * 1e3 / rounds;
    state.counters["quit_ms"] = total.quitSeconds * 1e3 / rounds;
    state.counters["plain_start_ms"] = plain.startSeconds * 1e3 / rounds;
    state.counters["plain_quit_ms"] = plain.quitSeconds * 1e3 / rounds;
    state.counters["cpu_ms"] = total.cpuSeconds * 1e3 / rounds;
    state.counters["plain_cpu_ms"] = plain.cpuSeconds * 1e3 / rounds;
    state.counters["start_ratio"] = total.startSeconds / plain.startSeconds;
    state.counters["quit_ratio"] = total.quitSeconds / plain.quitSeconds;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_StartToMainWindow/offscreen", startToMainWindow,
                                 std::string("offscreen"))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        benchmark::RegisterBenchmark("BM_StartToMainWindow/xcb", startToMainWindow,
                                     std::string("xcb"))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
