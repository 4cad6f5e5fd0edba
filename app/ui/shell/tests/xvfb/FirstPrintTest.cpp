// A new user's first printer, on one machine: the program from a fresh
// home beside the printer emulator's roll printer and snmpd answering for
// it, as `scripts/run --emulator` starts them (the emulator program with
// --snmp and --pages, and the same variables). Pointer and keys only: the
// privacy policy answered, "Add a printer now?" confirmed, a search (the
// automatic one, or by the address 127.0.0.1), the printer's check box
// clicked, Add, the registration's status window; the printer is then the
// program's (its printer file names it, no question at the next start) and
// stays after a restart. Then the first print: two photographs opened
// through File > Open (both chosen in the file dialog's list), placed by
// their thumbnails' plus buttons on the page's two slots, printed through
// File > Print…, the confirmation and the progress window, and the
// emulator's page picture (the whole sheet) showing each in its colours
// where the preview showed it.
#include "EmulatorPrinterHome.h"
#include "XvfbProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "dp/testsupport/EmulatorPrinter.h"

#include "printeremu/PageFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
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
        // Each answer a little late, as from a real printer on a network:
        // the registration's status window then stays long enough to be seen.
        std::vector<std::string> arguments = {program,   "--profile",    "lx-q4",          "--snmp",
                                              "--pages", pages.string(), "--answer-delay", "150"};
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

