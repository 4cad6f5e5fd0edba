// The program in a real X window, as scripts/run starts it: a private Xvfb,
// the program's own resources from its path (none of the test folders'
// variables; only the network plug-in's printer port), the emulator's roll
// printer on loopback and a home of private XDG folders. The fixture drives
// the program with the pointer and the keyboard only (xdotool) and reads the
// screen back through the screen grab; it never calls into the program.
#pragma once

#include "HomeProcess.h"
#include "PrivateSessionBus.h"
#include "PrivateXServer.h"
#include "qmk/base/PrivateFolders.h"

#include "printeremu/PageFiles.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qmk::testing {

// A top-level window's place on the screen.
struct ScreenRect {
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;
    long centerX() const { return x + width / 2; }
    long centerY() const { return y + height / 2; }
    bool operator==(const ScreenRect&) const = default;
};

// A control as a screen reader finds it: the title of its window, its role
// ("push button", "combo box", "text", "check box", "page tab", "menu item",
// ...), its name, its place on the screen, its states ("enabled",
// "focused", "checked", "selected") and the label it is labelled by (a
// pop-up's title: its name is its current choice).
struct AccessibleControl {
    std::string window;
    std::string role;
    std::string name;
    ScreenRect rect;
    std::string states;
    std::string label;
    // Where its window is.
    ScreenRect windowRect;
    // The whole of it, shown or not: wider than `rect` where a box around
    // it cuts it.
    ScreenRect extents;
    bool operator==(const AccessibleControl&) const = default;
    bool is(const std::string& state) const {
        std::stringstream words(states);
        for (std::string word; std::getline(words, word, ',');) {
            if (word == state) {
                return true;
            }
        }
        return false;
    }
};

