// The hand-off with the real application on a private X display: the
// stand-in host loads both plug-ins by file name and runs "Do It", and the
// automation plug-in starts QZMQTAPP from <build>/bin as it finds it from
// its own path. The home is one a run has left with the emulator's printer
// registered and the first start's questions answered, so the main window
// shows with no question. The test drives the application from the host's
// modal turns (the host is busy inside "Do It" all along): it waits for the
// main window, for both documents' thumbnails on the screen, then quits the
// application with its shortcut; a killed application or one that exits at
// once ends the session too, and the host runs the next "Do It".
#include "EmulatorPrinterHome.h"
#include "HomeProcess.h"
#include "PrivateXServer.h"
#include "pshost/standin/PSStandInHost.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using pshost::HostDocument;
using pshost::PSStandInHost;
using qmk::testing::readWholeFile;
using qmk::testing::runTool;

// The documents' colours as 8-bit values, and as the grab looks for them.
constexpr std::uint16_t kGreen[3] = {20, 180, 60};
constexpr std::uint16_t kBlue[3] = {20, 40, 230};
const char* const kGreenText = "14B43C";
const char* const kBlueText = "1428E6";

// A little-endian TIFF header with one entry in its first directory
// (orientation 1), as a camera's EXIF block begins.
std::string exifBlock() {
    const unsigned char bytes[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3,
                                   0,   1,   0,  0, 0, 1, 0, 0, 0, 0, 0,    0,    0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// 8-bit RGB in flat green with the application's own sRGB profile and EXIF.
HostDocument greenDocument() {
    HostDocument d = PSStandInHost::makeDocument("Green harbour", 600, 400, kPSModeRGB, 8,
                                                 [](int c, int, int) { return kGreen[c]; });
    d.exif = exifBlock();
    d.icc = readWholeFile(fs::path(MQT_BUILD_DIR) / "share/marquetta/ICC/QZMQTSRGB.ICC");
    d.hResolution = d.vResolution = 300 << 16;
    return d;
}

// 16-bit RGB (host samples 0..32768) in flat blue, opaque but for a
// half-transparent band at the left.
HostDocument blueDocument() {
    return PSStandInHost::makeDocument(
        "Blue dusk", 480, 360, kPSModeRGB, 16,
        [](int c, int, int) { return static_cast<std::uint16_t>(kBlue[c] * 32768 / 255); },
        [](int x, int) { return static_cast<std::uint16_t>(x < 60 ? 16384 : 32768); });
}

// An 8-bit gray document in flat gray 90 but for a band of 200 at its right
// (60 of its 480 columns), without a profile of its own.
constexpr unsigned kGrayMain = 90;
constexpr unsigned kGrayBand = 200;
HostDocument grayDocument() {
    return PSStandInHost::makeDocument("Gray pier", 480, 360, kPSModeGray, 8, [](int, int x, int) {
        return static_cast<std::uint16_t>(x < 420 ? kGrayMain : kGrayBand);
    });
}

// What a printed page shows of a document, each sample brought to 0..255:
// the pixels of its main colour and of its band's, with their mean rows, and
// those of another colour that should not be there; every fourth pixel of
// every fourth row (a page at the printer's resolution holds tens of
// millions).
struct PageParts {
    long main = 0;
    long band = 0;
    long other = 0;
    double mainMeanY = 0;
    double bandMeanY = 0;
};

using Colour = std::array<double, 3>;

PageParts measureParts(const printeremu::PageImage& page, const Colour& main, const Colour& band,
                       const Colour& other) {
    const auto near = [](const unsigned(&rgb)[3], const Colour& colour) {
        return std::abs(rgb[0] - colour[0]) <= 8 && std::abs(rgb[1] - colour[1]) <= 8 &&
               std::abs(rgb[2] - colour[2]) <= 8;
    };
    PageParts seen;
    double mainY = 0, bandY = 0;
    const unsigned white = page.white();
    for (std::uint32_t y = 0; y < page.height; y += 4) {
        for (std::uint32_t x = 0; x < page.width; x += 4) {
            unsigned rgb[3];
            for (unsigned c = 0; c < 3; ++c) {
                rgb[c] = (page.sample(x, y, c) * 255u + white / 2) / white;
            }
            if (near(rgb, main)) {
                ++seen.main;
                mainY += y;
            } else if (near(rgb, band)) {
                ++seen.band;
                bandY += y;
            } else if (near(rgb, other)) {
                ++seen.other;
            }
        }
    }
    seen.mainMeanY = seen.main ? mainY / seen.main : 0;
    seen.bandMeanY = seen.band ? bandY / seen.band : 0;
    return seen;
}

// The standard output and errors of this process (and so of the program the
// plug-in starts) go to files while it lives.
class RedirectedOutput {
public:
    RedirectedOutput(const fs::path& out, const fs::path& err) {
        std::fflush(stdout);
        std::fflush(stderr);
        redirect(STDOUT_FILENO, out, savedOut_);
        redirect(STDERR_FILENO, err, savedErr_);
    }
    ~RedirectedOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(savedOut_, STDOUT_FILENO);
        ::dup2(savedErr_, STDERR_FILENO);
        ::close(savedOut_);
        ::close(savedErr_);
    }
    RedirectedOutput(const RedirectedOutput&) = delete;
    RedirectedOutput& operator=(const RedirectedOutput&) = delete;

private:
    static void redirect(int fd, const fs::path& file, int& saved) {
        saved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(opened, fd);
        ::close(opened);
    }
    int savedOut_ = -1;
    int savedErr_ = -1;
};

// The steps a session should pass, each checked on the host's modal turns
// (at most every 100 ms) until it holds or its time is up. A step that runs
// out of time is a failure and ends the session: the application is killed.
struct Step {
    std::string name;
    std::function<bool()> done;
    std::chrono::seconds limit;
};

class HandOffOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (!qmk::testing::onPath(tool)) {
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
            }
        }
        const std::string plugins = std::getenv("MQT_HOSTPLUGIN_DIR");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "hostplugins-xvfb" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "config", "data"}) {
            qmk::base::makeFolders((home_ / name).string(), 0700);
        }
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        setVariable("MQT_PRINTER_PORT", std::to_string(emulator_->port()));

        // The home as a run has left it: the emulator's printer registered,
        // the first steps not to be asked and the privacy policy seen.
        setVariable("HOME", home_.string());
        setVariable("XDG_CONFIG_HOME", (home_ / "config").string());
        setVariable("XDG_DATA_HOME", (home_ / "data").string());
        setVariable("XDG_CACHE_HOME", (home_ / "cache").string());
        setVariable("XDG_RUNTIME_DIR", (home_ / "run").string());
        qmk::model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        {
            qmk::apptest::StartedApplication started;
            qmk::common::Preferences* store = qmk::common::Preferences::getStandard();
            ASSERT_NE(store, nullptr);
            store->setValue(qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW,
                            false);
            store->setValue(qmk::common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION,
                            qmk::model::PreferencesSetup::PREFERENCES_VERSION);
            ASSERT_TRUE(qmk::testing::registerEmulatorPrinter());
            started.quit();
        }
        ASSERT_TRUE(server_.start()) << "Xvfb did not start";

        // The application started as scripts/run starts it: on the private
        // display, its resources from its own path, none of the test
        // folders' variables (only the network plug-in's printer port).
        setVariable("DISPLAY", server_.display());
        setVariable("QT_QPA_PLATFORM", "");
        setVariable("WAYLAND_DISPLAY", "");
        std::vector<std::string> ours;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("MQT_", 0) == 0 && variable.rfind("MQT_PRINTER_PORT=", 0) != 0) {
                ours.push_back(variable.substr(0, variable.find('=')));
            }
        }
        for (const std::string& name : ours) {
            setVariable(name, "");
        }

        ASSERT_TRUE(host_.loadAutomation(plugins + "/QZMQTPI01.plugin"));
        ASSERT_TRUE(host_.loadExport(plugins + "/MarquettaExport.plugin"));
        host_.documents = {greenDocument(), blueDocument()};
        host_.activeIndex = 1;
    }
    void TearDown() override {
        server_.stop();
        emulator_.reset();
        // The variables as they were, for the next test's start.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
        if (!HasFailure()) {
            fs::remove_all(home_);
        }
    }

    // Sets (an empty value: removes) a variable until the test ends.
    void setVariable(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value.empty()) {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }

    // "Do It" with the steps run on the host's modal turns; the names of the
    // steps that did not hold in time (the session was ended then).
    std::vector<std::string> doIt(std::vector<Step> steps, const std::string& name) {
        // After the last step the application's connection should die soon.
        const std::size_t expected = steps.size();
        steps.push_back({"the session ends after the last step", [] { return false; }, 60s});
        output_ = home_ / (name + ".out");
        errors_ = home_ / (name + ".err");
        program_ = -1;
        std::vector<std::string> failed;
        std::size_t current = 0;
        auto started = Clock::now();
        auto next = Clock::now();
        host_.stopModal = false;
        host_.onModalTurn = [&] {
            if (current == steps.size() || Clock::now() < next) {
                return;
            }
            next = Clock::now() + 100ms;
            if (program_ < 0) {
                program_ = startedProgram();
            }
            if (steps[current].done()) {
                ++current;
                started = Clock::now();
            } else if (Clock::now() - started > steps[current].limit) {
                failed.push_back(steps[current].name);
                current = steps.size();
                // The session ends as the application's connection dies;
                // the host ends it itself should that not happen.
                if (program_ > 0) {
                    ::kill(program_, SIGKILL);
                }
                host_.stopModal = true;
            }
        };
        {
            const RedirectedOutput redirected(output_, errors_);
            EXPECT_EQ(host_.runAutomation("PS Photoshop", "Do It"), 0);
        }
        host_.onModalTurn = nullptr;
        // A step can hold just as the session ends (a kill ends it at once),
        // before a modal turn saw it.
        while (current < expected && steps[current].done()) {
            ++current;
        }
        for (std::size_t left = current; left < expected; ++left) {
            failed.push_back(steps[left].name + " (the session ended first)");
        }
        return failed;
    }

    // The program the plug-in started: this process's child QZMQTAPP.
    static pid_t startedProgram() {
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            // pid (comm) state ppid ...
            const std::string stat = readWholeFile(entry.path() / "stat");
            const auto close = stat.rfind(')');
            if (close == std::string::npos || stat.find("(QZMQTAPP)") == std::string::npos) {
                continue;
            }
            std::istringstream rest(stat.substr(close + 2));
            char state = 0;
            pid_t parent = 0;
            rest >> state >> parent;
            if (parent == ::getpid() && state != 'Z') {
                return static_cast<pid_t>(std::stol(name));
            }
        }
        return -1;
    }

    bool shown() const {
        return readWholeFile(output_).find("QZMQTAPP: main window shown") != std::string::npos;
    }
    // Pixels of each colour (both documents' by default) on the screen, the
    // screen kept in the file.
    std::map<std::string, long>
    grab(const fs::path& file, const std::vector<std::string>& colours = {kGreenText, kBlueText}) {
        std::map<std::string, long> counts;
        std::vector<std::string> arguments = {MQT_SCREEN_GRAB, file.string()};
        arguments.insert(arguments.end(), colours.begin(), colours.end());
        const auto out = runTool(arguments, server_.display());
        std::stringstream lines(out.value_or(""));
        std::string colour;
        long count = 0;
        while (lines >> colour >> count) {
            counts[colour] = count;
        }
        return counts;
    }
    // The shortcut's keys to the application's main window (its largest
    // titled window: without a window manager nothing gives the focus).
    bool keysToMainWindow(const std::string& keys) {
        return qmk::testing::focusProgramWindow(server_.display(), true) &&
               runTool({"xdotool", "key", keys}, server_.display());
    }
    // Waits, with the limit, until the started program has ended; its exit
    // status when this test reaped it (the plug-in may have first).
    std::optional<int> waitEnded(std::chrono::seconds limit) {
        if (program_ <= 0) {
            return std::nullopt;
        }
        // The process's descriptor turns readable as it ends.
        const int ending = static_cast<int>(::syscall(SYS_pidfd_open, program_, 0));
        if (ending < 0) {
            return std::nullopt; // reaped by the plug-in already
        }
        pollfd watch = {ending, POLLIN, 0};
        const int ready =
            ::poll(&watch, 1, static_cast<int>(std::chrono::milliseconds(limit).count()));
        ::close(ending);
        if (ready != 1) {
            ADD_FAILURE() << "the program still runs " << limit.count() << " s after the session";
            return std::nullopt;
        }
        int status = 0;
        if (::waitpid(program_, &status, WNOHANG) != program_) {
            return std::nullopt; // the plug-in reaped it first
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The print confirmation in sight, and the focus given to the window in
    // front (the confirmation, modal over the main window).
    bool confirmationToFront() {
        const auto found =
            runTool({"xdotool", "search", "--onlyvisible", "--name", "^Confirm Printing$"},
                    server_.display());
        return found && !found->empty() &&
               qmk::testing::focusProgramWindow(server_.display(), false);
    }
    // The first page of the print job the printer completed after the
    // `seen` first ones, once there is one.
    std::optional<printeremu::PageImage> printedPage(std::size_t seen) const {
        std::optional<printeremu::PageImage> page;
        emulator_->waitFor(
            [&](const printeremu::Record& record) {
                std::size_t count = 0;
                for (const auto& job : record.jobs) {
                    if (job.service == "print" && job.state == printeremu::JobState::Completed &&
                        job.stream.checked && !job.stream.pages.empty() && ++count > seen) {
                        page = job.stream.pages.front();
                        return true;
                    }
                }
                return false;
            },
            0ms);
        return page;
    }
    bool lockFree() const {
        return !qmk::base::InstanceLock::isHeld(
            (home_ / "run" / "marquetta" / qmk::base::kApplicationLockName).string());
    }
    bool markerLeft() const { return fs::exists(home_ / "data" / "marquetta" / ".alive"); }
    // The plug-in's lines in the host's errors: why each session ended.
    std::string pluginText() const {
        std::istringstream lines(readWholeFile(errors_));
        std::string text;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("QZMQTPI01: ", 0) == 0) {
                text += line + "\n";
            }
        }
        return text;
    }
    std::string programText() const {
        return "\n--- plug-in\n" + pluginText() + "--- program output\n" + readWholeFile(output_) +
               "\n--- program errors\n" + readWholeFile(errors_).substr(0, 20000);
    }

    // The steps of a full run: the main window with both thumbnails on the
    // screen (kept in <build>/screenshots/HandoffFromHost.png), then quit.
    std::vector<Step> fullRun(const std::string& screenshot, std::map<std::string, long>& counts) {
        const fs::path shots = fs::path(MQT_BUILD_DIR) / "screenshots";
        qmk::base::makeFolders(shots.string(), 0755);
        return {
            {"the main window shows", [this] { return shown(); }, 120s},
            {"both documents' thumbnails show",
             [this, &counts, file = shots / screenshot] {
                 counts = grab(file);
                 return counts[kGreenText] > 3000 && counts[kBlueText] > 3000;
             },
             60s},
            {"the quit shortcut reaches the main window",
             [this] { return keysToMainWindow("ctrl+q"); }, 30s},
        };
    }

    fs::path home_;
    fs::path output_;
    fs::path errors_;
    pid_t program_ = -1;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    qmk::testing::PrivateXServer server_;
    PSStandInHost host_;
};