struct PhotoPlaces;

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
    // The program's smallest visible window (the dialog in front) while it
    // shows more than its main window.
    std::optional<std::string> frontWindow() {
        std::optional<std::string> front;
        long area = 0;
        const auto all = windows();
        for (const std::string& window : all) {
            const auto place = geometry(window);
            if (all.size() >= 2 && place && (!front || place->width * place->height < area)) {
                front = window;
                area = place->width * place->height;
            }
        }
        return front;
    }
    bool shown(const std::string& window) {
        const auto all = windows();
        return std::find(all.begin(), all.end(), window) != all.end();
    }
    // Waits for a dialog in front and clicks the point of it (from its top
    // left corner) until it has gone: a window just shown may still move.
    bool answerFront(const std::string& button) {
        std::optional<std::string> front;
        if (!waitUntil([&] { return (front = frontWindow()).has_value(); }, 30s)) {
            return false;
        }
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto place = geometry(*front);
            std::optional<qmk::testing::AccessibleControl> pressed;
            waitUntil(
                [&] {
                    for (const auto& each : place
                                                ? controlsOf("push button", *place)
                                                : std::vector<qmk::testing::AccessibleControl>{}) {
                        if (each.name == button) {
                            pressed = each;
                        }
                    }
                    return pressed.has_value();
                },
                10s);
            if (pressed && click(pressed->rect.centerX(), pressed->rect.centerY()) &&
                waitUntil([&] { return !shown(*front); }, 3s)) {
                return true;
            }
        }
        return false;
    }
    // The check box of a list's row in the window of that title pressed as
    // a keyboard user does: the row clicked at its middle, then Space in its
    // window.
    bool markRow(const std::string& title, size_t row) {
        const auto window = only(title);
        const auto place = window ? geometry(*window) : std::nullopt;
        std::vector<qmk::testing::AccessibleControl> rows;
        waitUntil([&] { return place && (rows = controlsOf("list item", *place)).size() > row; },
                  30s);
        if (rows.size() <= row) {
            ADD_FAILURE() << "no row " << row << " in " << title;
            return false;
        }
        return click(rows[row].rect.centerX(), rows[row].rect.centerY()) &&
               tool({"xdotool", "windowfocus", "--sync", *window}) &&
               tool({"xdotool", "key", "space"});
    }
    // The strip's right end and the preview's foot on the screen.
    uint32_t stripRight() {
        const auto strip = stripPart();
        return static_cast<uint32_t>(strip.x + strip.width);
    }
    uint32_t previewBottom() {
        const auto preview = placeOf("Preview", "^Marquetta$").value_or(qmk::testing::ScreenRect{});
        return static_cast<uint32_t>(preview.y + preview.height);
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
    // What a failure says of windows shown where none was awaited: each
    // window's title and place, and a picture of the screen.
    std::string shownWindows(const std::string& name) {
        shot(name);
        std::string said;
        for (const std::string& window : windows()) {
            const auto title = tool({"xdotool", "getwindowname", window});
            const auto at = geometry(window);
            said +=
                "\n  \"" + (title ? title->substr(0, title->find('\n')) : std::string("?")) + "\"";
            if (at) {
                said += " at " + std::to_string(at->x) + "," + std::to_string(at->y) + " " +
                        std::to_string(at->width) + "x" + std::to_string(at->height);
            }
        }
        return said;
    }

    // A second emulator's printer at 127.0.0.2 beside the emulator's at
    // 127.0.0.1, both registered in the store, the second one first where
    // asked (the remove dialog lists them in that order).
    void registerTwoPrinters(bool secondFirst) {
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        second_ = std::make_unique<printeremu::PrinterEmulator>(
            std::move(*profile), "127.0.0.2", static_cast<uint16_t>(printer_.printerPort));
        ASSERT_TRUE(second_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_.printerPort).c_str(), 1), 0);
        qmk::model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        qmk::apptest::StartedApplication started;
        qmk::common::Preferences::getStandard()->setValue(
            qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
        const dp::discovery::PrinterInfo first = emulatortest::emulatorRollPrinter();
        const dp::discovery::PrinterInfo other(first.printerName(), first.printerName(),
                                               "TZQ4000002", "127.0.0.2", "", 0, 0, 1,
                                               dp::discovery::PrinterPortType::IPv4, 0, 0, {});
        qmk::model::PrinterInfoManager registry;
        const std::vector<const dp::discovery::PrinterInfo*> order =
            secondFirst ? std::vector{&other, &first} : std::vector{&first, &other};
        for (const auto* printer : order) {
            const auto info = registry.createAdditionalPrinterInfo(
                *printer, [](bool*) {}, [](unsigned char, unsigned char) {});
            ASSERT_TRUE(info) << printer->portName();
            ASSERT_EQ(registry.addPrinter(info), 0U) << printer->portName();
        }
        started.quit();
        ASSERT_NE(savedPrinters().find("TZQ4000002"), std::string::npos) << "no second printer";
    }
    // The program on that home, its privacy question answered, then the
    // second row removed.
    std::unique_ptr<qmk::testing::HomeProcess> startAndRemoveTheSecondRow(const std::string& name) {
        auto program = start(name);
        [&] {
            ASSERT_TRUE(waitShown(*program)) << program->errors();
            ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
                << "no privacy policy window";
            ASSERT_TRUE(keys({"Return"}));
            ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
            removeTheSecondRow();
        }();
        return program;
    }
    // Printer > Remove Printer…, the second row's box, Remove, OK.
    void removeTheSecondRow() {
        ASSERT_TRUE(clickControlOpening("menu item", "Printer", "^Marquetta$"))
            << "no Printer menu";
        shot("printer-menu");
        ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
        ASSERT_TRUE(waitWindow("^Remove Printers$")) << "no Remove Printers dialog";
        shot("remove");
        ASSERT_TRUE(markRow("^Remove Printers$", 1));
        shot("remove-marked");
        ASSERT_TRUE(clickControl("push button", "Remove", "^Remove Printers$"));
        shot("removed");
        ASSERT_TRUE(clickControl("push button", "OK", "^Remove Printers$"));
        ASSERT_TRUE(waitGone("^Remove Printers$")) << "the dialog stays";
        shot("after-removal");
    }

    // In the Add Printer dialog after a search: the row's check box (the
    // first row's unless told), then Add, until the search has listed the
    // printer and ended (Add is offered only then): the printer's
    // registration starts (its status window may show, and close once it
    // has ended).
    void markAndAdd(size_t row = 0) {
        bool added = false;
        // The status window photographed while it shows: the last picture
        // holds the furthest progress it showed.
        const auto seeStatus = [&] {
            if (only("^Printer Status$").has_value()) {
                sawStatus_ = true;
                shot("printer-status");
            }
        };
        for (int attempt = 0; attempt < 30 && !added; ++attempt) {
            ASSERT_TRUE(markRow("^Add Printer$", row));
            if (attempt == 0) {
                shot("marked");
            }
            ASSERT_TRUE(clickControl("push button", "Add", "^Add Printer$"));
            added = waitUntil(
                [&] {
                    seeStatus();
                    return sawStatus_ || windowsNamed("^Add Printer$").empty();
                },
                1s);
        }
        ASSERT_TRUE(added) << "the printer was not added";
        ASSERT_TRUE(waitUntil(
            [&] {
                seeStatus();
                return windowsNamed("^Add Printer$").empty();
            },
            60s));
    }

    // From the fresh home to the printer registered in the program's first
    // run, the search started by `search`.
    void registerInTheFirstRun(qmk::testing::HomeProcess& program,
                               const std::function<void()>& search) {
        ASSERT_TRUE(waitShown(program)) << program.errors();
        ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
            << "no privacy policy window";
        const auto privacy = frontWindow();
        ASSERT_TRUE(privacy);
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(waitUntil([&] { return !shown(*privacy); }, 30s));
        // The first steps guide: No (Yes would open a web browser).
        ASSERT_TRUE(answerFront("No")) << "no first steps question";
        // "No printer is registered. Add a printer now?": OK.
        shot("add-printer-question");
        ASSERT_TRUE(answerFront("OK")) << "no question to add a printer";
        ASSERT_TRUE(waitWindow("^Add Printer$")) << "no Add Printer dialog";
        search();
        ASSERT_NO_FATAL_FAILURE(markAndAdd());
        EXPECT_TRUE(sawStatus_) << "no registration status window";
        ASSERT_TRUE(waitGone("^Printer Status$", 120s));
        shot("registered");
        ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
        EXPECT_NE(savedPrinters().find("LX-Q4"), std::string::npos) << "no printer saved";
    }

    // The printer registered in the first run, and kept by the next one.
    void registerThePrinter(const std::function<void()>& search) {
        const auto program = start("first");
        ASSERT_NO_FATAL_FAILURE(registerInTheFirstRun(*program, search));
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(program->waitExit(60s), 0) << program->errors();

        // The next start asks nothing: the printer is still there.
        const auto next = start("next");
        ASSERT_TRUE(waitShown(*next)) << next->errors();
        // The first steps question again (it is asked until told not to),
        // then nothing more: no question for a printer.
        ASSERT_TRUE(answerFront("No")) << "no first steps question";
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
        EXPECT_FALSE(waitUntil([&] { return visibleWindows() >= 2; }, 10s))
            << "asked again for a printer:" << shownWindows("asked-again");
        shot("restarted");
        EXPECT_NE(savedPrinters().find("LX-Q4"), std::string::npos);
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
    }

    // The home the first run's registration leaves (registerThePrinter, as
    // AutomaticSearchFindsTheEmulatorsPrinterWhichIsMarkedAndAdded makes
    // it through the dialogs): the privacy policy seen, the emulator's
    // printer in the store, the first steps still to be asked. Made through
    // the printer library, so a test of what follows the registration does
    // not run the search road again.
    void registerThroughTheLibrary() {
        qmk::model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        qmk::apptest::StartedApplication started;
        qmk::common::Preferences* store = qmk::common::Preferences::getStandard();
        ASSERT_NE(store, nullptr);
        store->setValue(qmk::common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION,
                        qmk::model::PreferencesSetup::PREFERENCES_VERSION);
        ASSERT_TRUE(qmk::testing::registerEmulatorPrinter());
        started.quit();
        EXPECT_NE(savedPrinters().find("LX-Q4"), std::string::npos);
    }

    // Grabs the screen into `screen` until the green and the blue
    // photograph each show more than `pixels` pixels left of the strip's
    // right edge and above `bottom`; `places` holds where they lie then.
    bool waitPlaces(const fs::path& screen, uint32_t bottom, long pixels, PhotoPlaces& places);

    // How far a printed half's mean colour may lie from the photograph's.
    static constexpr double kColourTolerance = 40;
    bool sawStatus_ = false;

    fs::path pages_;
    EmulatorProgram printer_;
    std::unique_ptr<printeremu::PrinterEmulator> second_;
};

