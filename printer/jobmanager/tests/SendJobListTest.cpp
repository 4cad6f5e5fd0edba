// The spool folder's reset and watch, and the send job list it feeds: jobs
// listed from their "print.job" in the order of their print, and the
// listener told on the main thread.
#include "dp/jobmanager/SendJobList.h"
#include "UndeletableFolder.h"
#include "dp/jobfile/PrintJobFileManager.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace {

using namespace dp;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using SendStatus = PrintJobInfo::SendStatus;

PrintJobInfo jobFile(const std::string& description, const OrderInfo& order,
                     SendStatus status = SendStatus::WAIT, const std::string& printer = "SN1") {
    return PrintJobInfo(status, discovery::PrinterPortType::IPv4, printer, "LX-Q4", "", "",
                        "127.0.0.1", "", "job " + description, 1, description, "20240102030405",
                        order, 1);
}

// Each test has a cache folder of its own, so tests running side by side
// never share a spool folder.
class SendJobListTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        savedCache_ = cache;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(cache) / "dp-jobmanager-tests" / info->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        fs::permissions(home_, fs::perms::owner_all);
        ::setenv("XDG_CACHE_HOME", home_.c_str(), 1);
        spool_ = SendJobList::spoolFolderPath();
        ASSERT_FALSE(spool_.empty());
        list_ = SendJobList::getInstance();
        list_->setJobListChangedCallback(
            [this](const SendJobList::JobMap& jobs) { changes_.push_back(jobs); });
    }
    void TearDown() override {
        list_.reset();
        SendJobList::deleteInstance();
        qmk::platform::MainLoop::instance().runPending();
        ::setenv("XDG_CACHE_HOME", savedCache_.c_str(), 1);
        fs::permissions(home_, fs::perms::owner_all);
        fs::remove_all(home_);
    }

    std::string jobFolder(const std::string& name) const { return spool_ + "/" + name; }

    void writeJob(const std::string& name, const PrintJobInfo& info) {
        fs::create_directories(jobFolder(name));
        ASSERT_TRUE(PrintJobFileManager(jobFolder(name)).writePrintJobInfo(info));
    }

    // Serves the main loop until the list the listener heard last satisfies the check.
    bool waitForList(const std::function<bool(const SendJobList::JobMap&)>& check) {
        return qmk::platform::MainLoop::instance().runUntil(
            [&] { return !changes_.empty() && check(changes_.back()); }, 5000ms);
    }
    const SendJobList::JobMap& current() const { return changes_.back(); }
    // Serves the main loop for the whole time, so reports under way have run.
    static void serveFor(std::chrono::milliseconds time) {
        qmk::platform::MainLoop::instance().runUntil([] { return false; }, time);
    }

    std::string savedCache_;
    fs::path home_;
    std::string spool_;
    std::shared_ptr<SendJobList> list_;
    std::vector<SendJobList::JobMap> changes_;
};

TEST_F(SendJobListTest, EmptiesALeftoverSpoolFolderWithoutFollowingLinks) {
    const fs::path outside = home_ / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "mine";
    fs::create_directories(spool_ + "/old-job");
    ASSERT_TRUE(PrintJobFileManager(spool_ + "/old-job")
                    .writePrintJobInfo(jobFile("old", OrderInfo("C", 1, 1))));
    fs::create_directory_symlink(outside, spool_ + "/old-job/linked-folder");
    fs::create_symlink(outside / "keep.txt", spool_ + "/linked-file");
    fs::create_directory_symlink(outside, spool_ + ".trash");

    ASSERT_TRUE(list_->setJobDirectoryPath(spool_ + "/"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(spool_)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"empty"}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(spool_ + ".trash")));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_EQ(fs::status(spool_).permissions() & fs::perms::all, fs::perms::owner_all);
    qmk::platform::MainLoop::instance().runPending();
    EXPECT_TRUE(changes_.empty());
    // A job written after the reset is the first change heard: the new
    // watch reports it, and nothing of the old folder came before it.
    writeJob("new-job", jobFile("new", OrderInfo("N", 1, 1)));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return !jobs.empty(); }));
    for (const auto& heard : changes_) {
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.count(jobFolder("new-job")), 1u);
    }
    SendJobInfo info;
    EXPECT_FALSE(SendJobList::getJobInfo(spool_ + "/old-job", info));
}

