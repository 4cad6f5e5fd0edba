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

#include <algorithm>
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

// The window's child of the root window that holds it: the window itself
// without a window manager, its frame under one. None when it is gone.
inline std::optional<unsigned long> rootChildOf(const std::string& display, unsigned long window) {
    for (int level = 0; level < 8; ++level) {
        const auto info =
            runTool({"xwininfo", "-children", "-id", std::to_string(window)}, display);
        if (!info) {
            return std::nullopt;
        }
        std::optional<unsigned long> root;
        std::optional<unsigned long> parent;
        std::stringstream lines(*info);
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find("0x");
            if (at == std::string::npos) {
                continue;
            }
            if (line.find("Root window id:") != std::string::npos) {
                root = std::stoul(line.substr(at), nullptr, 16);
            } else if (line.find("Parent window id:") != std::string::npos) {
                parent = std::stoul(line.substr(at), nullptr, 16);
            }
        }
        if (!root || !parent) {
            return std::nullopt;
        }
        if (*parent == *root) {
            return window;
        }
        window = *parent;
    }
    return std::nullopt;
}

// The root window's children from the bottom of the stack to its top.
inline std::vector<unsigned long> rootStacking(const std::string& display) {
    std::vector<unsigned long> order;
    std::stringstream lines(runTool({"xwininfo", "-root", "-children"}, display).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("0x");
        if (at != std::string::npos && line.find("children") == std::string::npos) {
            order.push_back(std::stoul(line.substr(at), nullptr, 16));
        }
    }
    // xwininfo lists the top first.
    return {order.rbegin(), order.rend()};
}

// Gives the input focus to the program's window in front or, with
// `largest`, to its largest window (the main window). The window in front
// is its topmost modal window (a dialog; a message box over a file dialog),
// else its smallest titled window. A pop-up (a completer's list, a menu,
// a tool tip) takes no focus: one with no title, or one the window manager
// is told to leave alone (override-redirect), is passed over. Without a
// window manager nothing else gives the focus.
inline bool focusProgramWindowOnce(const std::string& display, bool largest) {
    const auto found =
        runTool({"xdotool", "search", "--onlyvisible", "--class", "QZMQTAPP"}, display);
    std::stringstream ids(found.value_or(""));
    std::string chosen;
    long chosenArea = largest ? -1 : std::numeric_limits<long>::max();
    std::vector<std::string> modal;
    for (std::string id; ids >> id;) {
        const auto name = runTool({"xdotool", "getwindowname", id}, display);
        if (!name || name->size() <= 1 || name->rfind("QZMQTAPP", 0) == 0) {
            continue;
        }
        if (!largest) {
            const auto info = runTool({"xwininfo", "-id", id}, display);
            if (!info || info->find("Override Redirect State: yes") != std::string::npos) {
                continue;
            }
            const auto state = runTool({"xprop", "-id", id, "_NET_WM_STATE"}, display);
            if (state && state->find("_NET_WM_STATE_MODAL") != std::string::npos) {
                modal.push_back(id);
            }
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
    if (!modal.empty()) {
        const auto order = rootStacking(display);
        long highest = -1;
        for (const std::string& id : modal) {
            const auto child = rootChildOf(display, std::stoul(id));
            const auto at = child ? std::find(order.begin(), order.end(), *child) : order.end();
            if (at != order.end() && at - order.begin() > highest) {
                highest = at - order.begin();
                chosen = id;
            }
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
