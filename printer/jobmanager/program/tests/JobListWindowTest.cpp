// The job list window offscreen: the count and the buttons as the selected
// job's state allows, the printer's page, the sort and its end at the next
// rebuild, the rows the model keeps, and the rows of the jobs a restart found
// not printed.
#include "PrintJobTableViewDataSource.h"
#include "PrintJobViewController.h"
#include "PrintJobWindowController.h"

#include "LeftoverJob.h"
#include "ManagerProcess.h"
#include "dp/jobmanager/SendJobList.h"
#include "qmk/platform/MainLoop.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Status = dp::SendJobTaskStatus;

QApplication& windowTestApplication() {
    static int argc = 1;
    static char name[] = "dp_jobmanager_program_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

dp::SendJobInfo listedJob(const std::string& name, Status status, std::uint16_t pages = 1,
                          const std::string& port = "127.0.0.1", bool isUsb = false,
                          const std::string& timeStamp = "20240102030405") {
    return dp::SendJobInfo(name, status, "SN-" + port, 1, 0, "LX-K1", port, port, timeStamp, isUsb,
                           pages, dp::OrderInfo("c-" + name, 1, 1));
}

// A private cache folder (the send job list lives there) and a window on a
// model of the test's own, whose rows are put into the list directly.
class JobListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        windowTestApplication();
        savedCache_ = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(savedCache_) / "pjm-window-tests" / info->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        fs::permissions(home_, fs::perms::owner_all);
        ::setenv("XDG_CACHE_HOME", home_.c_str(), 1);
        window_ = std::make_unique<PrintJobWindowController>(model_, nullptr);
        view_ = window_->viewController();
        view_->setAlert([this](const std::string& text) { alerts_.push_back(text); });
        window_->show();
    }
    void TearDown() override {
        window_.reset();
        dp::SendJobList::deleteInstance();
        qmk::platform::MainLoop::instance().runPending();
        ::setenv("XDG_CACHE_HOME", savedCache_.c_str(), 1);
        fs::remove_all(home_);
    }

    // Lists the jobs and rebuilds the rows from them.
    void list(const std::map<std::string, dp::SendJobInfo>& jobs) {
        for (const auto& [folder, info] : jobs) {
            dp::SendJobList::getInstance()->updateSendJobInfo(folder, info);
            jobs_[folder] = info;
        }
        model_.updatePrintJobInfos(jobs_);
    }
    void select(int row) { view_->printJobTableView()->selectRow(row); }
    std::string cell(int row, int column) const {
        return view_->printJobTableView()
            ->model()
            ->index(row, column)
            .data()
            .toString()
            .toStdString();
    }
    // The four buttons: suspend, resume, delete, the printer's page.
    std::array<bool, 4> buttons() const {
        return {view_->suspendButton()->isEnabled(), view_->resumeButton()->isEnabled(),
                view_->cancelButton()->isEnabled(), view_->remoteUIButton()->isEnabled()};
    }

    std::string savedCache_;
    fs::path home_;
    PrintJobModel model_;
    std::unique_ptr<PrintJobWindowController> window_;
    PrintJobViewController* view_ = nullptr;
    dp::SendJobList::JobMap jobs_;
    std::vector<std::string> alerts_;
};