TEST_F(SendJobListTest, RefusesAnyOtherPathAndALinkInTheSpoolFoldersPlaceUntouched) {
    const fs::path other = home_ / "elsewhere" / SendJobList::kSpoolFolderName;
    fs::create_directories(other);
    std::ofstream(other / "data") << "x";
    const std::string temporary = fs::path(spool_).parent_path().string();
    for (const std::string& path :
         {other.string(), temporary, temporary + "/VuriraZovov2", spool_ + "/job",
          temporary + "/x/../VuriraZovov", std::string("relative/VuriraZovov"), std::string()}) {
        EXPECT_FALSE(list_->setJobDirectoryPath(path)) << path;
    }
    EXPECT_TRUE(fs::exists(other / "data"));
    EXPECT_FALSE(fs::exists(spool_));

    fs::create_directory_symlink(other, spool_);
    EXPECT_FALSE(list_->setJobDirectoryPath(spool_));
    EXPECT_TRUE(fs::is_symlink(spool_));
    EXPECT_TRUE(fs::exists(other / "data"));
    fs::remove(spool_);
    EXPECT_TRUE(list_->setJobDirectoryPath(spool_));
}

// A trash an earlier start could not delete (something in it this user may
// not remove) is moved aside under a fresh name: the spool folder is still
// emptied, its leftover job noted as not printed and never listed, and the
// next start does the same.
TEST_F(SendJobListTest, ATrashThatCannotBeDeletedIsMovedAsideAndTheSpoolIsStillEmptied) {
    const fs::path stuck = fs::path(spool_ + ".trash") / "other-account";
    fs::create_directories(stuck);
    std::ofstream(stuck / "theirs") << "x";
    pjmtest::UndeletableFolder undeletable(stuck.string());
    if (!undeletable.made()) {
        GTEST_SKIP() << "the file system cannot make a folder undeletable";
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) { // the manager ends; its jobs stay in the spool folder
            list_.reset();
            SendJobList::deleteInstance();
            list_ = SendJobList::getInstance();
        }
        writeJob("left", jobFile("left", OrderInfo("L", 1, 1), SendStatus::START));
        writeJob("canceled", jobFile("canceled", OrderInfo("C", 1, 1), SendStatus::CANCEL));
        fs::create_directories(jobFolder("unreadable"));
        std::ofstream(jobFolder("unreadable") + "/print.job") << "<half";

        ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(spool_)) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"empty"}));
        const SendJobList::JobMap notPrinted = list_->notPrintedJobs();
        ASSERT_EQ(notPrinted.size(), 1u);
        EXPECT_EQ(notPrinted.begin()->first, jobFolder("left"));
        EXPECT_EQ(notPrinted.begin()->second.jobName(), "job left");
        EXPECT_EQ(notPrinted.begin()->second.printerName(), "LX-Q4");
        SendJobInfo info;
        EXPECT_FALSE(SendJobList::getJobInfo(jobFolder("left"), info));
        EXPECT_TRUE(fs::exists(stuck / "theirs"));
    }
    serveFor(200ms);
    EXPECT_TRUE(changes_.empty());
}