TEST_F(HandOffOnDisplay, ShowsBothDocumentsAsThumbnailsAndReturnsWhenTheApplicationQuits) {
    std::map<std::string, long> counts;
    const auto failed = doIt(fullRun("HandoffFromHost.png", counts), "handoff");
    EXPECT_TRUE(failed.empty()) << "not in time: " << ::testing::PrintToString(failed) << "; green "
                                << counts[kGreenText] << ", blue " << counts[kBlueText]
                                << programText();
    const std::optional<int> status = waitEnded(60s);
    if (status) {
        EXPECT_EQ(*status, 0) << programText();
    }
    EXPECT_TRUE(lockFree());
    EXPECT_FALSE(markerLeft()) << "the program did not quit cleanly" << programText();

    // Both documents' information was asked for, and every channel of both
    // (the transparency too) read into every row of each area the
    // application's requests asked for.
    EXPECT_EQ(host_.record.modalSessions, 1);
    ASSERT_EQ(host_.record.exifReads.size(), 2u);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(host_.documents[d].title);
        EXPECT_GE(host_.record.exifReads[d], 1);
        std::map<int, int> areas;
        for (const auto& area : host_.record.channelAreas) {
            if (area.document == d) {
                ++areas[area.plane];
                EXPECT_EQ(std::count(area.rowsWritten.begin(), area.rowsWritten.end(), false), 0)
                    << "plane " << area.plane << " into " << area.rowsWritten.size() << " rows";
            }
        }
        for (const int plane : d == 0 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1, 2, -1}) {
            EXPECT_GE(areas[plane], 1) << "plane " << plane << " never read";
        }
    }
    // The page shows the first document: it was read at its own size.
    EXPECT_TRUE(std::any_of(host_.record.channelAreas.begin(), host_.record.channelAreas.end(),
                            [](const auto& area) {
                                return area.document == 0 && area.destination.right == 600 &&
                                       area.destination.bottom == 400;
                            }));
    EXPECT_EQ(host_.record.buffersAlive, 0);
}