TEST_F(JobListWindowTest, NoJobGivesACountOfZeroAndFourDisabledButtons) {
    EXPECT_EQ(window_->windowTitle().toStdString(), "Print Job Manager");
    // Its one menu, from the table, opens by Alt+P and quits by Q.
    const QList<QAction*> menus = window_->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.front()->text().toStdString(), "&Print Job Manager");
    EXPECT_EQ(QKeySequence::mnemonic(menus.front()->text()), QKeySequence("Alt+P"));
    ASSERT_NE(menus.front()->menu(), nullptr);
    const QList<QAction*> items = menus.front()->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.front()->text().toStdString(), "&Quit");
    EXPECT_EQ(items.front()->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(view_->printJobTableView()->model()->rowCount(), 0);
    EXPECT_EQ(view_->statusTextField()->text().toStdString(), "Documents waiting: 0");
    EXPECT_EQ(buttons(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(model_.cancelPrintJobAtIndex(0));
    EXPECT_FALSE(model_.cancelPrintJobAtIndex(-1));
    dp::ExecutableJobFunctionState state{true, true, true};
    EXPECT_FALSE(model_.getExecutableJobFunctionState(0, &state));
    EXPECT_FALSE(state.canSuspend || state.canResume || state.canCancel);
}

TEST_F(JobListWindowTest, TheButtonsFollowTheSelectedJobsStatus) {
    struct Case {
        Status status;
        bool isUsb;
        std::array<bool, 4> buttons; // suspend, resume, delete, printer's page
    };
    const std::vector<Case> cases = {
        {Status::WAITING, false, {true, false, true, true}},
        {Status::SUSPENDED, false, {false, true, true, true}},
        {Status::PRINTER_BUSY, false, {false, true, true, true}},
        {Status::SENDING, false, {false, false, true, true}},
        {Status::ERROR, false, {false, false, true, true}},
        {Status::WAITING, true, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        jobs_.clear();
        list({{home_.string() + "/job", listedJob("job", c.status, 1, "127.0.0.1", c.isUsb)}});
        ASSERT_EQ(view_->printJobTableView()->model()->rowCount(), 1);
        EXPECT_EQ(view_->statusTextField()->text().toStdString(), "Documents waiting: 1");
        view_->printJobTableView()->clearSelection();
        EXPECT_EQ(buttons(), (std::array<bool, 4>{false, false, false, false}));
        select(0);
        EXPECT_EQ(buttons(), c.buttons) << static_cast<int>(c.status) << " usb " << c.isUsb;
        // A rebuild keeps the selected row.
        model_.updatePrintJobInfos(jobs_);
        EXPECT_EQ(buttons(), c.buttons) << static_cast<int>(c.status);
    }
}

TEST_F(JobListWindowTest, ThePrintersPageOpensForAnIPv4AddressAndAnIPv6OneOrNoOpenerShowsTheAlert) {
    // A recording stand-in for xdg-open first on the PATH.
    const fs::path bin = home_ / "bin";
    fs::create_directories(bin);
    const fs::path record = home_ / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record.string() << ".part'\nmv '"
               << record.string() << ".part' '" << record.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

    list({{home_.string() + "/a", listedJob("a", Status::WAITING, 1, "192.0.2.7")},
          {home_.string() + "/b", listedJob("b", Status::WAITING, 1, "fe80::1")}});
    select(0);
    view_->remoteUIButton()->click();
    EXPECT_TRUE(
        dptest::waitForChange([&] { return fs::exists(record); }, {record.parent_path()}, 20s));
    std::ifstream in(record);
    std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(opened, "http://192.0.2.7\n");
    EXPECT_TRUE(alerts_.empty());

    fs::remove(record);
    select(1);
    view_->remoteUIButton()->click();
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0], "The printer's page cannot be opened for a printer connected over IPv6.");
    // Nothing but an address literal reaches the opener.
    EXPECT_FALSE(PrintJobViewController::openRemoteUI("--help"));
    EXPECT_FALSE(PrintJobViewController::openRemoteUI("printer.local/../x"));

    // Without an opener on the PATH the click says so.
    const fs::path empty = home_ / "no-opener";
    fs::create_directories(empty);
    ::setenv("PATH", empty.c_str(), 1);
    select(0);
    view_->remoteUIButton()->click();
    ASSERT_EQ(alerts_.size(), 2u);
    EXPECT_EQ(alerts_[1], "The printer's page cannot be opened: no web browser can be started "
                          "here (xdg-open is missing).");
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(fs::exists(record));
}

// The window's own alert is titled as the window, not by the program's file
// name.
TEST_F(JobListWindowTest, TheAlertIsTitledAsTheWindow) {
    PrintJobWindowController window(model_, nullptr);
    window.show();
    list({{home_.string() + "/b", listedJob("b", Status::WAITING, 1, "fe80::1")}});
    window.viewController()->printJobTableView()->selectRow(0);
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                text = message->text();
            }
            box->close();
        }
    });
    window.viewController()->remoteUIButton()->click();
    EXPECT_EQ(text.toStdString(),
              "The printer's page cannot be opened for a printer connected over IPv6.");
    EXPECT_EQ(title.toStdString(), "Print Job Manager");
}