class XvfbProgramFixture : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;

    // Skips the test where the display tools are missing, makes the home
    // (`<XDG_CACHE_HOME>/xvfb-program/<test>`), starts the emulator and the
    // X server and points the environment's XDG folders at the home.
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "dbus-daemon"}) {
            if (!onPath(tool)) {
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
            }
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "xvfb-program" /
                (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(home_);
        // The session bus's folder: the run folder of the tests' own home, a
        // short path (a socket's path is short).
        const char* run = std::getenv("XDG_RUNTIME_DIR");
        busFolder_ = std::filesystem::path(run ? run : std::getenv("XDG_CACHE_HOME")) /
                     ("bus-" + std::to_string(::getpid()));
        std::filesystem::remove_all(busFolder_);
        base::makeFolders(busFolder_.string(), 0700);
        for (const char* name : {"", "run", "cache", "config", "data", "photos"}) {
            base::makeFolders((home_ / name).string(), 0700);
        }
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1), 0);
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home_ / "run").c_str(), 1);
        // The program's accessibility bridge and the screen reader's tool
        // meet over the test's own session bus.
        ASSERT_TRUE(bus_.start(busFolder_)) << "dbus-daemon did not start in " << busFolder_;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
        ::unsetenv("AT_SPI_BUS_ADDRESS");
        ASSERT_TRUE(server_.start()) << "Xvfb did not start";
    }
    void TearDown() override {
        server_.stop();
        bus_.stop();
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        removeFolder(busFolder_);
        emulator_.reset();
        ::unsetenv("MQT_PRINTER_PORT");
        removeFolder(home_);
    }
    // The bus's own helpers (the accessibility bus launcher) may still be
    // taking their sockets away as they end: a file gone while the folder is
    // removed is removed already, so the removal goes through the folder
    // again; any other error ends the test with its reason.
    static void removeFolder(const std::filesystem::path& folder) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            if (!error || !std::filesystem::exists(folder)) {
                return;
            }
            if (error != std::errc::no_such_file_or_directory &&
                error != std::errc::directory_not_empty) {
                break;
            }
        }
        std::filesystem::remove_all(folder);
    }

    // The program as scripts/run starts it, on the private display; `extra`
    // adds or clears variables, `arguments` are its command line's (a host's
    // hand-off).
    std::unique_ptr<HomeProcess> startProgram(const std::string& name,
                                              std::map<std::string, std::string> extra = {},
                                              std::vector<std::string> arguments = {}) {
        auto program = std::make_unique<HomeProcess>(MQT_APPLICATION_PROGRAM, home_, name);
        program->setArguments(std::move(arguments));
        std::map<std::string, std::string> changes = {
            {"DISPLAY", server_.display()},
            {"QT_QPA_PLATFORM", ""},
            {"WAYLAND_DISPLAY", ""},
            // Its widgets shown to assistive technology from the start, as
            // when a screen reader runs.
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("MQT_", 0) == 0 && variable.rfind("MQT_PRINTER_PORT=", 0) != 0) {
                changes[variable.substr(0, variable.find('='))] = "";
            }
        }
        for (auto& [key, value] : extra) {
            changes[key] = value;
        }
        EXPECT_TRUE(program->start(changes));
        return program;
    }
    // The program started in a fresh home and its privacy policy answered
    // (OK is its default button): the main window alone on the screen.
    std::unique_ptr<HomeProcess> startAnswered(const std::string& name,
                                               std::map<std::string, std::string> extra = {},
                                               std::vector<std::string> arguments = {}) {
        auto program = startProgram(name, std::move(extra), std::move(arguments));
        EXPECT_TRUE(waitShown(*program)) << program->errors();
        EXPECT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, std::chrono::seconds(30)))
            << "no privacy policy window";
        EXPECT_TRUE(keys({"Return"}));
        EXPECT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, std::chrono::seconds(30)));
        return program;
    }
    static bool waitShown(HomeProcess& program) {
        return program.waitOutput(
            [](const std::string& out) {
                return out.find("QZMQTAPP: main window shown") != std::string::npos;
            },
            std::chrono::seconds(120));
    }
    static bool waitUntil(const std::function<bool()>& done, std::chrono::seconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

    // Waits until `find` finds the same thing in two looks in a row: what
    // the screen shows has stopped changing (a list filling, a panel
    // scrolling). Returns it, none when the time ran out first.
    template <class T>
    static std::optional<T> waitUntilSettled(const std::function<std::optional<T>()>& find,
                                             std::chrono::seconds timeout) {
        std::optional<T> seen;
        const bool settled = waitUntil(
            [&] {
                const auto now = find();
                const bool same = now && seen && *now == *seen;
                seen = now;
                return same;
            },
            timeout);
        return settled ? seen : std::nullopt;
    }

    std::optional<std::string> tool(const std::vector<std::string>& arguments) {
        return runTool(arguments, server_.display());
    }
    // The program's visible top-level window ids.
    std::vector<std::string> windows() {
        std::stringstream ids(
            tool({"xdotool", "search", "--onlyvisible", "--class", "QZMQTAPP"}).value_or(""));
        std::vector<std::string> found;
        for (std::string id; ids >> id;) {
            found.push_back(id);
        }
        return found;
    }
    size_t visibleWindows() { return windows().size(); }
    // A click that opens a window of the program (a pop-up's list, a menu):
    // true once a window that was not there before it shows. Told by its id,
    // not by a count: a window of the start closing as the menu opens leaves
    // the count where it was.
    bool clickOpening(long x, long y) {
        const std::vector<std::string> before = windows();
        return click(x, y) && newWindowSince(before).has_value();
    }
    // The visible top-level windows whose title matches the expression.
    std::vector<std::string> windowsNamed(const std::string& pattern) {
        std::stringstream ids(
            tool({"xdotool", "search", "--onlyvisible", "--name", pattern}).value_or(""));
        std::vector<std::string> found;
        for (std::string id; ids >> id;) {
            found.push_back(id);
        }
        return found;
    }
    size_t applicationWindows() { return windowsNamed("^Marquetta$").size(); }
    // The one visible window whose title matches the expression; none while
    // there is no such window or more than one.
    std::optional<std::string> only(const std::string& title) {
        const auto found = windowsNamed(title);
        return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
    }
    // Waits for the one window of that title to show (a dialog opening); a
    // loaded machine may take long to open one. False when the time ran out
    // first.
    bool waitWindow(const std::string& title,
                    std::chrono::seconds timeout = std::chrono::seconds(60)) {
        return waitUntil([&] { return only(title).has_value(); }, timeout);
    }
    // Waits until no window of that title is in sight (a dialog closed).
    bool waitGone(const std::string& title,
                  std::chrono::seconds timeout = std::chrono::seconds(60)) {
        return waitUntil([&] { return windowsNamed(title).empty(); }, timeout);
    }
    // The root window's children from the bottom of the stack to its top.
    std::vector<unsigned long> stacking() { return rootStacking(server_.display()); }
    // Whether the first window lies above the second one.
    bool above(const std::string& upper, const std::string& lower) {
        const auto order = stacking();
        const auto up = std::find(order.begin(), order.end(), std::stoul(upper));
        const auto down = std::find(order.begin(), order.end(), std::stoul(lower));
        return up != order.end() && down != order.end() && up > down;
    }
    std::optional<ScreenRect> geometry(const std::string& window) {
        const auto shell = tool({"xdotool", "getwindowgeometry", "--shell", window});
        if (!shell) {
            return std::nullopt;
        }
        ScreenRect rect;
        std::stringstream lines(*shell);
        for (std::string line; std::getline(lines, line);) {
            const auto value = [&](const char* key) {
                return std::stol(line.substr(std::string(key).size()));
            };
            if (line.rfind("X=", 0) == 0) {
                rect.x = value("X=");
            } else if (line.rfind("Y=", 0) == 0) {
                rect.y = value("Y=");
            } else if (line.rfind("WIDTH=", 0) == 0) {
                rect.width = value("WIDTH=");
            } else if (line.rfind("HEIGHT=", 0) == 0) {
                rect.height = value("HEIGHT=");
            }
        }
        return rect;
    }

    // Without a window manager nothing gives the focus: the keys go to the
    // program's window in front (its topmost modal dialog, else its
    // smallest visible window) or, with `main`, to its largest (the main
    // window).
    bool focus(bool main) { return focusProgramWindow(server_.display(), main); }
    bool keys(const std::vector<std::string>& keys, bool main = false) {
        return focus(main) && keysToFocus(keys);
    }
    // The keys to the window that has the focus, which is not given again:
    // nothing takes it from the window a `keys` gave it to, so a run of
    // presses in one window (Tab through a dialog's controls) gives it with
    // its first press only.
    bool keysToFocus(const std::vector<std::string>& keys) {
        std::vector<std::string> arguments = {"xdotool", "key", "--delay", "60"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        return tool(arguments).has_value();
    }
    // The X server queues the keys in order, so a short pause between them
    // is enough however busy the program is.
    bool type(const std::string& text) {
        return focus(false) && tool({"xdotool", "type", "--delay", "8", text}).has_value();
    }
    // Return in a file dialog whose name field holds a typed name, until
    // `done`. The dialog takes Return once it has read the typed name's
    // folder, which a loaded machine may take a while to do: Return again
    // every two seconds.
    bool returnUntil(const std::function<bool()>& done) {
        auto next = std::chrono::steady_clock::now();
        return waitUntil(
            [&] {
                if (done()) {
                    return true;
                }
                if (std::chrono::steady_clock::now() >= next) {
                    keys({"Return"});
                    next = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                }
                return false;
            },
            std::chrono::seconds(30));
    }
    // Return in a file dialog whose name field holds a typed file, until
    // the dialog has closed and `before` windows are left.
    bool acceptTypedFile(size_t before) {
        return returnUntil([&] { return visibleWindows() == before; });
    }
    // Opens files as a photographer does by the keys: Ctrl+O, the names
    // typed into the file dialog (each quoted for several), Return; true
    // once the dialog has opened and closed again.
    bool openTyped(const std::string& names) {
        const size_t before = visibleWindows();
        return keys({"ctrl+o"}, true) &&
               waitUntil([&] { return visibleWindows() > before; }, std::chrono::seconds(30)) &&
               type(names) && acceptTypedFile(before);
    }
    // The pointer's place on the screen.
    std::optional<std::pair<long, long>> pointer() {
        const auto shell = tool({"xdotool", "getmouselocation", "--shell"});
        if (!shell) {
            return std::nullopt;
        }
        std::optional<long> x;
        std::optional<long> y;
        std::stringstream lines(*shell);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("X=", 0) == 0) {
                x = std::stol(line.substr(2));
            } else if (line.rfind("Y=", 0) == 0) {
                y = std::stol(line.substr(2));
            }
        }
        if (!x || !y) {
            return std::nullopt;
        }
        return std::make_pair(*x, *y);
    }
    // Real pointer events at screen coordinates. `mousemove --sync` waits
    // for the pointer to leave where it is, so a move to the place it is
    // already at would wait out xdotool's own limit: such a move is none.
    bool moveTo(long x, long y) {
        if (pointer() == std::make_pair(x, y)) {
            return true;
        }
        return tool({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)})
            .has_value();
    }
    bool click(long x, long y, int button = 1) {
        return moveTo(x, y) && tool({"xdotool", "click", std::to_string(button)}).has_value();
    }
    // The scroll area under the point turned by so many wheel clicks down
    // (or up), one run of clicks by one xdotool: the X server queues them in
    // order, each a wheel event of its own.
    bool wheelDown(long x, long y, int turns) { return wheel(x, y, turns, "5"); }
    bool wheelUp(long x, long y, int turns) { return wheel(x, y, turns, "4"); }
    bool wheel(long x, long y, int turns, const std::string& button) {
        if (!moveTo(x, y)) {
            return false;
        }
        return turns <= 0 || tool({"xdotool", "click", "--repeat", std::to_string(turns), "--delay",
                                   "20", button})
                                 .has_value();
    }
    bool doubleClick(long x, long y) {
        return moveTo(x, y) &&
               tool({"xdotool", "click", "--repeat", "2", "--delay", "80", "1"}).has_value();
    }
    // Presses at one point, moves in `steps` steps to the other, releases.
    bool drag(long fromX, long fromY, long toX, long toY, int steps = 10) {
        if (!moveTo(fromX, fromY) || !tool({"xdotool", "mousedown", "1"})) {
            return false;
        }
        for (int i = 1; i <= steps; ++i) {
            if (!moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps)) {
                tool({"xdotool", "mouseup", "1"});
                return false;
            }
        }
        return tool({"xdotool", "mouseup", "1"}).has_value();
    }

    // Every shown object of the program's windows as a screen reader reads
    // them over the accessibility bus, in the tree's order; only those of the
    // windows of that title where one is named (a title, or an expression
    // when it starts with ^), the others left unread.
    std::vector<AccessibleControl> accessibleTree(const std::string& window = {}) {
        std::vector<AccessibleControl> found;
        std::vector<std::string> arguments = {MQT_ACCESSIBILITY_TREE};
        if (!window.empty()) {
            arguments.insert(arguments.end(), {"--window", window});
        }
        std::stringstream lines(tool(arguments).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::stringstream parts(line);
            for (std::string field; std::getline(parts, field, '\t');) {
                fields.push_back(field);
            }
            if (fields.size() < 4) {
                continue;
            }
            AccessibleControl control{fields[0], fields[1], fields[2], {}, {}, {}, {}, {}};
            std::stringstream extents(fields[3]);
            extents >> control.rect.x >> control.rect.y >> control.rect.width >>
                control.rect.height;
            control.states = fields.size() > 4 ? fields[4] : std::string();
            control.label = fields.size() > 5 ? fields[5] : std::string();
            std::stringstream frame(fields.size() > 6 ? fields[6] : std::string());
            frame >> control.windowRect.x >> control.windowRect.y >> control.windowRect.width >>
                control.windowRect.height;
            std::stringstream whole(fields.size() > 7 ? fields[7] : std::string());
            whole >> control.extents.x >> control.extents.y >> control.extents.width >>
                control.extents.height;
            found.push_back(std::move(control));
        }
        return found;
    }
    // The controls of the role (any, where none is named) and name or label
    // in sight (in the window of that title, where one is named: a title, or
    // an expression when it starts with ^), in the tree's order.
    std::vector<AccessibleControl> controls(const std::string& role, const std::string& name,
                                            const std::string& window = {}) {
        std::vector<AccessibleControl> found;
        const bool pattern = !window.empty() && window.front() == '^';
        const std::regex title(pattern ? window : std::string("."));
        for (AccessibleControl& control : accessibleTree(window)) {
            const bool inWindow =
                window.empty() ||
                (pattern ? std::regex_search(control.window, title) : control.window == window);
            if ((role.empty() || control.role == role) &&
                (control.name == name || control.label == name) && inWindow &&
                control.rect.width > 0 && control.rect.height > 0) {
                found.push_back(std::move(control));
            }
        }
        return found;
    }
    // Waits for a control of the role and name to come in sight (the one of
    // that place among them, in the tree's order); none when the time ran
    // out first.
    std::optional<AccessibleControl>
    waitControl(const std::string& role, const std::string& name, const std::string& window = {},
                size_t place = 0, std::chrono::seconds timeout = std::chrono::seconds(30)) {
        std::optional<AccessibleControl> seen;
        waitUntil(
            [&] {
                auto found = controls(role, name, window);
                if (found.size() > place) {
                    seen = std::move(found[place]);
                }
                return seen.has_value();
            },
            timeout);
        if (!seen) {
            // What there is of the role, to tell a renamed control from one
            // not shown.
            std::string present;
            for (const AccessibleControl& control : accessibleTree()) {
                if (control.role == role) {
                    present += "\n  " + control.window + ": \"" + control.name + "\" (" +
                               control.label + ") " + std::to_string(control.rect.width) + "x" +
                               std::to_string(control.rect.height);
                }
            }
            ADD_FAILURE() << "no " << role << " \"" << name << "\" in sight"
                          << (window.empty() ? std::string() : " in " + window)
                          << "; of that role:" << present;
        }
        return seen;
    }
    // A click at the middle of the control of the role and name, once in
    // sight.
    bool clickControl(const std::string& role, const std::string& name,
                      const std::string& window = {}, size_t place = 0) {
        const auto control = waitControl(role, name, window, place);
        return control && click(control->rect.centerX(), control->rect.centerY());
    }
    // The pointer over the control of the role and name (any role where
    // none is named), at its middle across and so many pixels below its top
    // edge, once in sight: over a view near its top, clear of what its
    // middle shows.
    bool hoverNearTop(const std::string& role, const std::string& name, const std::string& window,
                      long below) {
        const auto control = waitControl(role, name, window);
        return control && moveTo(control->rect.centerX(), control->rect.y + below);
    }
    // The layout area's length field of that row (Left, Top, Width and
    // Height; the margins in their place): the fields that name their range.
    std::optional<AccessibleControl> lengthField(size_t row) {
        std::optional<AccessibleControl> field;
        waitUntil(
            [&] {
                std::vector<AccessibleControl> fields;
                for (auto& control : accessibleTree("Marquetta")) {
                    if (control.role == "text" && control.window == "Marquetta" &&
                        control.rect.width > 0 && control.name.find(" to ") != std::string::npos) {
                        fields.push_back(std::move(control));
                    }
                }
                if (fields.size() > row) {
                    field = fields[row];
                }
                return field.has_value();
            },
            std::chrono::seconds(30));
        if (!field) {
            ADD_FAILURE() << "no length field of row " << row;
        }
        return field;
    }
    // The text of the length field of that row, as a user copies it.
    std::string copyLength(size_t row) {
        const auto field = lengthField(row);
        return field ? copyField(field->rect.centerX(), field->rect.centerY()) : std::string();
    }
    bool clickLength(size_t row) {
        const auto field = lengthField(row);
        return field && click(field->rect.centerX(), field->rect.centerY());
    }
    // The main window's preview less the info line at its foot (the page
    // as drawn), and the strip of thumbnails; empty when not in sight.
    ScreenRect pagePart() {
        auto area = placeOf("Preview", "^Marquetta$").value_or(ScreenRect{});
        const auto line = infoLine();
        area.height = line ? std::max(0L, line->y - area.y) : 0;
        return area;
    }
    // The info line at the preview's foot (the roll paper's width and the
    // paper's name), once in sight.
    std::optional<ScreenRect> infoLine() { return placeOf("Paper Information", "^Marquetta$"); }
    // The labels in sight that lie inside that part of the screen, in the
    // tree's order (the info line's).
    std::vector<AccessibleControl> labelsIn(const ScreenRect& area) {
        std::vector<AccessibleControl> found;
        for (AccessibleControl& control : accessibleTree()) {
            if (control.role == "label" && control.rect.width > 0 && control.rect.x >= area.x &&
                control.rect.y >= area.y &&
                control.rect.x + control.rect.width <= area.x + area.width &&
                control.rect.y + control.rect.height <= area.y + area.height) {
                found.push_back(std::move(control));
            }
        }
        return found;
    }
    ScreenRect stripPart() { return placeOf("Thumbnails", "^Marquetta$").value_or(ScreenRect{}); }
    // The entry so many rows below the current (selected) one of the open
    // pop-up's list clicked (above it for a negative count).
    bool clickEntryFromCurrent(int rowsDown) {
        std::optional<AccessibleControl> entry;
        waitUntil(
            [&] {
                std::vector<AccessibleControl> entries;
                for (auto& control : accessibleTree()) {
                    if (control.role == "list item" && control.rect.width > 0) {
                        entries.push_back(std::move(control));
                    }
                }
                const auto current =
                    std::find_if(entries.begin(), entries.end(),
                                 [](const auto& control) { return control.is("selected"); });
                const long at = (current - entries.begin()) + rowsDown;
                if (current != entries.end() && at >= 0 && at < static_cast<long>(entries.size())) {
                    entry = entries[static_cast<size_t>(at)];
                }
                return entry.has_value();
            },
            std::chrono::seconds(30));
        if (!entry) {
            ADD_FAILURE() << "no entry " << rowsDown << " rows from the open list's current";
        }
        return entry && click(entry->rect.centerX(), entry->rect.centerY());
    }
    // A thumbnail's plus button as a screen reader names it.
    static constexpr const char* kPlusButton = "Use Once More";
    // The strip's plus button under the thumbnail of that middle and foot:
    // the nearest below it.
    bool pressPlusUnder(long middleX, long foot) {
        std::optional<AccessibleControl> plus;
        const auto distance = [&](const AccessibleControl& button) {
            return std::abs(button.rect.centerX() - middleX) +
                   std::abs(button.rect.centerY() - foot);
        };
        for (const auto& each : controls("push button", kPlusButton, "^Marquetta$")) {
            if (each.rect.centerY() > foot && (!plus || distance(each) < distance(*plus))) {
                plus = each;
            }
        }
        if (!plus) {
            ADD_FAILURE() << "no plus button under the thumbnail";
        }
        return plus && click(plus->rect.centerX(), plus->rect.centerY());
    }
    // The X id of a window shown since `before` was listed, once there is
    // one (a question a choice asks); none when none came within 30 s.
    std::optional<std::string> newWindowSince(const std::vector<std::string>& before) {
        std::optional<std::string> shown;
        waitUntil(
            [&] {
                for (const std::string& window : windows()) {
                    if (std::find(before.begin(), before.end(), window) == before.end()) {
                        shown = window;
                    }
                }
                return shown.has_value();
            },
            std::chrono::seconds(30));
        return shown;
    }
    // The last button of the bottom row of the window (its X id) pressed,
    // once the window has stopped moving: the window manager may place a
    // message after it first shows, and a click where it was hits nothing.
    // The window's place is read again at each look, and the button taken
    // once the same button in the same window shows in two looks in a row.
    bool pressLastButton(const std::string& window) {
        const auto button = waitUntilSettled<AccessibleControl>(
            [&]() -> std::optional<AccessibleControl> {
                const auto at = geometry(window);
                return at ? lastButtonAmong(accessibleTree(), *at) : std::nullopt;
            },
            std::chrono::seconds(30));
        if (!button) {
            // Where the X server has the window, and where the buttons'
            // windows are by the accessibility tree.
            const auto at = geometry(window);
            std::string seen;
            for (const AccessibleControl& control : accessibleTree()) {
                if (control.role == "push button") {
                    seen += "\n  \"" + control.name + "\" at " + std::to_string(control.rect.x) +
                            "," + std::to_string(control.rect.y) + " in a window at " +
                            std::to_string(control.windowRect.x) + "," +
                            std::to_string(control.windowRect.y) + " " +
                            std::to_string(control.windowRect.width) + "x" +
                            std::to_string(control.windowRect.height);
                }
            }
            ADD_FAILURE() << "no button of window " << window << " stayed in one place; the window "
                          << (at ? std::to_string(at->x) + "," + std::to_string(at->y) + " " +
                                       std::to_string(at->width) + "x" + std::to_string(at->height)
                                 : std::string("gone"))
                          << "; the buttons:" << seen;
        }
        return button && click(button->rect.centerX(), button->rect.centerY());
    }
    // The controls of the role in sight in the window at that place, in the
    // tree's order (a list's rows, whatever they are named).
    std::vector<AccessibleControl> controlsOf(const std::string& role, const ScreenRect& window) {
        std::vector<AccessibleControl> found;
        for (AccessibleControl& control : accessibleTree()) {
            if (control.role == role && control.windowRect == window && control.rect.width > 0) {
                found.push_back(std::move(control));
            }
        }
        return found;
    }
    // A point of the main window's settings panel: right of its close bar,
    // half down the window (where the wheel turns the panel).
    std::optional<std::pair<long, long>> inSettingsPanel() {
        const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
        if (!bar) {
            return std::nullopt;
        }
        const long left = bar->rect.x + bar->rect.width;
        const long right = bar->windowRect.x + bar->windowRect.width;
        return std::make_pair(left + (right - left) / 2, bar->windowRect.centerY());
    }
    // Whether a control of the role and name or label is shown in the main
    // window, in sight or scrolled out of it in the settings panel.
    bool present(const std::string& role, const std::string& name) {
        for (const AccessibleControl& control : accessibleTree("^Marquetta$")) {
            if (control.role == role && (control.name == name || control.label == name)) {
                return true;
            }
        }
        return false;
    }
    // The settings panel turned by its wheel until the main window's control
    // of the role and name is in sight, its foot above the screen's row
    // `above` where one is given: the panel scrolls its areas, and a control
    // low in it starts out of sight. Turned up where the control lies above,
    // down where below, one click first and then as many as the distance
    // left needs at what one click moved it (each look reads the whole
    // tree); false when it is not shown or does not come there.
    bool turnPanelTo(const std::string& role, const std::string& name,
                     std::optional<long> above = std::nullopt) {
        const auto panel = inSettingsPanel();
        if (!panel || !waitUntil([&] { return present(role, name); }, std::chrono::seconds(30))) {
            return false;
        }
        std::optional<long> lastY;
        long perClick = 0;
        int clicked = 0;
        for (int turn = 0; turn < 60; ++turn) {
            std::optional<AccessibleControl> found;
            for (AccessibleControl& control : accessibleTree("^Marquetta$")) {
                if (control.role == role && (control.name == name || control.label == name)) {
                    found = std::move(control);
                    break;
                }
            }
            if (!found) {
                return false;
            }
            const bool inSight = found->rect.width > 0 && found->rect.height > 0;
            const long foot = found->extents.y + found->extents.height;
            if (inSight && (!above || foot < *above)) {
                return true;
            }
            if (lastY && clicked > 0 && found->extents.y != *lastY) {
                perClick = std::max(perClick, std::abs(found->extents.y - *lastY) / clicked);
            }
            lastY = found->extents.y;
            const bool up = !inSight && found->extents.y < panel->second;
            // The rows the control still has to move: its foot to the row
            // asked for (or the window's foot), or its head into the window.
            const long windowTop = found->windowRect.y;
            const long windowFoot = found->windowRect.y + found->windowRect.height;
            const long distance = up ? windowTop + found->extents.height - found->extents.y
                                     : foot - (above ? *above : windowFoot) + 1;
            clicked = perClick > 0 && distance > perClick
                          ? static_cast<int>(std::min<long>(20, distance / perClick))
                          : 1;
            if (!moveTo(panel->first, panel->second) ||
                !tool({"xdotool", "click", "--repeat", std::to_string(clicked), "--delay", "20",
                       up ? "4" : "5"})) {
                return false;
            }
        }
        return false;
    }
    // The part of the screen of the object of that name in sight (a view of
    // the window's, such as the preview), once in sight.
    std::optional<ScreenRect> placeOf(const std::string& name, const std::string& window = {}) {
        const auto found = waitControl({}, name, window);
        return found ? std::optional(found->rect) : std::nullopt;
    }
    // The last button of the bottom row of the controls (the rightmost of
    // the lowest), if any.
    static std::optional<AccessibleControl>
    lastButtonAmong(const std::vector<AccessibleControl>& tree, const ScreenRect& window) {
        std::optional<AccessibleControl> last;
        for (const AccessibleControl& control : tree) {
            if (control.role == "push button" && control.windowRect == window &&
                control.rect.width > 0 &&
                (!last || control.rect.centerY() > last->rect.centerY() + 4 ||
                 (std::abs(control.rect.centerY() - last->rect.centerY()) <= 4 &&
                  control.rect.centerX() > last->rect.centerX()))) {
                last = control;
            }
        }
        return last;
    }
    // The last button of the bottom row of the window at that place on the
    // screen (a message's OK), once it shows.
    std::optional<AccessibleControl> lastButtonOf(const ScreenRect& window) {
        std::optional<AccessibleControl> last;
        waitUntil([&] { return (last = lastButtonAmong(accessibleTree(), window)).has_value(); },
                  std::chrono::seconds(30));
        return last;
    }
    // The last button of the bottom row of the program's smallest window
    // (the question or message in front), once it shows beside another.
    std::optional<AccessibleControl> frontmostLastButton() {
        std::optional<AccessibleControl> last;
        waitUntil(
            [&] {
                const auto tree = accessibleTree();
                std::vector<ScreenRect> frames;
                for (const AccessibleControl& control : tree) {
                    if (control.windowRect.width > 0 &&
                        std::find(frames.begin(), frames.end(), control.windowRect) ==
                            frames.end()) {
                        frames.push_back(control.windowRect);
                    }
                }
                if (frames.size() < 2) {
                    return false;
                }
                const ScreenRect front = *std::min_element(
                    frames.begin(), frames.end(), [](const ScreenRect& a, const ScreenRect& b) {
                        return a.width * a.height < b.width * b.height;
                    });
                return (last = lastButtonAmong(tree, front)).has_value();
            },
            std::chrono::seconds(30));
        return last;
    }
    // The same for a control that opens a window (a pop-up's list, a
    // menu): true once one more of the program's windows shows.
    bool clickControlOpening(const std::string& role, const std::string& name,
                             const std::string& window = {}) {
        const auto control = waitControl(role, name, window);
        return control && clickOpening(control->rect.centerX(), control->rect.centerY());
    }
    // The entry of the pop-up of that name (its label, or the choice it
    // shows) chosen with the pointer in the window, a question the choice
    // raises answered by its last button: true once only the windows before
    // it are left and the pop-up shows the entry. A question is a window
    // that was not there while the list was open and shows a button (not a
    // tool tip).
    bool choosePopUpEntry(const std::string& popUp, const std::string& entry,
                          const std::string& window) {
        const size_t before = visibleWindows();
        if (!clickControlOpening("combo box", popUp, window)) {
            return false;
        }
        const std::vector<std::string> open = windows();
        if (!clickControl("list item", entry)) {
            return false;
        }
        const auto chosen = [&] {
            return visibleWindows() == before && !controls("combo box", entry, window).empty();
        };
        std::optional<std::string> question;
        const auto asked = [&] {
            for (const std::string& each : windows()) {
                if (std::find(open.begin(), open.end(), each) != open.end()) {
                    continue;
                }
                const auto at = geometry(each);
                if (at && lastButtonAmong(accessibleTree(), *at)) {
                    question = each;
                    return true;
                }
            }
            return false;
        };
        if (!waitUntil([&] { return chosen() || asked(); }, std::chrono::seconds(30))) {
            return false;
        }
        if (question && !pressLastButton(*question)) {
            return false;
        }
        return waitUntil(chosen, std::chrono::seconds(30));
    }

    // Pixels of each colour on the screen, the screen kept in the file.
    std::map<std::string, long> grab(const std::filesystem::path& file,
                                     const std::vector<std::string>& colours) {
        std::vector<std::string> arguments = {MQT_SCREEN_GRAB, file.string()};
        arguments.insert(arguments.end(), colours.begin(), colours.end());
        std::map<std::string, long> counts;
        std::stringstream lines(tool(arguments).value_or(""));
        std::string colour;
        long count = 0;
        while (lines >> colour >> count) {
            counts[colour] = count;
        }
        return counts;
    }
    // The clipboard's text as the program holds it (read through the screen
    // grab, a program of its own on the display).
    std::string clipboard() {
        std::string text = tool({MQT_SCREEN_GRAB, "--clipboard"}).value_or("");
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        return text;
    }
    // A text field's value read as a user copies it: a click in the field
    // at that point of the main window, its whole text selected and copied.
    std::string copyField(long x, long y) {
        if (!click(x, y) || !keys({"ctrl+a", "ctrl+c"}, true)) {
            return {};
        }
        return clipboard();
    }

    // The folder the Xvfb tests keep their screen pictures in.
    static std::filesystem::path screenshots() {
        const auto shots = std::filesystem::path(MQT_BUILD_DIR) / "screenshots" / "xvfb";
        base::makeFolders(shots.string(), 0755);
        return shots;
    }

    // A flat colour as a real JPEG (cjpeg from a portable pixmap).
    std::filesystem::path flatJpeg(const std::string& name, unsigned char r, unsigned char g,
                                   unsigned char b, int width = 600, int height = 400) {
        const unsigned char colour[3] = {r, g, b};
        return halvesJpeg(name, colour, colour, width, height);
    }
    // A photograph of a left half in one colour and a right half in
    // another (red, green, blue), as a real JPEG.
    std::filesystem::path halvesJpeg(const std::string& name, const unsigned char (&left)[3],
                                     const unsigned char (&right)[3], int width = 600,
                                     int height = 400) {
        const auto ppm = home_ / "photos" / (name + ".ppm");
        const auto jpeg = home_ / "photos" / (name + ".jpg");
        {
            std::ofstream out(ppm, std::ios::binary);
            out << "P6\n" << width << " " << height << "\n255\n";
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    out.write(reinterpret_cast<const char*>(x < width / 2 ? left : right), 3);
                }
            }
        }
        EXPECT_TRUE(tool(
            {"sh", "-c", "cjpeg -quality 95 '" + ppm.string() + "' > '" + jpeg.string() + "'"}))
            << "cjpeg";
        std::filesystem::remove(ppm);
        return jpeg;
    }

    // The print job the emulator completes after the first `seen` ones, its
    // stream checked; none when it has not come within the limit. Looked for
    // at each change the printer records, in its record, and copied once:
    // a copy of the record holds every job's pages.
    std::optional<printeremu::JobRecord> completedPrintJob(size_t seen,
                                                           std::chrono::seconds limit) {
        std::optional<printeremu::JobRecord> job;
        emulator_->waitFor(
            [&](const printeremu::Record& record) {
                size_t count = 0;
                for (const auto& each : record.jobs) {
                    if (each.service == "print" && each.state == printeremu::JobState::Completed &&
                        each.stream.checked && ++count > seen) {
                        job = each;
                        return true;
                    }
                }
                return false;
            },
            limit);
        return job;
    }

    // The settings the job was sent with, read where the printer's record
    // holds them rather than from a copy of it.
    printeremu::JobSettings jobSettings(const printeremu::JobRecord& job) {
        printeremu::JobSettings settings;
        emulator_->waitFor(
            [&](const printeremu::Record& record) {
                settings = printeremu::settingsOf(record, job);
                return true;
            },
            std::chrono::milliseconds(0));
        return settings;
    }

    std::filesystem::path home_;
    std::filesystem::path busFolder_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    PrivateSessionBus bus_;
    PrivateXServer server_;
};

} // namespace qmk::testing