// The host's active document alone is put on the page; printed from there,
// the printer gets its pixels as the page shows them. Both documents are
// untagged (no profile of their own): the 16-bit RGB one with a
// half-transparent band at its left, an 8-bit gray one with a lighter band
// at its right. Their prints used to fail, taking them off the page. The
// landscape page is turned onto the sheet as it stands: a document's left
// lies at the top of the sheet.
TEST_F(HandOffOnDisplay, PrintsTheActiveUntaggedDocumentAsThePageShowsIt) {
    host_.documents.push_back(grayDocument());
    struct Case {
        const char* name;
        int activeIndex;
        // The main colour as the grab looks for it; none where the screen's
        // own grays would pass for it: then the page's read of the whole
        // document (480 columns) is waited for.
        const char* onScreen;
        Colour main;
        Colour band;
        bool bandAtTop;
    };
    const Colour green = {kGreen[0], kGreen[1], kGreen[2]};
    const Case cases[] = {
        {"blue, 16-bit RGB",
         2,
         kBlueText,
         {kBlue[0], kBlue[1], kBlue[2]},
         // half the blue over white
         {(kBlue[0] + 255.0) / 2, (kBlue[1] + 255.0) / 2, (kBlue[2] + 255.0) / 2},
         true},
        {"gray, 8-bit",
         3,
         nullptr,
         {kGrayMain, kGrayMain, kGrayMain},
         {kGrayBand, kGrayBand, kGrayBand},
         false},
    };
    const fs::path shots = fs::path(MQT_BUILD_DIR) / "screenshots";
    qmk::base::makeFolders(shots.string(), 0755);
    std::size_t printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.activeIndex = c.activeIndex;
        std::map<std::string, long> counts;
        std::optional<printeremu::PageImage> page;
        const auto failed = doIt(
            {
                {"the page shows the document",
                 [&, file = shots / ("HandoffPrinted" + std::to_string(c.activeIndex) + ".png")] {
                     if (!shown()) {
                         return false;
                     }
                     if (!c.onScreen) {
                         const auto& areas = host_.record.channelAreas;
                         const bool read =
                             std::any_of(areas.begin(), areas.end(), [&](const auto& area) {
                                 return area.document == c.activeIndex - 1 &&
                                        area.destination.right == 480 &&
                                        std::count(area.rowsWritten.begin(), area.rowsWritten.end(),
                                                   false) == 0;
                             });
                         return read;
                     }
                     counts = grab(file, {c.onScreen});
                     return counts[c.onScreen] > 20000;
                 },
                 120s},
                {"the print keys reach the main window",
                 [this] { return keysToMainWindow("ctrl+p"); }, 30s},
                {"the confirmation shows and takes Return",
                 [&, file = shots / ("HandoffPrinting" + std::to_string(c.activeIndex) + ".png")] {
                     if (!confirmationToFront()) {
                         return false;
                     }
                     grab(file, {}); // the page drawn by now, under the confirmation
                     return runTool({"xdotool", "key", "Return"}, server_.display()).has_value();
                 },
                 60s},
                {"the printer completes the job",
                 [&] { return (page = printedPage(printed)).has_value(); }, 180s},
                {"the quit shortcut reaches the main window",
                 [this] { return keysToMainWindow("ctrl+q"); }, 30s},
            },
            "printed" + std::to_string(c.activeIndex));
        EXPECT_TRUE(failed.empty())
            << "not in time: " << ::testing::PrintToString(failed) << "; on screen "
            << (c.onScreen ? counts[c.onScreen] : 0) << programText();
        waitEnded(60s);
        EXPECT_TRUE(lockFree());
        EXPECT_FALSE(markerLeft()) << programText();
        if (!page) {
            ADD_FAILURE() << "nothing printed";
            continue;
        }
        ++printed;
        // The document alone, its band an eighth of its width (60 of 480
        // columns) on its side, as on the page.
        const PageParts seen = measureParts(*page, c.main, c.band, green);
        EXPECT_GT(seen.main, 10000) << page->width << " x " << page->height;
        EXPECT_EQ(seen.other, 0);
        EXPECT_GT(seen.band, 0);
        EXPECT_EQ(seen.bandMeanY < seen.mainMeanY, c.bandAtTop);
        EXPECT_NEAR(static_cast<double>(seen.band) / std::max(seen.main, 1L), 60.0 / 420.0, 0.03);
    }
    EXPECT_EQ(host_.record.modalSessions, 2);
    EXPECT_EQ(host_.record.buffersAlive, 0);
}