TEST_F(JobListWindowTest, AHeaderClickSortsAndTheNextRebuildRestoresFolderOrder) {
    list({{home_.string() + "/1", listedJob("one", Status::WAITING, 3)},
          {home_.string() + "/2", listedJob("two", Status::WAITING, 12)},
          {home_.string() + "/3", listedJob("three", Status::WAITING, 7)}});
    QHeaderView* header = view_->printJobTableView()->horizontalHeader();
    header->setSortIndicator(2, Qt::DescendingOrder); // the page count
    EXPECT_EQ(cell(0, 2) + " " + cell(1, 2) + " " + cell(2, 2), "12 7 3");
    EXPECT_EQ(cell(0, 0), "two");
    list({{home_.string() + "/4", listedJob("four", Status::WAITING, 1)}});
    EXPECT_EQ(cell(0, 0) + " " + cell(1, 0) + " " + cell(2, 0) + " " + cell(3, 0),
              "one two three four");
}

// The selection stays on the job the user chose while rows come, go and
// are sorted: when the sent job above a suspended one leaves the list, the
// suspended job moving up is not selected in its place (a Delete pressed then
// would have deleted it), and a job selected elsewhere keeps its selection.
TEST_F(JobListWindowTest, TheSelectionFollowsItsJobAndEndsWhenTheJobLeaves) {
    const std::string folder = home_.string();
    const auto selectedName = [this]() -> std::string {
        const QModelIndexList rows = view_->printJobTableView()->selectionModel()->selectedRows();
        return rows.isEmpty() ? "" : cell(rows.front().row(), 0);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string selected; // the selected row's document, "" for none
        std::array<bool, 4> buttons;
    };
    // The job of that folder gone from the list.
    const auto leaves = [&](const std::string& job) {
        return [this, folder, job] {
            jobs_.erase(folder + "/" + job);
            model_.updatePrintJobInfos(jobs_);
        };
    };
    const std::vector<Step> steps = {
        {"the sending job selected", [this] { select(0); }, "sending", {false, false, true, true}},
        {"the sending job sent and gone", leaves("2"), "", {false, false, false, false}},
        {"the suspended job selected",
         [this] { select(0); },
         "suspended",
         {false, true, true, true}},
        {"a job whose row comes first",
         [&] {
             list({{folder + "/1", listedJob("first", Status::WAITING, 9)}});
         },
         "suspended",
         {false, true, true, true}},
        {"sorted by the page count, fewest first",
         [this] {
             view_->printJobTableView()->horizontalHeader()->setSortIndicator(2,
                                                                              Qt::AscendingOrder);
         },
         "suspended",
         {false, true, true, true}},
        {"the suspended job deleted elsewhere", leaves("3"), "", {false, false, false, false}},
    };
    list({{folder + "/2", listedJob("sending", Status::SENDING, 1)},
          {folder + "/3", listedJob("suspended", Status::SUSPENDED, 2)}});
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(selectedName(), step.selected) << step.what;
        EXPECT_EQ(buttons(), step.buttons) << step.what;
    }
    // Delete with nothing selected deletes nothing.
    view_->cancelButton()->click();
    EXPECT_EQ(view_->printJobTableView()->model()->rowCount(), 1);
}