TEST_F(FirstPrintTest, AutomaticSearchFindsTheEmulatorsPrinterWhichIsMarkedAndAdded) {
    registerThePrinter(
        [&] { ASSERT_TRUE(clickControl("push button", "Search", "^Add Printer$")); });
}

TEST_F(FirstPrintTest, SearchByAddressFindsThePrinterAt127001) {
    registerThePrinter([&] {
        // The search type pop-up's third entry opens the address dialog.
        ASSERT_TRUE(clickControl("combo box", "Search by", "^Add Printer$"));
        ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
        ASSERT_TRUE(waitWindow("^Printer Address$", 30s));
        shot("address");
        // Each part of the address: its field clicked, its text replaced.
        const char* parts[] = {"127", "0", "0", "1"};
        for (size_t box = 0; box < std::size(parts); ++box) {
            ASSERT_TRUE(clickControl("text", "IPv4 address", "^Printer Address$", box));
            ASSERT_TRUE(keys({"ctrl+a"}));
            ASSERT_TRUE(type(parts[box]));
        }
        ASSERT_TRUE(keys({"Tab"}));
        ASSERT_TRUE(clickControl("push button", "OK", "^Printer Address$"));
        ASSERT_TRUE(waitGone("^Printer Address$", 30s));
        // Search asks for the address again, the one typed filled in.
        ASSERT_TRUE(clickControl("push button", "Search", "^Add Printer$"));
        ASSERT_TRUE(waitWindow("^Printer Address$", 30s));
        shot("address-again");
        ASSERT_TRUE(clickControl("push button", "OK", "^Printer Address$"));
        ASSERT_TRUE(waitGone("^Printer Address$", 30s));
    });
}