// A reset killed after it moved the spool folder aside leaves the accepted
// jobs in the trash: the next reset reads every trash (never through a
// link) as a leftover spool folder before it deletes anything.
TEST_F(SendJobListTest, TheJobsInATrashAKilledResetLeftAreNotedBeforeTheTrashIsDeleted) {
    const fs::path outside = home_ / "outside";
    const auto leave = [](const fs::path& folder, const std::string& name, SendStatus status) {
        fs::create_directories(folder / name);
        ASSERT_TRUE(PrintJobFileManager((folder / name).string())
                        .writePrintJobInfo(jobFile(name, OrderInfo(name, 1, 1), status)));
    };
    leave(spool_ + ".trash", "moved", SendStatus::START);
    leave(spool_ + ".trash", "given-up", SendStatus::CANCEL);
    leave(spool_ + ".trash.2", "waiting", SendStatus::WAIT);
    leave(outside, "linked", SendStatus::START);
    fs::create_directory_symlink(outside, spool_ + ".trash.3");
    writeJob("left", jobFile("left", OrderInfo("L", 1, 1), SendStatus::START));

    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    std::vector<std::string> noted;
    for (const auto& [folder, info] : list_->notPrintedJobs()) {
        noted.push_back(folder + " " + info.jobName());
    }
    EXPECT_EQ(noted, (std::vector<std::string>{jobFolder("left") + " job left",
                                               jobFolder("moved") + " job moved",
                                               jobFolder("waiting") + " job waiting"}));
    for (const char* trash : {".trash", ".trash.1", ".trash.2", ".trash.3"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(spool_ + trash))) << trash;
    }
    EXPECT_TRUE(fs::exists(outside / "linked" / "print.job"));
}

// The jobs not printed stay listed across any number of starts, each from
// the file beside the spool folder, until the user deletes their row; a
// line of the file that is not a job of this spool folder is passed over.
TEST_F(SendJobListTest, TheJobsNotPrintedStayListedAtEveryStartUntilTheUserDeletesTheirRow) {
    writeJob("first", jobFile("first\tof\ntwo %09", OrderInfo("F", 2, 3), SendStatus::START));
    writeJob("second", jobFile("second", OrderInfo("S", 1, 1), SendStatus::WAIT));
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    const SendJobList::JobMap found = list_->notPrintedJobs();
    ASSERT_EQ(found.size(), 2u);
    const auto restart = [this] {
        list_.reset();
        SendJobList::deleteInstance();
        list_ = SendJobList::getInstance();
        return list_->setJobDirectoryPath(spool_);
    };
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(restart());
        EXPECT_EQ(list_->notPrintedJobs(), found) << start;
    }
    EXPECT_EQ(found.at(jobFolder("first")).jobName(), "job first\tof\ntwo %09");
    EXPECT_EQ(found.at(jobFolder("first")).orderInfo(), OrderInfo("F", 2, 3));

    EXPECT_TRUE(list_->forgetNotPrinted(jobFolder("first")));
    EXPECT_EQ(list_->notPrintedJobs().count(jobFolder("first")), 0u);
    ASSERT_TRUE(restart());
    EXPECT_EQ(list_->notPrintedJobs(),
              (SendJobList::JobMap{{jobFolder("second"), found.at(jobFolder("second"))}}));

    const std::string file = spool_ + SendJobList::kNotPrintedFileSuffix;
    std::ofstream(file, std::ios::app)
        << "half a line\n"
        << "/elsewhere/job\tjob\t0\tSN1\t1\tLX-Q4\tp\tp\t20240102030405\t0\t1\tC\t1\t1\n"
        << spool_ << "/../up\tjob\t0\tSN1\t1\tLX-Q4\tp\tp\t20240102030405\t0\t1\tC\t1\t1\n"
        << spool_ << "/bad\tjob\t0\tSN1\t70000\tLX-Q4\tp\tp\t20240102030405\t0\t1\tC\t1\t1\n"
        << spool_ << "/cut\tjob\t0\tSN1\t1\tLX-Q4\tp\tp\t2024";
    ASSERT_TRUE(restart());
    EXPECT_EQ(list_->notPrintedJobs().size(), 1u);
    EXPECT_EQ(list_->notPrintedJobs().count(jobFolder("second")), 1u);
}