TEST_F(JobListWindowTest, RowsLeaveOutCanceledAndIncompleteJobsAndShowTheirCells) {
    list({{home_.string() + "/1", listedJob("sent", Status::SENDING, 2)},
          {home_.string() + "/2", listedJob("canceling", Status::CANCELING)},
          {home_.string() + "/3", listedJob("canceled", Status::CANCELED)},
          {home_.string() + "/4", listedJob("incomplete", Status::ERROR_INCOMPLETE)},
          {home_.string() + "/5",
           listedJob("no date", Status::SUSPENDING, 1, "127.0.0.1", false, "2024010203")}});
    ASSERT_EQ(model_.printJobs().size(), 2u);
    EXPECT_EQ(cell(0, 0), "sent");
    EXPECT_EQ(cell(0, 1), "Sending");
    EXPECT_EQ(cell(0, 2), "2");
    EXPECT_FALSE(cell(0, 3).empty());
    EXPECT_EQ(cell(0, 4), "LX-K1");
    EXPECT_EQ(cell(0, 5), "127.0.0.1");
    EXPECT_EQ(cell(1, 1), "Suspended");
    EXPECT_EQ(cell(1, 3), ""); // a time stamp that is not 14 digits
    EXPECT_EQ(view_->printJobTableView()->model()->headerData(2, Qt::Horizontal).toString(),
              "Pages");

    // Row statuses of the job statuses (beyond 8: none).
    const std::vector<std::pair<int, int>> statuses = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                                                       {5, 6}, {6, 7}, {7, 7}, {8, 8}, {9, 0}};
    for (const auto& [job, row] : statuses) {
        EXPECT_EQ(PrintJob::convertStatus(job), row) << job;
    }
    EXPECT_FALSE(PrintJob::dateFromJobTimestamp("20240230120000")); // 30 February
    EXPECT_FALSE(PrintJob::dateFromJobTimestamp("2024010203040x"));
    EXPECT_TRUE(PrintJob::dateFromJobTimestamp("20240229120000"));
}

// The table reads as the list's title, and a column shows each text whole:
// a name the program gives a print (wider than the column's first width) and
// its header; a width the user chose stays until wider text comes.
TEST_F(JobListWindowTest, TheColumnsWidenToShowTheirTextsWholeAndKeepTheUsersWidth) {
    QTableView* table = view_->printJobTableView();
    EXPECT_EQ(table->accessibleName().toStdString(), "Print Jobs");
    const std::string name = "MQT_20270104034821_001";
    list({{home_.string() + "/1", listedJob(name, Status::SENDING, 2)}});
    const QFontMetrics metrics(table->font());
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString header = table->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(table->columnWidth(column), metrics.horizontalAdvance(header))
            << header.toStdString();
        EXPECT_GE(table->columnWidth(column),
                  metrics.horizontalAdvance(QString::fromStdString(cell(0, column))))
            << cell(0, column);
    }
    EXPECT_GT(table->columnWidth(0), PrintJobTableViewDataSource::columns()[0].width);

    table->setColumnWidth(0, 60);
    list({{home_.string() + "/1", listedJob(name, Status::WAITING, 2)}});
    EXPECT_EQ(table->columnWidth(0), 60) << "the user's width was not kept";
    list({{home_.string() + "/2", listedJob(name + "_and_a_longer_name", Status::WAITING)}});
    EXPECT_GE(table->columnWidth(0),
              metrics.horizontalAdvance(QString::fromStdString(name + "_and_a_longer_name")));
}

// A row chosen, Tab goes on from the table to the buttons the row offers,
// not through the row's cells.
TEST_F(JobListWindowTest, TabLeavesTheTableForTheButtons) {
    list({{home_.string() + "/1", listedJob("waiting", Status::WAITING)}});
    select(0);
    QTableView* table = view_->printJobTableView();
    // The window's own focus (offscreen, no window is made active).
    table->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(window_->focusWidget(), table);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(table, &tab);
    EXPECT_EQ(table->currentIndex().column(), 0) << "Tab walked the row's cells";
    EXPECT_NE(window_->focusWidget(), table) << "Tab stayed in the table";
    EXPECT_NE(qobject_cast<QPushButton*>(window_->focusWidget()), nullptr);
}