// Two photographs of flat colours, a green and a blue one, as real JPEGs.
const unsigned char kGreen[3] = {30, 180, 60};
const unsigned char kBlue[3] = {20, 40, 230};
bool isGreen(const uint8_t* p) {
    return p[1] > 130 && p[0] < 100 && p[2] < 130;
}
bool isBlue(const uint8_t* p) {
    return p[2] > 150 && p[0] < 100 && p[1] < 130;
}

// Where the photographs lie in a picture (within its top left `right` ×
// `bottom`): each one's pixels, its box, its centre as fractions of the box
// both fill, and its mean colour over the middle of its own box.
struct PlacedPhoto {
    long pixels = 0;
    uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
    double x = 0, y = 0;
    double mean[3] = {0, 0, 0};
};
struct PhotoPlaces {
    PlacedPhoto green, blue;
    // The box both fill.
    uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
};
PhotoPlaces placesOf(const printeremu::RgbPicture& picture, uint32_t right, uint32_t bottom) {
    struct Box {
        uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;
        double sumX = 0, sumY = 0;
        long pixels = 0;
        void add(uint32_t x, uint32_t y) {
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
            sumX += x;
            sumY += y;
            ++pixels;
        }
    };
    const uint32_t width = std::min(right, picture.width);
    const uint32_t height = std::min(bottom, picture.height);
    const auto at = [&](uint32_t x, uint32_t y) {
        return &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
    };
    Box boxes[2];
    Box both;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = at(x, y);
            const int photo = isGreen(p) ? 0 : isBlue(p) ? 1 : -1;
            if (photo >= 0) {
                boxes[photo].add(x, y);
                both.add(x, y);
            }
        }
    }
    PhotoPlaces places;
    places.left = both.left;
    places.top = both.top;
    places.right = both.right;
    places.bottom = both.bottom;
    PlacedPhoto* photos[2] = {&places.green, &places.blue};
    for (int i = 0; i < 2; ++i) {
        const Box& box = boxes[i];
        PlacedPhoto& photo = *photos[i];
        photo.pixels = box.pixels;
        if (box.pixels == 0) {
            continue;
        }
        photo.left = box.left;
        photo.top = box.top;
        photo.right = box.right;
        photo.bottom = box.bottom;
        photo.x = (box.sumX / box.pixels - both.left) / std::max(1U, both.right - both.left);
        photo.y = (box.sumY / box.pixels - both.top) / std::max(1U, both.bottom - both.top);
        // The middle half of the box, every pixel in it.
        const uint32_t marginX = (box.right - box.left) / 4;
        const uint32_t marginY = (box.bottom - box.top) / 4;
        long count = 0;
        for (uint32_t y = box.top + marginY; y <= box.bottom - marginY; ++y) {
            for (uint32_t x = box.left + marginX; x <= box.right - marginX; ++x) {
                for (int c = 0; c < 3; ++c) {
                    photo.mean[c] += at(x, y)[c];
                }
                ++count;
            }
        }
        for (double& channel : photo.mean) {
            channel /= std::max(1L, count);
        }
    }
    return places;
}

bool FirstPrintTest::waitPlaces(const fs::path& screen, uint32_t bottom, long pixels,
                                PhotoPlaces& places) {
    const uint32_t right = stripRight();
    return waitUntil(
        [&] {
            grab(screen, {});
            places = placesOf(printeremu::readRgbPng(screen), right, bottom);
            return places.green.pixels > pixels && places.blue.pixels > pixels;
        },
        60s);
}