// A row keeps its job's status through any number of starts, whichever
// status the manager wrote: a job whose send failed or that the printer
// would not take is listed as not printed like a waiting one.
TEST_F(SendJobListTest, EveryStatusARowIsWrittenWithIsReadBackAtTheNextStarts) {
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    const std::string file = spool_ + SendJobList::kNotPrintedFileSuffix;
    std::map<std::string, int> statusOf;
    {
        std::ofstream rows(file, std::ios::app);
        for (int status = 0; status <= static_cast<int>(SendJobTaskStatus::PRINTER_BUSY);
             ++status) {
            const std::string folder = jobFolder("s" + std::to_string(status));
            statusOf[folder] = status;
            rows << folder << "\tjob\t" << status
                 << "\tSN1\t1\tLX-Q4\tp\tp\t20240102030405\t0\t1\tC\t1\t1\n";
        }
        rows << jobFolder("beyond")
             << "\tjob\t9\tSN1\t1\tLX-Q4\tp\tp\t20240102030405\t0\t1\tC\t1\t1\n";
    }
    for (int start = 0; start < 3; ++start) {
        list_.reset();
        SendJobList::deleteInstance();
        list_ = SendJobList::getInstance();
        ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
        std::map<std::string, int> read;
        for (const auto& [folder, info] : list_->notPrintedJobs()) {
            read[folder] = static_cast<int>(info.status());
        }
        EXPECT_EQ(read, statusOf) << "start " << start;
    }
}

