// The print job manager's window by its keys, with jobs it holds: on a
// private Xvfb with the emulator's printer registered and a real JPEG
// placed on the page, the printer busy with another job (the emulator's
// state "processing"), so that each print waits in the manager's queue. The
// window given the keys, its table chooses the job its focus lands on (also
// the only one listed), Ctrl+Home and Down choose among two, Tab reaches the
// buttons and Space presses them: Suspend holds the job back (nothing reaches
// the printer, even once it is free), Delete takes a second job out of the
// list for good, and Resume sends the held job, whose page arrives whole, the
// photograph as the preview showed it. Once the program has quit and the
// manager with it, the printer has had the one job. The manager has no menu
// items for its commands: its buttons are their keys.
#include "PhotoPrintFixture.h"

#include "dp/print/PrintJobManagerLauncher.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace job_manager_keys {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kManager = "^Print Job Manager$";

class JobManagerKeysTest : public qmk::testing::PhotoPrintFixture {
protected:
    JobManagerKeysTest()
        : PhotoPrintFixture("JobManagerKeys") {}

    // The print confirmed with Return; true once the program's print
    // windows have closed again (the job is then in the manager's hands).
    bool print() {
        const size_t shown = visibleWindows();
        return keys({"ctrl+p"}, true) && waitUntil([&] { return visibleWindows() > shown; }, 60s) &&
               keys({"Return"}) && waitUntil([&] { return visibleWindows() == shown; }, 60s);
    }
    // The manager's window given the keys: the window manager's focus, as a
    // click on its title would give it.
    bool focusManager() {
        const auto managers = windowsNamed(kManager);
        return managers.size() == 1 &&
               tool({"xdotool", "windowfocus", "--sync", managers.front()}).has_value();
    }
    // Keys to the manager's window, given the focus again first: a window of
    // the program's closing late may have taken it.
    bool managerKeys(const std::vector<std::string>& keys) {
        return focusManager() && keysToFocus(keys);
    }
    // The control of the manager's window that has the keyboard focus (the
    // table's current cell says it is focused too, also once the focus has
    // left the table: the table is the control then).
    std::optional<qmk::testing::AccessibleControl> focused() {
        for (auto& control : accessibleTree(kManager)) {
            if (control.is("focused") && control.role != "table cell") {
                return control;
            }
        }
        return std::nullopt;
    }
    // Tab until the focus is on the control of that role and name, as the
    // screen reader tells it; false when a round of the window's stops
    // never reaches it.
    bool tabTo(const std::string& role, const std::string& name) {
        if (!focusManager()) {
            return false;
        }
        for (int stop = 0; stop < 10; ++stop) {
            std::optional<qmk::testing::AccessibleControl> now;
            waitUntil([&] { return (now = focused()).has_value(); }, 10s);
            if (now && now->role == role && now->name == name) {
                return true;
            }
            if (!managerKeys({"Tab"})) {
                return false;
            }
        }
        return false;
    }
    // The statuses of the rows, top to bottom.
    std::vector<std::string> statuses() {
        std::vector<std::string> found;
        for (const auto& cell : accessibleTree(kManager)) {
            if (cell.role == "table cell" && (cell.name == "Waiting" || cell.name == "Sending" ||
                                              cell.name == "Suspended" || cell.name == "Error")) {
                found.push_back(cell.name);
            }
        }
        return found;
    }
    // The chosen row's place and status (none while no row is chosen).
    std::optional<int> chosenRow() {
        std::vector<long> tops;
        std::optional<long> chosen;
        for (const auto& cell : accessibleTree(kManager)) {
            if (cell.role != "table cell" || cell.rect.height <= 0) {
                continue;
            }
            if (std::find(tops.begin(), tops.end(), cell.rect.y) == tops.end()) {
                tops.push_back(cell.rect.y);
            }
            if (cell.is("selected")) {
                chosen = cell.rect.y;
            }
        }
        if (!chosen) {
            return std::nullopt;
        }
        std::sort(tops.begin(), tops.end());
        return static_cast<int>(std::find(tops.begin(), tops.end(), *chosen) - tops.begin());
    }
    std::string chosenStatus() {
        for (const auto& cell : accessibleTree(kManager)) {
            if (cell.role == "table cell" && cell.is("selected") &&
                (cell.name == "Waiting" || cell.name == "Suspended")) {
                return cell.name;
            }
        }
        return {};
    }
    bool waitStatuses(const std::vector<std::string>& wanted) {
        return waitUntil([&] { return statuses() == wanted; }, 60s);
    }
    // The button of the manager's window of that name, enabled or not.
    bool buttonEnabled(const std::string& name) {
        const auto found = controls("push button", name, kManager);
        return !found.empty() && found.front().is("enabled");
    }
    // The print jobs the printer has begun to take (a job deleted before it
    // began tells the printer its end alone, which begins nothing).
    size_t printJobs() {
        size_t count = 0;
        for (const auto& job : emulator_->record().jobs) {
            count += job.service == "print" && job.startSeen ? 1 : 0;
        }
        return count;
    }
    // The first row of the table chosen by its keys: the table taken (which
    // chooses the row its focus lands on), then Down, which has no row
    // further to go to.
    bool chooseFirstRow() { return tabTo("table", "Print Jobs") && managerKeys({"Down"}); }
};