// The white page's box in the preview (within its top left `right` ×
// `bottom`): the rows and columns mostly white.
std::optional<std::pair<uint32_t, uint32_t>> pageSidesOf(const printeremu::RgbPicture& picture,
                                                         uint32_t right, uint32_t bottom) {
    const uint32_t width = std::min(right, picture.width);
    const uint32_t height = std::min(bottom, picture.height);
    const auto white = [&](uint32_t x, uint32_t y) {
        const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
        return p[0] > 245 && p[1] > 245 && p[2] > 245;
    };
    uint32_t columns = 0;
    for (uint32_t x = 0; x < width; ++x) {
        uint32_t count = 0;
        for (uint32_t y = 0; y < height; ++y) {
            count += white(x, y) ? 1 : 0;
        }
        columns += count > 20 ? 1 : 0;
    }
    uint32_t rows = 0;
    for (uint32_t y = 0; y < height; ++y) {
        uint32_t count = 0;
        for (uint32_t x = 0; x < width; ++x) {
            count += white(x, y) ? 1 : 0;
        }
        rows += count > 20 ? 1 : 0;
    }
    if (columns == 0 || rows == 0) {
        return std::nullopt;
    }
    return std::pair(columns, rows);
}

TEST_F(FirstPrintTest, TwoPhotographsOpenedPlacedAndPrintedArriveOnThePagePictureAsPreviewed) {
    // From the home the automatic search's registration leaves (that road
    // and the restart after it are the automatic search test's).
    ASSERT_NO_FATAL_FAILURE(registerThroughTheLibrary());
    flatJpeg("green", kGreen[0], kGreen[1], kGreen[2]);
    flatJpeg("blue", kBlue[0], kBlue[1], kBlue[2]);
    const auto program = start("print");
    ASSERT_TRUE(waitShown(*program)) << program->errors();
    ASSERT_TRUE(answerFront("No")) << "no first steps question";
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
    // The page layout category from its pop-up, the entry below the
    // current one: its page of two slots.
    ASSERT_TRUE(clickControlOpening("combo box", "Layout Mode", "^Marquetta$"))
        << "the category pop-up did not open";
    ASSERT_TRUE(clickEntryFromCurrent(1));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
    shot("category");

    // File > Open…: the menu bar's File, its first item. In the file
    // dialog the photographs' folder typed and entered, a press in its list
    // of files and Ctrl+A: both photographs chosen, Return opens them.
    ASSERT_TRUE(clickControl("menu item", "File", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s)) << "no File menu";
    shot("file-menu");
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Return"}));
    std::optional<std::string> dialog;
    ASSERT_TRUE(waitUntil(
        [&] { return visibleWindows() == 2 && (dialog = frontWindow()).has_value(); }, 30s))
        << "no file dialog";
    ASSERT_TRUE(type((home_ / "photos").string()));
    ASSERT_TRUE(keys({"Return"}));
    const auto box = geometry(*dialog);
    ASSERT_TRUE(box);
    const auto nameField = waitControl("text", "File name:");
    ASSERT_TRUE(nameField);
    // The dialog fills its list once it is in the folder and may give the
    // file name field the keys again: the first file pressed and Ctrl+A
    // until the field names the files chosen.
    const fs::path dialogShot = screenshots() / "FirstPrint-dialog.png";
    const auto nameFieldHoldsText = [&] {
        grab(dialogShot, {});
        const printeremu::RgbPicture picture = printeremu::readRgbPng(dialogShot);
        long dark = 0;
        // Inside the field's frame.
        const qmk::testing::ScreenRect& field = nameField->rect;
        for (long y = field.y + 3;
             y < field.y + field.height - 3 && y < static_cast<long>(picture.height); ++y) {
            for (long x = field.x + 3;
                 x < field.x + field.width - 3 && x < static_cast<long>(picture.width); ++x) {
                const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
                dark += p[0] < 100 && p[1] < 100 && p[2] < 100 ? 1 : 0;
            }
        }
        return dark > 40;
    };
    bool chosen = false;
    for (int attempt = 0; attempt < 10 && !chosen; ++attempt) {
        // The first of the folder's files by name.
        const auto first = waitControl({}, "blue.jpg");
        ASSERT_TRUE(first) << "the dialog lists no file";
        ASSERT_TRUE(click(first->rect.centerX(), first->rect.centerY()));
        ASSERT_TRUE(keys({"ctrl+a"}));
        chosen = waitUntil(nameFieldHoldsText, 3s);
    }
    shot("open");
    ASSERT_TRUE(chosen) << "the dialog's list did not choose the files";
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s)) << "the dialog stays";
    const fs::path screen = screenshots() / "FirstPrint-screen.png";
    PhotoPlaces strip;
    ASSERT_TRUE(waitPlaces(screen, UINT32_MAX, 500, strip))
        << "the strip does not show both photographs";
    shot("opened");

    // Each placed by the plus below its thumbnail: the page's two slots
    // show them.
    for (const PlacedPhoto* thumbnail : {&strip.green, &strip.blue}) {
        const long centre = static_cast<long>(thumbnail->left + thumbnail->right) / 2;
        ASSERT_TRUE(pressPlusUnder(centre, thumbnail->bottom));
    }
    PhotoPlaces shown;
    ASSERT_TRUE(waitPlaces(screen, previewBottom(), 5000, shown))
        << "the photographs are not in the preview";
    shot("placed");
    const auto previewPage =
        pageSidesOf(printeremu::readRgbPng(screen), stripRight(), previewBottom());
    ASSERT_TRUE(previewPage) << "no page in the preview";

    // File > Print… (the third item), the confirmation's OK by its
    // default, the progress window while the job goes out.
    ASSERT_TRUE(clickControl("menu item", "File", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s)) << "no File menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Confirm Printing$")) << "no print confirmation";
    shot("confirm");
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitWindow("^Printing$", 60s)) << "no progress window";
    shot("progress");
    fs::path page;
    fs::path settings;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& entry : fs::directory_iterator(pages_)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("job-", 0) == 0 && entry.path().extension() == ".png") {
                    page = entry.path();
                    settings = pages_ / (name.substr(0, name.find("-page-")) + ".txt");
                }
            }
            return !page.empty() && fs::exists(settings);
        },
        240s))
        << "no page in " << pages_ << "\n"
        << qmk::testing::readWholeFile(home_ / "emulator.err");
    ASSERT_TRUE(waitGone("^Printing$", 120s)) << "the progress window stays";
    shot("printed");
    fs::copy_file(page, screenshots() / "FirstPrint-page.png",
                  fs::copy_options::overwrite_existing);
    const std::string jobText = qmk::testing::readWholeFile(settings);
    EXPECT_NE(jobText.find("paper=iso_a4_210x297mm"), std::string::npos) << jobText;
    EXPECT_NE(jobText.find("pages=1\n"), std::string::npos) << "both on one page\n" << jobText;

    // The picture is the whole A4 sheet, white at its edges.
    const printeremu::RgbPicture sheet = printeremu::readRgbPng(page);
    ASSERT_GT(sheet.width, 0U);
    EXPECT_GT(sheet.height, sheet.width) << "A4 goes out portrait";
    EXPECT_NEAR(static_cast<double>(sheet.height) / sheet.width, 297.0 / 210.0, 0.01)
        << sheet.width << " × " << sheet.height << " is not the A4 sheet";
    const auto whiteAt = [&](uint32_t x, uint32_t y) {
        const uint8_t* p = &sheet.rgb[(static_cast<size_t>(y) * sheet.width + x) * 3];
        return p[0] > 245 && p[1] > 245 && p[2] > 245;
    };
    for (uint32_t y = 0; y < sheet.height; y += 7) {
        EXPECT_TRUE(whiteAt(sheet.width - 1, y) && whiteAt(0, y)) << "row " << y;
    }
    for (uint32_t x = 0; x < sheet.width; x += 7) {
        EXPECT_TRUE(whiteAt(x, sheet.height - 1) && whiteAt(x, 0)) << "column " << x;
    }

    // The page shows both photographs in their colours, where the preview
    // showed them. The preview shows the sheet as it lies there: upright,
    // or turned a quarter, its top to the left (a point (x, y) of the page
    // seen at (y, 1 - x)). The page's two slots lie one above the other:
    // side by side on the screen, the sheet is turned (the white of a roll
    // wider than the sheet tells nothing of it).
    const PhotoPlaces printed = placesOf(sheet, UINT32_MAX, UINT32_MAX);
    const auto centreDistance = [](const PlacedPhoto& a, const PlacedPhoto& b, bool across) {
        const double ac = across ? (a.left + a.right) / 2.0 : (a.top + a.bottom) / 2.0;
        const double bc = across ? (b.left + b.right) / 2.0 : (b.top + b.bottom) / 2.0;
        return std::abs(ac - bc);
    };
    ASSERT_GT(centreDistance(printed.green, printed.blue, false),
              centreDistance(printed.green, printed.blue, true))
        << "the page's photographs lie one above the other";
    const bool turned = centreDistance(shown.green, shown.blue, true) >
                        centreDistance(shown.green, shown.blue, false);
    const auto seenAt = [&](double x, double y) {
        return turned ? std::pair(y, 1 - x) : std::pair(x, y);
    };
    const std::tuple<const char*, const PlacedPhoto&, const PlacedPhoto&, const unsigned char*,
                     bool (*)(const uint8_t*)>
        photos[] = {{"green", shown.green, printed.green, kGreen, isGreen},
                    {"blue", shown.blue, printed.blue, kBlue, isBlue}};
    for (const auto& [name, onScreen, onPage, source, is] : photos) {
        ASSERT_GT(onPage.pixels, 10000) << "no " << name << " photograph on the page";
        const auto [x, y] = seenAt(onPage.x, onPage.y);
        EXPECT_NEAR(onScreen.x, x, 0.1) << name;
        EXPECT_NEAR(onScreen.y, y, 0.1) << name;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(onPage.mean[c], source[c], kColourTolerance) << name << " channel " << c;
        }
        // The page's colour at the place the preview showed the photograph's
        // middle, and a quarter of its box to each side.
        for (const auto& [dx, dy] :
             {std::pair(0.0, 0.0), {-0.25, 0.0}, {0.25, 0.0}, {0.0, -0.25}, {0.0, 0.25}}) {
            const double sx =
                (onScreen.left + (0.5 + dx) * (onScreen.right - onScreen.left) - shown.left) /
                std::max(1U, shown.right - shown.left);
            const double sy =
                (onScreen.top + (0.5 + dy) * (onScreen.bottom - onScreen.top) - shown.top) /
                std::max(1U, shown.bottom - shown.top);
            // Back from the preview's view to the page's.
            const auto [px, py] = turned ? std::pair(1 - sy, sx) : std::pair(sx, sy);
            const auto pageX =
                static_cast<uint32_t>(printed.left + px * (printed.right - printed.left) + 0.5);
            const auto pageY =
                static_cast<uint32_t>(printed.top + py * (printed.bottom - printed.top) + 0.5);
            ASSERT_LT(pageX, sheet.width);
            ASSERT_LT(pageY, sheet.height);
            EXPECT_TRUE(is(&sheet.rgb[(static_cast<size_t>(pageY) * sheet.width + pageX) * 3]))
                << name << " not at (" << pageX << ", " << pageY << ") of the page";
        }
    }
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    program->waitExit(60s);
}