// The manager killed again and again at any step of its reset or while the
// user deletes a row, each kill followed by a new start: at the end every
// accepted job the printer did not take is listed as not printed (but for
// rows the user deleted), none the printer took or the user cancelled is
// listed, and none is ever put back to be sent again. Each kill stops the
// manager at a step first (the reset's watcher, or the row's deletion) and
// comes once it says it stands there, so every step is met on any machine.
TEST_F(SendJobListTest, KillsAtEveryStepOfTheResetLoseNoJobNotPrintedAndSendNoneAgain) {
    std::set<std::string> accepted; // not printed, not cancelled
    std::set<std::string> neverListed;
    std::set<std::string> deleting; // the user's deletion started
    std::set<std::string> deleted;  // and ended
    std::set<std::string> killedAt;
    std::map<std::string, std::string> kindOf;
    std::mt19937 random(148);
    // Where a kill may come: the reset's steps, then the reset done, the
    // user's deletion of a row under way and that deletion done.
    constexpr int kResetDone = static_cast<int>(SendJobList::ResetStep::Watched) + 1;
    constexpr int kDeleting = kResetDone + 1;
    constexpr int kDeleted = kDeleting + 1;
    constexpr int kStops = kDeleted + 1;
    std::set<int> stoppedAt;
    int kills = 0;
    for (int round = 0; kills < 200; ++round) {
        // The application spools while the manager says it is ready.
        if (fs::exists(spool_ + "/" + SendJobList::kReadyMarkerName)) {
            for (int k = 0; k < 2; ++k) {
                const std::string name = "r" + std::to_string(round) + "-" + std::to_string(k);
                // Kind 3: a job whose send failed, listed in status 4.
                const unsigned kind = random() % 4;
                writeJob(name, jobFile(name, OrderInfo(name, 1, 1),
                                       kind == 1   ? SendStatus::CANCEL
                                       : kind == 3 ? SendStatus::ERROR
                                                   : SendStatus::START));
                if (kind == 0) { // the printer holds it whole
                    std::ofstream(jobFolder(name) + "/" + SendJobList::kOnPrinterMarkerName);
                }
                (kind < 2 ? neverListed : accepted).insert(jobFolder(name));
                kindOf[jobFolder(name)] = kind == 0   ? "held by the printer"
                                          : kind == 1 ? "cancelled"
                                                      : "accepted";
            }
        }
        int channel[2];
        ASSERT_EQ(::pipe2(channel, O_CLOEXEC), 0);
        const bool deleteRow = round % 3 == 1;
        const bool runToTheEnd = round % 8 == 0;
        const int stopAt = runToTheEnd ? -1 : static_cast<int>(random() % kStops);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            const auto say = [&](const std::string& line) {
                return ::write(channel[1], line.data(), line.size()) ==
                       static_cast<ssize_t>(line.size());
            };
            // Says where it stands and waits there for the kill.
            const auto stop = [&](int point) {
                if (point == stopAt) {
                    say("stopped " + std::to_string(point) + "\n");
                    for (;;) {
                        ::pause();
                    }
                }
            };
            SendJobList::setResetWatcher(
                [&](SendJobList::ResetStep step) { stop(static_cast<int>(step)); });
            const std::shared_ptr<SendJobList> list = SendJobList::getInstance();
            const bool reset = list->setJobDirectoryPath(spool_);
            if (reset) {
                stop(kResetDone);
            }
            const SendJobList::JobMap rows = list->notPrintedJobs();
            if (reset && deleteRow && !rows.empty()) {
                const std::string row = rows.begin()->first;
                say("deleting " + row + "\n");
                stop(kDeleting);
                if (list->forgetNotPrinted(row)) {
                    say("deleted " + row + "\n");
                    stop(kDeleted);
                }
            }
            ::_exit(reset ? 0 : 1);
        }
        ::close(channel[1]);
        // Reads what the manager says until it stops or ends (a round whose
        // stop is not on its way, such as a deletion without a row, ends).
        std::string said;
        bool stopped = false;
        char buffer[4096];
        for (ssize_t got = 0; !stopped && (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, static_cast<std::size_t>(got));
            stopped = said.find("stopped ") != std::string::npos && said.back() == '\n';
        }
        if (stopped) {
            ::kill(child, SIGKILL);
            ++kills;
            stoppedAt.insert(stopAt);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (runToTheEnd) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        ::close(channel[0]);
        std::istringstream lines(said);
        for (std::string word, row; lines >> word >> row;) {
            if (word == "deleting") {
                deleting.insert(row);
            } else if (word == "deleted") {
                deleted.insert(row);
            }
        }
        if (stopped) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            const bool trash = fs::exists(fs::symlink_status(spool_ + ".trash")) ||
                               fs::exists(fs::symlink_status(spool_ + ".trash.1"));
            killedAt.insert(trash                 ? "with the spool folder in the trash"
                            : !fs::exists(spool_) ? "before the spool folder was made anew"
                            : fs::exists(spool_ + "/" + SendJobList::kReadyMarkerName)
                                ? "after the reset"
                                : "before the spool folder was moved aside");
        }
    }

    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(spool_)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"empty"}));
    const SendJobList::JobMap rows = list_->notPrintedJobs();
    for (const auto& [folder, info] : rows) {
        EXPECT_EQ(accepted.count(folder), 1u) << folder << " " << kindOf[folder];
        EXPECT_EQ(deleted.count(folder), 0u) << folder;
    }
    for (const std::string& folder : accepted) {
        if (deleting.count(folder) == 0) {
            EXPECT_EQ(rows.count(folder), 1u) << folder << " lost";
        }
    }
    EXPECT_FALSE(deleted.empty());
    // The kills met the reset at each of its steps.
    EXPECT_GE(killedAt.size(), 3u) << ::testing::PrintToString(killedAt);
    EXPECT_EQ(killedAt.count("with the spool folder in the trash"), 1u);
    std::set<int> everyStop;
    for (int point = 0; point < kStops; ++point) {
        everyStop.insert(point);
    }
    EXPECT_EQ(stoppedAt, everyStop) << "a kill never met a step";
}

// A spool folder that cannot be moved aside is not reset: the reset says so,
// and nothing watches or marks it ready.
TEST_F(SendJobListTest, ASpoolFolderThatCannotBeMovedAsideIsReportedAndNotTaken) {
    writeJob("left", jobFile("left", OrderInfo("L", 1, 1), SendStatus::START));
    const std::string temporary = fs::path(spool_).parent_path().string();
    pjmtest::UndeletableFolder undeletable(temporary);
    if (!undeletable.made()) {
        GTEST_SKIP() << "the file system cannot make a folder undeletable";
    }
    EXPECT_FALSE(list_->setJobDirectoryPath(spool_));
    undeletable.release();
    EXPECT_FALSE(fs::exists(spool_ + "/empty"));
    EXPECT_TRUE(fs::exists(jobFolder("left") + "/print.job"));
    serveFor(200ms);
    EXPECT_TRUE(changes_.empty());
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    EXPECT_EQ(list_->notPrintedJobs().size(), 1u);
}