TEST_F(JobManagerKeysTest, SuspendHoldsAJobDeleteDropsOneAndResumeSendsTheHeldOneWhole) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());
    // The photograph's box in the preview.
    const auto preview = placeOf("Preview", "^Marquetta$");
    ASSERT_TRUE(preview);
    const auto previewPhoto =
        photoIn(screen("placed-again"),
                QRect(static_cast<int>(preview->x), static_cast<int>(preview->y),
                      static_cast<int>(preview->width), static_cast<int>(preview->height)),
                2000);
    ASSERT_TRUE(previewPhoto);

    // The printer busy: the first print waits in the manager's list.
    emulator_->setState("processing");
    ASSERT_TRUE(print()) << "the print did not go";
    ASSERT_TRUE(waitWindow(kManager, 60s)) << "the job manager's window did not show";
    ASSERT_TRUE(waitStatuses({"Waiting"})) << "the job is not listed as waiting";
    EXPECT_FALSE(buttonEnabled("Suspend")) << "Suspend offered with no row chosen";

    // Its row by the keys: Suspend and Delete offered, Resume not.
    ASSERT_TRUE(chooseFirstRow());
    const bool offered = waitUntil([&] { return buttonEnabled("Suspend"); }, 30s);
    screen("waiting-chosen");
    ASSERT_TRUE(offered) << "the row chosen by Down does not offer Suspend";
    EXPECT_TRUE(buttonEnabled("Delete"));
    EXPECT_FALSE(buttonEnabled("Resume"));
    ASSERT_TRUE(tabTo("push button", "Suspend")) << "Tab does not reach Suspend";
    ASSERT_TRUE(managerKeys({"space"}));
    ASSERT_TRUE(waitStatuses({"Suspended"})) << "Space on Suspend did not suspend the job";
    EXPECT_TRUE(waitUntil([&] { return buttonEnabled("Resume"); }, 30s))
        << "the suspended job does not offer Resume";
    EXPECT_FALSE(buttonEnabled("Suspend"));
    screen("suspended");

    // A second print waits behind it and is deleted by its keys.
    ASSERT_TRUE(print()) << "the second print did not go";
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto now = statuses();
            return now.size() == 2 && std::count(now.begin(), now.end(), "Waiting") == 1;
        },
        60s))
        << "the second job is not listed as waiting";
    // The waiting job's row (the rows keep the order of the jobs' folders):
    // Ctrl+Home (Home alone goes to the row's first cell), then Down until
    // it is the chosen one.
    ASSERT_TRUE(tabTo("table", "Print Jobs"));
    ASSERT_TRUE(managerKeys({"ctrl+Home"}));
    ASSERT_TRUE(waitUntil([&] { return chosenRow() == 0; }, 30s)) << "Ctrl+Home chose no first row";
    for (int row = 0; row < 2 && chosenStatus() != "Waiting"; ++row) {
        ASSERT_TRUE(managerKeys({"Down"}));
        ASSERT_TRUE(waitUntil([&] { return chosenRow() == row + 1; }, 30s))
            << "Down did not choose the next row";
    }
    ASSERT_EQ(chosenStatus(), "Waiting");
    const bool offeredAgain = waitUntil([&] { return buttonEnabled("Suspend"); }, 30s);
    screen("second-chosen");
    ASSERT_TRUE(offeredAgain) << "the waiting job's row does not offer Suspend";
    ASSERT_TRUE(tabTo("push button", "Delete")) << "Tab does not reach Delete";
    ASSERT_TRUE(managerKeys({"space"}));
    ASSERT_TRUE(waitStatuses({"Suspended"})) << "Space on Delete did not delete the second job";
    screen("deleted");

    // The printer free: the held job stays held until Resume.
    emulator_->setState("idle");
    EXPECT_EQ(printJobs(), 0U) << "a job reached the printer while held";
    ASSERT_TRUE(chooseFirstRow());
    ASSERT_TRUE(waitUntil([&] { return buttonEnabled("Resume"); }, 30s));
    EXPECT_EQ(printJobs(), 0U) << "the suspended job reached the printer";
    ASSERT_TRUE(tabTo("push button", "Resume")) << "Tab does not reach Resume";
    ASSERT_TRUE(managerKeys({"space"}));
    const std::optional<printeremu::JobRecord> job = completedPrintJob(0, 180s);
    ASSERT_TRUE(job) << "the resumed job did not reach the printer\n" << program->errors();
    EXPECT_TRUE(job->stream.ok) << job->stream.failure;
    ASSERT_EQ(job->stream.pages.size(), 1U);
    ASSERT_TRUE(waitStatuses({})) << "the sent job stays listed";
    screen("sent");

    // Its page: the photograph whole, its sides in the preview's proportion.
    const fs::path pages = home_ / "cache" / "printed-pages" / "resumed";
    ASSERT_TRUE(fs::create_directories(pages));
    std::string error;
    std::optional<QImage> page;
    for (const auto& file : printeremu::writeJobFiles(emulator_->record(), *job, pages, &error)) {
        if (file.extension() == ".png") {
            page = QImage(QString::fromStdString(file.string()));
        }
    }
    ASSERT_TRUE(page && !page->isNull()) << error;
    const auto printed = photoIn(*page, page->rect(), 10000);
    ASSERT_TRUE(printed) << "the photograph is not on the page";
    EXPECT_GT(printed->left(), 0);
    EXPECT_GT(printed->top(), 0);
    EXPECT_LT(printed->right(), page->width() - 1);
    EXPECT_LT(printed->bottom(), page->height() - 1);
    // The preview shows the sheet as it lies on the roll, turned a quarter
    // or not: the longer side over the shorter one.
    const auto sides = [](const QRect& box) {
        return static_cast<double>(std::max(box.width(), box.height())) /
               std::min(box.width(), box.height());
    };
    EXPECT_NEAR(sides(*printed), sides(*previewPhoto), 0.03)
        << "printed " << printed->width() << " x " << printed->height() << ", preview "
        << previewPhoto->width() << " x " << previewPhoto->height();

    // The program quits, and the manager with it once its list is empty: the
    // deleted job never reached the printer.
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_TRUE(waitUntil([] { return !dp::print::PrintJobManagerLauncher::isRunning(); }, 60s))
        << "the job manager stayed after the program";
    EXPECT_EQ(printJobs(), 1U) << "the deleted job reached the printer";
}

} // namespace job_manager_keys