// The table taken by the keys with no job chosen chooses the row its focus
// lands on (one job listed leaves the arrows no row to move to), so that
// the job's buttons are offered; a click, and a rebuild while the table
// keeps the focus, choose nothing of themselves.
TEST_F(JobListWindowTest, TheTableTakenByTheKeysChoosesTheRowItsFocusLandsOn) {
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        bool chosen;
    };
    const Case cases[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Shift+Tab", Qt::BacktabFocusReason, true},
        {"window made active", Qt::ActiveWindowFocusReason, true},
        {"click", Qt::MouseFocusReason, false},
    };
    QTableView* table = view_->printJobTableView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jobs_.clear();
        list({{home_.string() + "/1", listedJob("waiting", Status::WAITING)}});
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        ASSERT_EQ(buttons(), (std::array<bool, 4>{false, false, false, false}));
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(table, &in);
        EXPECT_EQ(buttons(), (std::array<bool, 4>{c.chosen, false, c.chosen, c.chosen}));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(table, &out);
    }
    // The chosen job gone in a rebuild: nothing is chosen in its place.
    list({{home_.string() + "/1", listedJob("waiting", Status::WAITING)}});
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(table, &in);
    ASSERT_EQ(buttons(), (std::array<bool, 4>{true, false, true, true}));
    jobs_.clear();
    list({{home_.string() + "/2", listedJob("other", Status::WAITING)}});
    EXPECT_EQ(buttons(), (std::array<bool, 4>{false, false, false, false}));
}

// The jobs the start's reset found accepted and not printed: a row each
// (not a cancelled job, nor a folder without its file), with its document,
// printer and the status text "Not printed", outside the count; the rows of
// jobs listed later come first; only its deletion is offered, and deleting
// deletes the row alone.
TEST_F(JobListWindowTest, JobsFoundNotPrintedAreRowsUntilTheUserDeletesThem) {
    using SendStatus = dp::PrintJobInfo::SendStatus;
    const fs::path spool = dp::SendJobList::spoolFolderPath();
    ASSERT_TRUE(pjmtest::leaveJob(spool / "waiting", "waiting", SendStatus::START));
    ASSERT_TRUE(pjmtest::leaveJob(spool / "canceled", "canceled", SendStatus::CANCEL));
    fs::create_directories(spool / "printed");
    ASSERT_TRUE(model_.setup(spool.string()));
    EXPECT_FALSE(fs::exists(spool / "waiting"));
    ASSERT_EQ(view_->printJobTableView()->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "job waiting");
    EXPECT_EQ(cell(0, 1), "Not printed");
    EXPECT_EQ(cell(0, 2), "2");
    EXPECT_EQ(cell(0, 4), "LX-K1");
    EXPECT_EQ(cell(0, 5), "127.0.0.1");
    EXPECT_EQ(view_->statusTextField()->text().toStdString(), "Documents waiting: 0");
    select(0);
    EXPECT_EQ(buttons(), (std::array<bool, 4>{false, false, true, true}));

    // A rebuild (here of rows the engine never lists) keeps the row last.
    jobs_ = {{spool.string() + "/new", listedJob("new", Status::WAITING)}};
    model_.updatePrintJobInfos(jobs_);
    ASSERT_EQ(view_->printJobTableView()->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0) + " / " + cell(1, 0), "new / job waiting");
    EXPECT_EQ(view_->statusTextField()->text().toStdString(), "Documents waiting: 1");
    select(1);
    view_->cancelButton()->click();
    ASSERT_EQ(view_->printJobTableView()->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "new");
    model_.updatePrintJobInfos(jobs_);
    EXPECT_EQ(view_->printJobTableView()->model()->rowCount(), 1);
    // The deleted row is gone from the list the next start reads too.
    EXPECT_TRUE(dp::SendJobList::getInstance()->notPrintedJobs().empty());
    std::ifstream file(spool.string() + dp::SendJobList::kNotPrintedFileSuffix);
    const std::string kept((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(kept, "not-printed 1\n");
}

} // namespace