TEST_F(SendJobListTest, ListsTheJobsOfOnePrintInTheirOrderWhateverOrderTheyAppearIn) {
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    writeJob("job-2", jobFile("two", OrderInfo("P", 2, 3)));
    // Another printer's job with the same numbers does not wait for this print.
    writeJob("other-2", jobFile("other", OrderInfo("P", 1, 3), SendStatus::WAIT, "SN2"));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.size() == 1; }));
    EXPECT_EQ(current().count(jobFolder("other-2")), 1u);

    writeJob("job-1", jobFile("one", OrderInfo("P", 1, 3)));
    writeJob("job-3", jobFile("three", OrderInfo("P", 3, 3)));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.size() == 4; }));
    // Each list that holds a job holds its predecessor too.
    for (const auto& jobs : changes_) {
        if (jobs.count(jobFolder("job-2")) != 0) {
            EXPECT_EQ(jobs.count(jobFolder("job-1")), 1u);
        }
        if (jobs.count(jobFolder("job-3")) != 0) {
            EXPECT_EQ(jobs.count(jobFolder("job-2")), 1u);
        }
    }
    const SendJobInfo& two = current().at(jobFolder("job-2"));
    EXPECT_EQ(two.jobName(), "job two");
    EXPECT_EQ(two.status(), SendJobTaskStatus::WAITING);
    EXPECT_EQ(two.displayPortName(), "127.0.0.1");

    // The print is complete: a new print of the same category starts at 1 again.
    writeJob("again-1", jobFile("again", OrderInfo("P", 1, 1)));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.size() == 5; }));
}

// A row's copies are those its job prints: the manager's sends times the
// copies the printer makes of each.
TEST_F(SendJobListTest, ARowShowsTheCopiesItsJobPrints) {
    struct Case {
        const char* name;
        std::uint32_t sends;
        std::uint32_t printerCopies;
        std::uint16_t shown;
    };
    const Case cases[] = {
        {"printer-makes-3", 1, 3, 3},
        {"manager-sends-3", 3, 1, 3},
        {"one", 1, 1, 1},
    };
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    for (const Case& c : cases) {
        PrintJobInfo info(SendStatus::WAIT, discovery::PrinterPortType::IPv4, "SN1", "LX-Q4", "",
                          "", "127.0.0.1", "", c.name, c.sends, c.name, "20240102030405",
                          OrderInfo(c.name, 1, 1), 1);
        info.setPrinterCopies(c.printerCopies);
        writeJob(c.name, info);
    }
    ASSERT_TRUE(waitForList([&](const auto& jobs) { return jobs.size() == std::size(cases); }));
    for (const Case& c : cases) {
        EXPECT_EQ(current().at(jobFolder(c.name)).copies(), c.shown) << c.name;
    }
}