TEST_F(HandOffOnDisplay, AStartThatExitsAtOnceOrAKillDuringAPixelTransferEndsTheSession) {
    // Without a display the application ends at once, before it connects.
    const std::string display = server_.display();
    ::unsetenv("DISPLAY");
    EXPECT_TRUE(doIt({}, "nodisplay").empty());
    ::setenv("DISPLAY", display.c_str(), 1);
    EXPECT_NE(readWholeFile(errors_).find("no display"), std::string::npos) << programText();
    EXPECT_EQ(pluginText(), "QZMQTPI01: the session ended: the started program ended without "
                            "connecting\n")
        << programText();
    EXPECT_EQ(host_.record.modalSessions, 1);
    EXPECT_TRUE(lockFree());

    // Killed as the host reads the second document's pixels for it.
    bool killed = false;
    host_.onChannelRead = [&](int document) {
        if (document == 1 && !killed && program_ > 0) {
            killed = ::kill(program_, SIGKILL) == 0;
        }
    };
    const auto whileKilled =
        doIt({{"the pixels are read", [&] { return killed; }, 120s}}, "killed");
    host_.onChannelRead = nullptr;
    EXPECT_TRUE(whileKilled.empty()) << ::testing::PrintToString(whileKilled) << programText();
    EXPECT_TRUE(killed);
    EXPECT_EQ(host_.record.modalSessions, 2);
    EXPECT_EQ(host_.record.buffersAlive, 0);
    waitEnded(30s);
    EXPECT_TRUE(lockFree());

    // The host is usable: the next "Do It" runs in full.
    std::map<std::string, long> counts;
    const auto failed = doIt(fullRun("HandoffFromHostAfterKill.png", counts), "after");
    EXPECT_TRUE(failed.empty()) << "not in time: " << ::testing::PrintToString(failed)
                                << programText();
    waitEnded(60s);
    EXPECT_EQ(host_.record.modalSessions, 3);
    EXPECT_TRUE(lockFree());
    EXPECT_FALSE(markerLeft()) << programText();
}

} // namespace
