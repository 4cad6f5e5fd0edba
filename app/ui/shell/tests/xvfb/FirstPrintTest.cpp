// A new user's first printer, on one machine: the program from a fresh
// home beside the printer emulator's roll printer and snmpd answering for
// it, as `scripts/run --emulator` starts them (the emulator program with
// --snmp and --pages, and the same variables). Pointer and keys only: the
// privacy policy answered, "Add a printer now?" confirmed, a search (the
// automatic one, or by the address 127.0.0.1), the printer's check box
// clicked, Add, the registration's status window; the printer is then the
// program's (its printer file names it, no question at the next start) and
// stays after a restart.
#include "XvfbProgramFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The emulator program as scripts/run --emulator starts it: the roll
// printer and its snmpd, ended when its standard input closes.
class EmulatorProgram {
public:
    bool start(const fs::path& runtime, const fs::path& pages, const fs::path& errors) {
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string program =
            std::string(MQT_BUILD_DIR) + "/standins/printer-emulator/printer-emulator";
        std::vector<std::string> arguments = {program,  "--profile", "lx-q4",
                                              "--snmp", "--pages",   pages.string()};
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("XDG_RUNTIME_DIR=", 0) != 0) {
                variables.emplace_back(*entry);
            }
        }
        variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        const bool spawned =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
        return spawned && readReady();
    }
    ~EmulatorProgram() {
        if (in_ >= 0) {
            close(in_);
        }
        if (out_ >= 0) {
            close(out_);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    unsigned printerPort = 0;
    unsigned snmpPort = 0;

private:
    // "ready <port> snmp <port>"
    bool readReady() {
        std::string line;
        while (line.find('\n') == std::string::npos) {
            pollfd wait{out_, POLLIN, 0};
            char buffer[128];
            if (poll(&wait, 1, 60000) <= 0) {
                return false;
            }
            const ssize_t read = ::read(out_, buffer, sizeof buffer);
            if (read <= 0) {
                return false;
            }
            line.append(buffer, static_cast<size_t>(read));
        }
        std::stringstream words(line);
        std::string ready;
        std::string snmp;
        words >> ready >> printerPort >> snmp >> snmpPort;
        return ready == "ready" && snmp == "snmp" && printerPort > 0 && snmpPort > 0;
    }
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

class FirstPrintTest : public qmk::testing::XvfbProgramFixture {
protected:
    using ScreenRect = qmk::testing::ScreenRect;
    void SetUp() override {
        XvfbProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        if (!onPath("snmpd") && !fs::exists("/usr/sbin/snmpd")) {
            GTEST_SKIP() << "snmpd is not installed (scripts/setup installs it)";
        }
        pages_ = home_ / "cache" / "marquetta" / "printed-pages";
        qmk::base::makeFolders(pages_.string(), 0700);
        ASSERT_TRUE(printer_.start(home_ / "run", pages_, home_ / "emulator.err"))
            << qmk::testing::readWholeFile(home_ / "emulator.err");
    }
    static bool onPath(const char* tool) { return qmk::testing::onPath(tool); }

    // The program with the variables scripts/run --emulator gives it.
    std::unique_ptr<qmk::testing::HomeProcess> start(const std::string& name) {
        const std::string snmp = std::to_string(printer_.snmpPort);
        return startProgram(name, {{"MQT_PRINTER_PORT", std::to_string(printer_.printerPort)},
                                   {"MQT_SNMP_PORT", snmp},
                                   {"MQT_SNMP_TARGETS", "127.0.0.1:" + snmp}});
    }
    std::optional<std::string> only(const std::string& title) {
        const auto found = windowsNamed(title);
        return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
    }
    bool waitWindow(const std::string& title, std::chrono::seconds timeout = 60s) {
        return waitUntil([&] { return only(title).has_value(); }, timeout);
    }
    bool waitGone(const std::string& title, std::chrono::seconds timeout = 60s) {
        return waitUntil([&] { return windowsNamed(title).empty(); }, timeout);
    }
    // A point of a window, from its top left corner.
    bool clickIn(const std::string& title, long x, long y) {
        const auto window = only(title);
        const auto place = window ? geometry(*window) : std::nullopt;
        return place && click(place->x + x, place->y + y);
    }
    // The first steps question's No: the question is the program's
    // smallest window, placed over the main window.
    bool clickGuideNo() {
        std::optional<ScreenRect> question;
        for (const std::string& window : windows()) {
            const auto place = geometry(window);
            if (place &&
                (!question || place->width * place->height < question->width * question->height)) {
                question = place;
            }
        }
        return question && click(question->x + kGuideNoX, question->y + kGuideNoY);
    }
    fs::path printerFile() const { return home_ / "data" / "marquetta"; }
    std::string savedPrinters() {
        std::string all;
        for (const auto& entry : fs::recursive_directory_iterator(home_ / "data")) {
            if (entry.is_regular_file()) {
                all += qmk::testing::readWholeFile(entry.path());
            }
        }
        return all;
    }
    void shot(const std::string& name) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        grab(screenshots() /
                 ("FirstPrint-" + std::string(info->name()).substr(0, 12) + "-" + name + ".png"),
             {});
    }

    // From the fresh home to the printer registered, the search started by
    // `search`.
    void registerThePrinter(const std::function<void()>& search) {
        const auto program = start("first");
        ASSERT_TRUE(waitShown(*program)) << program->errors();
        ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
            << "no privacy policy window";
        ASSERT_TRUE(keys({"Return"}));
        // The first steps guide: No (Yes would open a web browser).
        ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
            << "no first steps question";
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s));
        windowsBefore_ = windows();
        ASSERT_TRUE(clickGuideNo());
        // "No printer is registered. Add a printer now?": OK is its default.
        ASSERT_TRUE(
            waitUntil([&] { return visibleWindows() == 2 && windows() != windowsBefore_; }, 30s))
            << "no question to add a printer";
        shot("add-printer-question");
        std::optional<ScreenRect> question;
        for (const std::string& window : windows()) {
            if (std::find(windowsBefore_.begin(), windowsBefore_.end(), window) ==
                windowsBefore_.end()) {
                question = geometry(window);
            }
        }
        ASSERT_TRUE(question);
        ASSERT_TRUE(click(question->x + kQuestionOkX, question->y + kQuestionOkY));
        ASSERT_TRUE(waitWindow("^Add Printer$")) << "no Add Printer dialog";
        search();
        // The first row's check box, then Add, until the search has listed
        // the printer and ended (Add is offered only then): the printer's
        // registration status window shows.
        bool added = false;
        for (int attempt = 0; attempt < 30 && !added; ++attempt) {
            ASSERT_TRUE(clickIn("^Add Printer$", kBoxX, kFirstRowY));
            if (attempt == 0) {
                shot("marked");
            }
            ASSERT_TRUE(clickIn("^Add Printer$", kAddX, kAddY));
            added = waitUntil(
                [&] {
                    sawStatus_ = sawStatus_ || only("^Printer Status$").has_value();
                    return sawStatus_ || windowsNamed("^Add Printer$").empty();
                },
                1s);
        }
        ASSERT_TRUE(added) << "the printer was not added";
        ASSERT_TRUE(waitUntil(
            [&] {
                sawStatus_ = sawStatus_ || only("^Printer Status$").has_value();
                return windowsNamed("^Add Printer$").empty();
            },
            60s));
        EXPECT_TRUE(sawStatus_) << "no registration status window";
        ASSERT_TRUE(waitGone("^Printer Status$", 120s));
        shot("registered");
        ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
        EXPECT_NE(savedPrinters().find("LX-Q4"), std::string::npos) << "no printer saved";
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(program->waitExit(60s), 0) << program->errors();

        // The next start asks nothing: the printer is still there.
        const auto next = start("next");
        ASSERT_TRUE(waitShown(*next)) << next->errors();
        // The first steps question again (it is asked until told not to),
        // then nothing more: no question for a printer.
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s));
        ASSERT_TRUE(clickGuideNo());
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
        EXPECT_FALSE(waitUntil([&] { return visibleWindows() >= 2; }, 10s))
            << "asked again for a printer";
        shot("restarted");
        EXPECT_NE(savedPrinters().find("LX-Q4"), std::string::npos);
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
    }

    // Places in the Add Printer dialog (480 × 320, the style's metrics), and
    // the first steps question's No (from the question's top left).
    static constexpr long kSearchX = 244;
    static constexpr long kSearchY = 21;
    static constexpr long kTypesX = 75;
    static constexpr long kBoxX = 22;
    static constexpr long kFirstRowY = 46;
    static constexpr long kAddX = 429;
    static constexpr long kAddY = 297;
    static constexpr long kQuestionOkX = 196;
    static constexpr long kQuestionOkY = 60;
    static constexpr long kGuideNoX = 204;
    static constexpr long kGuideNoY = 81;
    std::vector<std::string> windowsBefore_;
    bool sawStatus_ = false;

    fs::path pages_;
    EmulatorProgram printer_;
};