TEST_F(SendJobListTest,
       ListsAJobCanceledOnArrivalAsCanceledDropsItAtItsNextChangeAndNeverListsItAgain) {
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    writeJob("canceled", jobFile("c", OrderInfo("C", 1, 1), SendStatus::CANCEL));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.size() == 1; }));
    EXPECT_EQ(current().begin()->second.status(), SendJobTaskStatus::CANCELED);

    ASSERT_TRUE(PrintJobFileManager(jobFolder("canceled"))
                    .writePrintJobInfo(jobFile("c", OrderInfo("C", 1, 1), SendStatus::CANCEL)));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.empty(); }));

    // A cancel is final: reports that come after the drop (reports are
    // handled side by side, so one of an earlier write may come late) do
    // not list the job again while its file is there.
    ASSERT_TRUE(PrintJobFileManager(jobFolder("canceled"))
                    .writePrintJobInfo(jobFile("c", OrderInfo("C", 1, 1), SendStatus::CANCEL)));

    // A listed job whose file turns to CANCEL leaves the list; a status the
    // sender reported is kept over the file's.
    writeJob("listed", jobFile("l", OrderInfo("L", 1, 1)));
    ASSERT_TRUE(
        waitForList([&](const auto& jobs) { return jobs.count(jobFolder("listed")) == 1; }));
    serveFor(300ms);
    EXPECT_EQ(current().count(jobFolder("canceled")), 0u);
    SendJobInfo info;
    ASSERT_TRUE(SendJobList::getJobInfo(jobFolder("listed"), info));
    info.setStatus(SendJobTaskStatus::SENDING);
    list_->updateSendJobInfo(jobFolder("listed"), info);
    ASSERT_TRUE(PrintJobFileManager(jobFolder("listed"))
                    .writePrintJobInfo(jobFile("l", OrderInfo("L", 1, 1), SendStatus::START)));
    serveFor(300ms);
    ASSERT_TRUE(SendJobList::getJobInfo(jobFolder("listed"), info));
    EXPECT_EQ(info.status(), SendJobTaskStatus::SENDING);
    ASSERT_TRUE(PrintJobFileManager(jobFolder("listed"))
                    .writePrintJobInfo(jobFile("l", OrderInfo("L", 1, 1), SendStatus::CANCEL)));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.empty(); }));
    // Gone and made anew, a folder of that name is a new job.
    // (A reader of its "print.job" may put the lock file back meanwhile.)
    for (int i = 0; i < 50 && fs::exists(jobFolder("canceled")); ++i) {
        std::error_code ignored;
        fs::remove_all(jobFolder("canceled"), ignored);
    }
    ASSERT_FALSE(fs::exists(jobFolder("canceled")));
    serveFor(300ms);
    writeJob("canceled", jobFile("c2", OrderInfo("C2", 1, 1)));
    ASSERT_TRUE(
        waitForList([&](const auto& jobs) { return jobs.count(jobFolder("canceled")) == 1; }));
}

TEST_F(SendJobListTest, HiddenNamesAndTheMarkerChangeNothingAndOtherItemsDeleteTheMarker) {
    ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
    const std::string marker = spool_ + "/empty";
    const auto markerGone = [&] {
        return qmk::platform::MainLoop::instance().runUntil([&] { return !fs::exists(marker); },
                                                            5000ms);
    };
    std::ofstream(spool_ + "/.hidden") << "x";
    std::ofstream(marker) << "";
    serveFor(300ms);
    EXPECT_TRUE(fs::exists(marker));
    fs::create_directories(jobFolder("job"));
    EXPECT_TRUE(markerGone());

    std::ofstream(marker) << "";
    std::ofstream(jobFolder("job") + "/.part") << "x";
    serveFor(300ms);
    EXPECT_TRUE(fs::exists(marker));
    // A folder inside a job folder is an item of it; what is inside is too deep.
    fs::create_directories(jobFolder("job") + "/deeper");
    EXPECT_TRUE(markerGone());
    std::ofstream(marker) << "";
    std::ofstream(jobFolder("job") + "/deeper/item") << "x";
    serveFor(300ms);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_TRUE(changes_.empty());

    // A data file does not list the job; its "print.job" does, and its deletion drops it.
    ASSERT_TRUE(PrintJobFileManager(jobFolder("job")).writePrintJobData(0, false, {1}));
    EXPECT_TRUE(markerGone());
    serveFor(200ms);
    EXPECT_TRUE(changes_.empty());
    ASSERT_TRUE(PrintJobFileManager(jobFolder("job"))
                    .writePrintJobInfo(jobFile("j", OrderInfo("J", 1, 1))));
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.size() == 1; }));
    fs::remove(jobFolder("job") + "/print.job");
    ASSERT_TRUE(waitForList([](const auto& jobs) { return jobs.empty(); }));
}

} // namespace
