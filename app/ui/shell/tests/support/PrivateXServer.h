// A private X server for the tests that show the program in a real X
// window, and the display tools they drive it with (xdotool, the screen
// grab). Xvfb picks a free display and tells its number through a pipe; it
// listens on no TCP port.
#pragma once

#include "TellingChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace qmk::testing {

// Runs a tool on the display and waits for it; its standard output.
inline std::optional<std::string> runTool(const std::vector<std::string>& arguments,
                                          const std::string& display) {
    int out[2];
    if (::pipe(out) != 0) {
        return std::nullopt;
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string(*entry).rfind("DISPLAY=", 0) != 0 &&
            std::string(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while (spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

inline bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() &&
            ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// A private X server: it tells its display number through a pipe.
class PrivateXServer {
public:
    bool start() {
        const auto number = server_.start([](int told) {
            return std::vector<std::string>{"Xvfb", "-displayfd",  std::to_string(told), "-screen",
                                            "0",    "1400x900x24", "-nolisten",          "tcp"};
        });
        if (!number) {
            return false;
        }
        display_ = ":" + *number;
        return true;
    }
    void stop() { server_.stop(); }
    const std::string& display() const { return display_; }

private:
    TellingChild server_;
    std::string display_;
};

// Gives the input focus to the program's smallest titled window on the
// display (the dialog in front) or, with `largest`, to its largest (the main
// window). Without a window manager nothing else gives the focus. A
// completer's or a menu's pop-up has no title and is passed over.
inline bool focusProgramWindowOnce(const std::string& display, bool largest) {
    const auto found =
        runTool({"xdotool", "search", "--onlyvisible", "--class", "QZMQTAPP"}, display);
    std::stringstream ids(found.value_or(""));
    std::string chosen;
    long chosenArea = largest ? -1 : std::numeric_limits<long>::max();
    for (std::string id; ids >> id;) {
        const auto name = runTool({"xdotool", "getwindowname", id}, display);
        if (!name || name->size() <= 1 || name->rfind("QZMQTAPP", 0) == 0) {
            continue;
        }
        const auto geometry = runTool({"xdotool", "getwindowgeometry", "--shell", id}, display);
        long width = 0;
        long height = 0;
        std::stringstream lines(geometry.value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) {
                width = std::stol(line.substr(6));
            } else if (line.rfind("HEIGHT=", 0) == 0) {
                height = std::stol(line.substr(7));
            }
        }
        const long area = width * height;
        if (area > 100 && (largest ? area > chosenArea : area < chosenArea)) {
            chosen = id;
            chosenArea = area;
        }
    }
    return !chosen.empty() && runTool({"xdotool", "windowfocus", "--sync", chosen}, display);
}

// The same, tried again when it fails: a window that closes while xdotool
// lists the windows' tree makes that listing fail (BadWindow), as a dialog
// just dismissed does; the next listing no longer meets the window.
inline bool focusProgramWindow(const std::string& display, bool largest) {
    constexpr int kListings = 5;
    for (int listing = 0; listing < kListings; ++listing) {
        if (focusProgramWindowOnce(display, largest)) {
            return true;
        }
    }
    return false;
}

} // namespace qmk::testing