TEST_F(FirstPrintTest, AutomaticSearchFindsTheEmulatorsPrinterWhichIsMarkedAndAdded) {
    registerThePrinter([&] { ASSERT_TRUE(clickIn("^Add Printer$", kSearchX, kSearchY)); });
}

TEST_F(FirstPrintTest, SearchByAddressFindsThePrinterAt127001) {
    registerThePrinter([&] {
        // The search type pop-up's third entry opens the address dialog.
        ASSERT_TRUE(clickIn("^Add Printer$", kTypesX, kSearchY));
        ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
        ASSERT_TRUE(waitWindow("^Printer Address$", 30s));
        shot("address");
        // Each part of the address: its field clicked, its text replaced.
        const std::pair<long, const char*> parts[] = {
            {73, "127"}, {204, "0"}, {335, "0"}, {465, "1"}};
        for (const auto& [x, part] : parts) {
            ASSERT_TRUE(clickIn("^Printer Address$", x, 48));
            ASSERT_TRUE(keys({"ctrl+a"}));
            ASSERT_TRUE(type(part));
        }
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(clickIn("^Printer Address$", 488, 130));
        ASSERT_TRUE(waitGone("^Printer Address$", 30s));
        // Search asks for the address again, the one typed filled in.
        ASSERT_TRUE(clickIn("^Add Printer$", kSearchX, kSearchY));
        ASSERT_TRUE(waitWindow("^Printer Address$", 30s));
        shot("address-again");
        ASSERT_TRUE(clickIn("^Printer Address$", 488, 130));
        ASSERT_TRUE(waitGone("^Printer Address$", 30s));
    });
}

} // namespace