// The first run of a new user, on: the printer registered through the
// dialogs (fed from its roll, the preview then shows the roll-paper
// preview, the sheet as it comes off the roll), a landscape photograph, its
// left half green and its right half blue, opened and placed on the page of
// one image, which lies across. The tool bar offers the preview type; in the
// paper preview the page is drawn lying across with the photograph upright,
// green left of blue, and the layout's Portrait and Landscape turn the page.
TEST_F(FirstPrintTest, AfterTheFirstRegistrationThePaperPreviewShowsTheLandscapePageUpright) {
    const auto program = start("first");
    ASSERT_NO_FATAL_FAILURE(registerInTheFirstRun(
        *program, [&] { ASSERT_TRUE(clickControl("push button", "Search", "^Add Printer$")); }));
    // The photograph: 1200 × 800, as a real JPEG.
    const fs::path photo = halvesJpeg("halves", kGreen, kBlue, 1200, 800);

    // File > Open…, the photograph's path typed into the dialog.
    ASSERT_TRUE(clickControl("menu item", "File", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s)) << "no File menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2 && frontWindow().has_value(); }, 30s))
        << "no file dialog";
    ASSERT_TRUE(type(photo.string()));
    ASSERT_TRUE(acceptTypedFile(1));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s)) << "the dialog stays";
    const fs::path screen = screenshots() / "FirstPrint-landscape.png";
    PhotoPlaces strip;
    ASSERT_TRUE(waitPlaces(screen, UINT32_MAX, 500, strip))
        << "the strip does not show the photograph";
    // Placed by the plus below its thumbnail.
    const long centre = static_cast<long>(strip.left + strip.right) / 2;
    ASSERT_TRUE(pressPlusUnder(centre, strip.bottom));
    PhotoPlaces shown;
    ASSERT_TRUE(waitPlaces(screen, previewBottom(), 5000, shown))
        << "the photograph is not in the preview";
    shot("roll-paper-preview");

    // The tool bar's preview type: its first entry, the paper preview.
    ASSERT_TRUE(clickControlOpening("combo box", "Preview Type", "^Marquetta$"))
        << "no preview type offered";
    ASSERT_TRUE(keys({"Up", "Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
    // What the preview shows: the page's sides, and the photograph's halves.
    const uint32_t right = stripRight();
    const uint32_t bottom = previewBottom();
    const auto seen = [&](bool lyingAcross) {
        return waitUntil(
            [&] {
                grab(screen, {});
                const auto picture = printeremu::readRgbPng(screen);
                const auto page = pageSidesOf(picture, right, bottom);
                const PhotoPlaces halves = placesOf(picture, right, bottom);
                const bool upright = halves.green.right < halves.blue.left &&
                                     std::abs(halves.green.y - halves.blue.y) < 0.1;
                return page && (page->first > page->second) == lyingAcross &&
                       halves.green.pixels > 5000 && halves.blue.pixels > 5000 &&
                       upright == lyingAcross;
            },
            30s);
    };
    EXPECT_TRUE(seen(true)) << "not a landscape page with the photograph upright";
    shot("paper-preview");
    // The layout's Portrait, then Landscape: the page stands, then lies again.
    ASSERT_TRUE(clickControl("check box", "Portrait", "^Marquetta$"));
    EXPECT_TRUE(seen(false)) << "Portrait leaves the page lying";
    shot("portrait");
    ASSERT_TRUE(clickControl("check box", "Landscape", "^Marquetta$"));
    EXPECT_TRUE(seen(true)) << "Landscape leaves the page standing";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The home with two printers, the emulator's at 127.0.0.1 and a second
// emulator's at 127.0.0.2 (the last printer cannot be removed): Printer >
// Remove Printer…, the second one's box clicked, Remove, OK; the store keeps
// only the first, also after a restart.
TEST_F(FirstPrintTest, APrinterRemovedByPointerIsGoneFromTheStoreAndStaysGone) {
    ASSERT_NO_FATAL_FAILURE(registerTwoPrinters(false));
    const auto program = startAndRemoveTheSecondRow("remove");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        waitUntil([&] { return savedPrinters().find("TZQ4000002") == std::string::npos; }, 30s))
        << "the printer is still in the store";
    EXPECT_NE(savedPrinters().find("TZQ4000001"), std::string::npos) << "the wrong one went";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();

    const auto next = start("after");
    ASSERT_TRUE(waitShown(*next)) << next->errors();
    EXPECT_FALSE(waitUntil([&] { return visibleWindows() >= 2; }, 10s))
        << "a question at start:" << shownWindows("question-at-start");
    EXPECT_EQ(savedPrinters().find("TZQ4000002"), std::string::npos);
    EXPECT_NE(savedPrinters().find("TZQ4000001"), std::string::npos);
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
}

// The home with the emulator's printer at 127.0.0.1 registered after a
// second one at 127.0.0.2: the emulator's removed through Printer > Remove
// Printer… (its row the second), then added again through Printer > Add
// Printer…, the search finding it, its box and Add: the store holds it
// again beside the other, also after a restart.
TEST_F(FirstPrintTest, APrinterAddedAgainAfterItsRemovalIsBackInTheStore) {
    ASSERT_NO_FATAL_FAILURE(registerTwoPrinters(true));
    const auto program = startAndRemoveTheSecondRow("again");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        waitUntil([&] { return savedPrinters().find("TZQ4000001") == std::string::npos; }, 30s))
        << "the printer is still in the store";
    EXPECT_NE(savedPrinters().find("TZQ4000002"), std::string::npos) << "the wrong one went";

    ASSERT_TRUE(clickControl("menu item", "Printer", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 2; }, 30s)) << "no Printer menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Add Printer$")) << "no Add Printer dialog";
    ASSERT_TRUE(clickControl("push button", "Search", "^Add Printer$"));
    // The search lists the printer still registered first, greyed.
    ASSERT_NO_FATAL_FAILURE(markAndAdd(1));
    ASSERT_TRUE(waitGone("^Printer Status$", 120s));
    shot("added-again");
    ASSERT_TRUE(
        waitUntil([&] { return savedPrinters().find("TZQ4000001") != std::string::npos; }, 30s))
        << "the printer added again is not in the store";
    EXPECT_NE(savedPrinters().find("TZQ4000002"), std::string::npos);
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == 1; }, 30s));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();

    const auto next = start("after");
    ASSERT_TRUE(waitShown(*next)) << next->errors();
    EXPECT_FALSE(waitUntil([&] { return visibleWindows() >= 2; }, 10s))
        << "a question at start:" << shownWindows("question-at-start");
    EXPECT_NE(savedPrinters().find("TZQ4000001"), std::string::npos);
    EXPECT_NE(savedPrinters().find("TZQ4000002"), std::string::npos);
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
}

} // namespace
