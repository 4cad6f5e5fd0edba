// The spool job files: "print.job" in the form both programs share, its
// lock against another process, the status change under one hold of the
// lock, and the numbered data files.
#include "dp/testsupport/TestFolder.h"

#include "dp/NamedLock.h"
#include "dp/jobfile/PrintJobFileManager.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// Handed to posix_spawn so that the peer program runs with this process's environment.
extern char** environ;

namespace {

using dp::OrderInfo;
using dp::PrintJobFileManager;
using dp::PrintJobInfo;
using dp::discovery::PrinterPortType;
using SendStatus = PrintJobInfo::SendStatus;
using StatusChange = PrintJobFileManager::StatusChange;

// Binary mode keeps every byte, so comparisons with the golden files are exact. A file that cannot
// be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is closed, and the text is in the file, before the function
// returns. It writes in place and takes no lock.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The reading cases below replace literal pieces of this job's XML, such as "<Copies>2</Copies>"
// and the time stamp. Changing a value here means changing those texts and the golden file too.
PrintJobInfo ipv4Job(SendStatus status = SendStatus::WAIT) {
    return PrintJobInfo(status, PrinterPortType::IPv4, "SN0001", "LX-Q4 Series", "", "",
                        "192.168.1.20", "", "MQT_20240102030405_001", 2,
                        "6F9619FF-8B86-D011-B42D-00C04FC964FF", "20240102030405",
                        OrderInfo("0E984725-C51C-4BF4-9960-E1C80E27ABA0", 1, 3), 4);
}

// Covers what the IPv4 job does not: a scope id, an empty category, and a job name with "&", "<"
// and ">", which must survive escaping and reading back.
PrintJobInfo ipv6Job() {
    return PrintJobInfo(SendStatus::START, PrinterPortType::IPv6, "SN0002", "LX-K1", "", "",
                        "fe80::1", "3", "Holiday & <family>", 1,
                        "B8E1A7A2-4D0C-4B8E-9E0E-1A2B3C4D5E6F", "20240102030405",
                        OrderInfo("", 2, 2), 12);
}

// Carries a location id and a port name but no address, the set of fields buildTree writes for USB
// only.
PrintJobInfo usbJob() {
    return PrintJobInfo(SendStatus::ERROR, PrinterPortType::Usb, "SN0003", "LX-Q4 Series",
                        "336592896", "usb:001/004", "", "", "MQT_20240102030405_002", 1,
                        "C0FFEE00-0000-4000-8000-000000000001", "20240102030405",
                        OrderInfo("CAT", 1, 1), 1);
}

class PrintJobFiles : public TestFolder {
protected:
    std::string job() const { return folder_.string(); }
    std::string printJob() const { return path("print.job"); }

    // "print.job" of the IPv4 job with one text replaced.
    void writeVariant(const std::string& from, const std::string& to) {
        // Each call starts from a freshly written file, so replacements of earlier cases do not
        // add up. A failing ASSERT leaves only this helper; the calling test goes on with whatever
        // the file then holds.
        ASSERT_TRUE(PrintJobFileManager(job()).writePrintJobInfo(ipv4Job()));
        std::string text = fileText(printJob());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        writeText(printJob(), text);
    }
};

TEST_F(PrintJobFiles, WritesTheSharedFormAndReadsItBack) {
    struct Case {
        const char* golden;
        PrintJobInfo info;
    };
    // A job whose printer makes its copies tells how many it makes of each send.
    PrintJobInfo printerCopies = ipv4Job();
    printerCopies.setPrinterCopies(3);
    // The golden files pin the exact bytes, including element order and indentation, so a change
    // to buildTree or saveForXml that still reads back correctly is noticed here all the same.
    for (const Case& c :
         {Case{"print_ipv4.job", ipv4Job()}, Case{"print_ipv6.job", ipv6Job()},
          Case{"print_usb.job", usbJob()}, Case{"print_ipv4_printer_copies.job", printerCopies}}) {
        PrintJobFileManager writer(job());
        ASSERT_TRUE(writer.writePrintJobInfo(c.info)) << c.golden;
        EXPECT_EQ(fileText(printJob()), fileText(std::string(DP_JOBFILE_TEST_DATA "/") + c.golden))
            << c.golden;
        PrintJobInfo none;
        EXPECT_FALSE(writer.getPrintJobInfo(none)); // a write does not fill the cache

        // A second manager, so the record can only come from the file and not from anything the
        // writer keeps in memory.
        PrintJobFileManager reader(job());
        ASSERT_TRUE(reader.readPrintJobInfo()) << c.golden;
        PrintJobInfo read;
        ASSERT_TRUE(reader.getPrintJobInfo(read));
        EXPECT_EQ(read, c.info) << c.golden;
        SendStatus status{};
        ASSERT_TRUE(reader.getSendStatus(status));
        EXPECT_EQ(status, c.info.sendStatus());
    }
    // The lock is a file of its own beside "print.job" and is still there after the hold has
    // ended.
    EXPECT_TRUE(std::filesystem::exists(path("print.job.lock")));
}

TEST_F(PrintJobFiles, ReadsEachFieldByItsOnlyElementAndRefusesWhatItCannotUse) {
    // One replacement in the IPv4 job and what should come of it. The address and the copies are
    // compared only when reads is true, so they are mere fillers in the failing cases.
    struct Case {
        const char* from;
        const char* to;
        bool reads;
        const char* address;
        std::uint32_t copies;
        std::uint32_t printerCopies = 1;
    };
    // Two IPAddress elements make the look-up find two and return empty, yet the job reads. "2x"
    // stops at the letter and gives 2, and " +7" gives 7 after the white space and the sign.
    // 4294967296 is one more than 32 bits hold, and "-3" is a negative number other than zero, so
    // both fail. Without its closing root tag the document is not well-formed.
    const Case cases[] = {
        {"<IPAddress>192.168.1.20</IPAddress>",
         "<IPAddress>192.168.1.20</IPAddress><IPAddress>10.0.0.1</IPAddress>", true, "", 2},
        {"<Copies>2</Copies>", "<Copies>2x</Copies>", true, "192.168.1.20", 2},
        {"<Copies>2</Copies>", "<Copies> +7</Copies>", true, "192.168.1.20", 7},
        {"<Copies>2</Copies>", "<Copies>x2</Copies>", false, "", 0},
        {"<Copies>2</Copies>", "<Copies>4294967296</Copies>", false, "", 0},
        {"<Copies>2</Copies>", "<Copies>-3</Copies>", false, "", 0},
        {"<Copies>2</Copies>", "<Copies/>", false, "", 0},
        {"<PageCount>4</PageCount>", "<PageCount>four</PageCount>", false, "", 0},
        // The copies the printer makes: a value that is no number, or 0,
        // leaves the sends alone to make them.
        {"<PageCount>4</PageCount>", "<PageCount>4</PageCount><PrinterCopies>3</PrinterCopies>",
         true, "192.168.1.20", 2, 3},
        {"<PageCount>4</PageCount>", "<PageCount>4</PageCount><PrinterCopies>x</PrinterCopies>",
         true, "192.168.1.20", 2, 1},
        {"<PageCount>4</PageCount>", "<PageCount>4</PageCount><PrinterCopies>0</PrinterCopies>",
         true, "192.168.1.20", 2, 1},
        {"<PrintNo>1</PrintNo>", "<PrintNo></PrintNo>", false, "", 0},
        {"sendStatus=\"WAIT\"", "sendStatus=\"wait\"", false, "", 0},
        {"sendStatus=\"WAIT\"", "", false, "", 0},
        {"portType=\"IPV4\"", "portType=\"SERIAL\"", false, "", 0},
        {"<Description>6F9619FF-8B86-D011-B42D-00C04FC964FF</Description>", "<Description/>", false,
         "", 0},
        {"<TimeStamp>20240102030405</TimeStamp>", "", false, "", 0},
        {"</PrintJobInfo>", "", false, "", 0},
    };
    for (const Case& c : cases) {
        writeVariant(c.from, c.to);
        // A new manager for each case, so that no record cached by an earlier one can hide a
        // failed read.
        PrintJobFileManager reader(job());
        EXPECT_EQ(reader.readPrintJobInfo(), c.reads) << c.to;
        PrintJobInfo read;
        EXPECT_EQ(reader.getPrintJobInfo(read), c.reads) << c.to;
        if (c.reads) {
            EXPECT_EQ(read.ipAddress(), c.address) << c.to;
            EXPECT_EQ(read.copies(), c.copies) << c.to;
            EXPECT_EQ(read.printerCopies(), c.printerCopies) << c.to;
        }
    }

    // A USB job ignores an address element; an IPv4 job the USB fields.
    ASSERT_TRUE(PrintJobFileManager(job()).writePrintJobInfo(usbJob()));
    std::string text = fileText(printJob());
    // Replacing zero characters inserts the address in front of the location id. parseTree looks
    // for an address only with the two IP port types, so it must come back empty.
    text.replace(text.find("<LocationID>"), 0, "<IPAddress>10.0.0.9</IPAddress>");
    writeText(printJob(), text);
    PrintJobFileManager reader(job());
    ASSERT_TRUE(reader.readPrintJobInfo());
    PrintJobInfo read;
    ASSERT_TRUE(reader.getPrintJobInfo(read));
    EXPECT_EQ(read.ipAddress(), "");
    EXPECT_EQ(read.locationId(), "336592896");

    // A failed read drops what an earlier one cached.
    std::filesystem::remove(printJob());
    EXPECT_FALSE(reader.readPrintJobInfo());
    EXPECT_FALSE(reader.getPrintJobInfo(read));
}

TEST_F(PrintJobFiles, WritesNoRecordOutsideTheListsAndKeepsTheOldFile) {
    PrintJobFileManager manager(job());
    ASSERT_TRUE(manager.writePrintJobInfo(ipv4Job()));
    const std::string before = fileText(printJob());

    // Each of the three records is refused by a different check in buildTree: a port type that
    // matches no case, the Unknown port type, and a status without a text. All of them return
    // before the lock and the file are touched.
    PrintJobInfo portZero = ipv4Job();
    portZero = PrintJobInfo(SendStatus::WAIT, static_cast<PrinterPortType>(0), "id", "name", "", "",
                            "1.2.3.4", "", "job", 1, "desc", "20240102030405", OrderInfo(), 1);
    PrintJobInfo unknownPort = portZero;
    unknownPort = PrintJobInfo(SendStatus::WAIT, PrinterPortType::Unknown, "id", "name", "", "",
                               "1.2.3.4", "", "job", 1, "desc", "20240102030405", OrderInfo(), 1);
    PrintJobInfo statusFour = ipv4Job();
    statusFour.setSendStatus(static_cast<SendStatus>(4));
    for (const PrintJobInfo* info : {&portZero, &unknownPort, &statusFour}) {
        EXPECT_FALSE(manager.writePrintJobInfo(*info));
    }
    EXPECT_EQ(fileText(printJob()), before);

    std::filesystem::remove(printJob());
    // With no file in place, a refused write must not create one either.
    EXPECT_FALSE(manager.writePrintJobInfo(portZero));
    EXPECT_FALSE(std::filesystem::exists(printJob()));
}

// Temporaries of "print.job" that killed writes left are removed at the
// job's next write; one a writer still fills (it holds its lock) stays, and
// so do other names.
TEST_F(PrintJobFiles, AWriteRemovesTheTemporariesKilledWritesLeft) {
    // Both names have the form the clean-up looks for: a dot, the target's name and two numbers.
    // The names that must survive each differ in one respect: a letter in place of a number,
    // another target, or no leading dot.
    const std::vector<std::string> stale{".print.job.4242.0", ".print.job.77.12"};
    for (const std::string& name : stale) {
        writeText(path(name), "<half");
    }
    const std::string busy = path(".print.job.99.1");
    writeText(busy, "<busy");
    // A flock lock belongs to the open file description, so the one taken here stands against the
    // manager's own attempt even though both are in the same process.
    const int busyFd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);
    for (const char* other : {".print.job.x.1", ".00001.5.5", "print.job.1.1"}) {
        writeText(path(other), "kept");
    }

    PrintJobFileManager manager(job());
    ASSERT_TRUE(manager.writePrintJobInfo(ipv4Job()));
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(busy));
    for (const char* other : {".print.job.x.1", ".00001.5.5", "print.job.1.1"}) {
        EXPECT_TRUE(std::filesystem::exists(path(other))) << other;
    }
    ::close(busyFd);
    // Closing the descriptor gave up its lock, so the temporary now counts as left behind. The
    // status change saves the file through the same path as a full write and therefore clears it
    // away.
    EXPECT_EQ(
        manager.changeSendStatus(SendStatus::ERROR, &PrintJobFileManager::canChangeSendStatus),
        StatusChange::CHANGED);
    EXPECT_FALSE(std::filesystem::exists(busy));
    ASSERT_TRUE(manager.readPrintJobInfo());
}

TEST_F(PrintJobFiles, NumbersDataFilesAndFindsTheLastOne) {
    PrintJobFileManager manager(job());
    ASSERT_TRUE(manager.writePrintJobData(0, true, {1, 2, 3}));
    EXPECT_TRUE(std::filesystem::exists(path("00000E")));
    // Has to start as false, since readPrintJobData only ever sets the flag to true.
    bool last = false;
    ASSERT_TRUE(manager.readPrintJobData(0, &last));
    EXPECT_TRUE(last);
    EXPECT_EQ(manager.printJobData(), (std::vector<std::uint8_t>{1, 2, 3}));

    // An empty block is still a block: the file is created, and reading it succeeds with no bytes.
    ASSERT_TRUE(manager.writePrintJobData(1, false, {}));
    ASSERT_TRUE(manager.writePrintJobData(7, true, {7}));
    EXPECT_TRUE(std::filesystem::exists(path("00001")));
    EXPECT_TRUE(std::filesystem::exists(path("00007E")));
    // Starts as true to show that the flag is not reset to false for a plain file.
    bool untouched = true;
    ASSERT_TRUE(manager.readPrintJobData(1, &untouched));
    EXPECT_TRUE(untouched); // a plain file leaves the flag alone
    EXPECT_TRUE(manager.printJobData().empty());

    EXPECT_FALSE(manager.readPrintJobData(2, &last));
    EXPECT_TRUE(manager.printJobData().empty());
    // "00000E" and "00007E" both exist at this point, and the lower number is the one returned.
    EXPECT_EQ(manager.readEndPrintJobData(), (std::vector<std::uint8_t>{1, 2, 3}));

    // The first index past the limit. It would need six digits, a name readEndPrintJobData does
    // not look for.
    EXPECT_FALSE(manager.writePrintJobData(100000, true, {1}));
    EXPECT_FALSE(std::filesystem::exists(path("100000E")));
    // The highest index, reached only once the two lower end files are gone.
    writeText(path("99999E"), "end");
    std::filesystem::remove(path("00000E"));
    std::filesystem::remove(path("00007E"));
    EXPECT_EQ(manager.readEndPrintJobData(), (std::vector<std::uint8_t>{'e', 'n', 'd'}));
    EXPECT_TRUE(PrintJobFileManager(path("missing")).readEndPrintJobData().empty());
}

// A child process that holds the lock of "print.job" until it is killed.
class LockHolder {
public:
    // Forks a child that takes the lock and reports the outcome as one byte through a pipe. The
    // parent blocks on that byte, so when the constructor returns the lock is either held or known
    // to have failed, and the test needs no sleep.
    explicit LockHolder(const std::string& lockPath) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // Lives in the child only, which never leaves the loop below; if it did, it would
            // carry on with the test as a second process. So the lock is held until the process is
            // killed.
            dp::NamedLock lock(lockPath);
            const char ok = lock.lock(0) ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char ok = 'n';
        // The parent has closed its own writing end by now. If the child dies before reporting,
        // the read therefore returns 0 instead of blocking, and locked_ stays false.
        locked_ = pid_ > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    // Ends the child even when a failing ASSERT leaves the test early.
    ~LockHolder() { kill(); }
    bool locked() const { return locked_; }
    // Waits for the child after the signal, so its lock has been released by the time this
    // returns. Resetting pid_ makes a second call harmless, as when the destructor runs after an
    // explicit kill.
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

TEST_F(PrintJobFiles, ReadFailsWhileAnotherProcessHoldsTheLockAndNotOnceItsHolderIsGone) {
    PrintJobFileManager manager(job());
    ASSERT_TRUE(manager.writePrintJobInfo(ipv4Job()));
    LockHolder holder(path("print.job.lock"));
    ASSERT_TRUE(holder.locked());

    // The read has to wait out the whole lock timeout, not fail on the first attempt, so this test
    // takes at least ten seconds. steady_clock keeps the measurement independent of changes to the
    // system time.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(manager.readPrintJobInfo());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10000));

    holder.kill(); // the kernel releases the lock of a process that is gone
    EXPECT_TRUE(manager.readPrintJobInfo());
}

// Writes a file with each starting status, asks for the change and checks the result, the cache
// and the file in turn.
TEST_F(PrintJobFiles, ChangesTheStatusByTheRuleFromWhatTheFileSays) {
    struct Case {
        SendStatus inFile;
        SendStatus to;
        StatusChange result;
    };
    const Case cases[] = {
        {SendStatus::WAIT, SendStatus::CANCEL, StatusChange::CHANGED},
        {SendStatus::WAIT, SendStatus::ERROR, StatusChange::CHANGED},
        {SendStatus::WAIT, SendStatus::START, StatusChange::REFUSED},
        {SendStatus::START, SendStatus::CANCEL, StatusChange::CHANGED},
        {SendStatus::START, SendStatus::WAIT, StatusChange::REFUSED},
        {SendStatus::ERROR, SendStatus::START, StatusChange::CHANGED},
        {SendStatus::CANCEL, SendStatus::START, StatusChange::REFUSED},
        {SendStatus::CANCEL, SendStatus::ERROR, StatusChange::REFUSED},
        {SendStatus::CANCEL, SendStatus::CANCEL, StatusChange::UNCHANGED},
    };
    for (const Case& c : cases) {
        PrintJobFileManager manager(job());
        ASSERT_TRUE(manager.writePrintJobInfo(ipv4Job(c.inFile)));
        // Kept to show that a refused or unchanged status does not rewrite the file, not even with
        // the same content.
        const auto before = std::filesystem::last_write_time(printJob());
        EXPECT_EQ(manager.changeSendStatus(c.to, &PrintJobFileManager::canChangeSendStatus),
                  c.result);
        const SendStatus expected = c.result == StatusChange::CHANGED ? c.to : c.inFile;
        PrintJobInfo cached;
        // Looks at the cache changeSendStatus left behind, before the next read replaces it. It
        // must hold the file's status after a refusal as well.
        ASSERT_TRUE(manager.getPrintJobInfo(cached));
        EXPECT_EQ(cached.sendStatus(), expected);
        ASSERT_TRUE(manager.readPrintJobInfo());
        PrintJobInfo read;
        ASSERT_TRUE(manager.getPrintJobInfo(read));
        EXPECT_EQ(read.sendStatus(), expected);
        PrintJobInfo others = ipv4Job(expected);
        EXPECT_EQ(read, others); // every other field as it was
        if (c.result != StatusChange::CHANGED) {
            EXPECT_EQ(std::filesystem::last_write_time(printJob()), before);
        }
    }
    std::filesystem::remove(printJob());
    // The read fails before any rule is consulted, so the null rule plays no part in the result.
    EXPECT_EQ(PrintJobFileManager(job()).changeSendStatus(SendStatus::CANCEL, nullptr),
              StatusChange::FAILED);
}

TEST_F(PrintJobFiles, CancelWrittenByAnotherProgramDuringAStatusChangeStays) {
    PrintJobFileManager library(job());
    ASSERT_TRUE(library.writePrintJobInfo(ipv4Job(SendStatus::WAIT)));

    // While this process finalizes the job (WAIT to START), the peer tries to
    // cancel it; it must wait for the lock and then find START.
    pid_t peer = -1;
    bool peerBlocked = false;
    // changeSendStatus calls this rule while it holds the named lock, which makes it the one place
    // where the peer can be started with certainty during the hold. If the pipe cannot be created
    // the rule refuses, and the expected CHANGED fails.
    const auto rule = [&](SendStatus from, SendStatus to) {
        int out[2];
        if (::pipe(out) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The peer's standard output becomes the writing end of the pipe, through which it
        // announces that it has started. Its copy of the reading end is closed.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string folder = job();
        char* argv[] = {const_cast<char*>(DP_JOBFILE_TEST_PEER), const_cast<char*>(folder.c_str()),
                        const_cast<char*>("CANCEL"), nullptr};
        const int spawned =
            posix_spawn(&peer, DP_JOBFILE_TEST_PEER, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char ready[6] = {};
        // Blocks until the peer has sent its six bytes. This process has closed its own writing
        // end, so a peer that dies early gives a short read and started becomes false.
        const bool started = spawned == 0 && ::read(out[0], ready, sizeof ready) == 6;
        ::close(out[0]);
        // The peer is asking for the lock: it must not get past it while we hold it.
        // Its end is awaited as an event for a short while: it must not come.
        peerBlocked = false;
        if (started) {
            // A process descriptor becomes readable when its process ends. poll returning 0 after
            // 300 ms means the peer is still running, that is, waiting for the lock; 1 would mean
            // it got through. If no descriptor can be opened, peerBlocked stays false and the test
            // fails instead of passing unproven.
            const int exited = static_cast<int>(::syscall(SYS_pidfd_open, peer, 0));
            pollfd p{exited, POLLIN, 0};
            peerBlocked = exited >= 0 && ::poll(&p, 1, 300) == 0;
            if (exited >= 0)
                ::close(exited);
        }
        // Allows WAIT to START, the step canChangeSendStatus refuses.
        return from == SendStatus::WAIT && to == SendStatus::START;
    };
    EXPECT_EQ(library.changeSendStatus(SendStatus::START, rule), StatusChange::CHANGED);
    EXPECT_TRUE(peerBlocked);
    // Guards the wait below: with -1, waitpid would wait for any child instead of this one.
    ASSERT_GT(peer, 0);
    int status = -1;
    // By now changeSendStatus has returned and the lock is free, so the peer can finish. Its end
    // is awaited before the file is read, because otherwise the read could come ahead of the
    // cancel.
    ASSERT_EQ(::waitpid(peer, &status, 0), peer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_TRUE(library.readPrintJobInfo());
    SendStatus inFile{};
    ASSERT_TRUE(library.getSendStatus(inFile));
    EXPECT_EQ(inFile, SendStatus::CANCEL);
    // And the library's START, asked for once more, does not overwrite it.
    EXPECT_EQ(library.changeSendStatus(
                  SendStatus::START,
                  [](SendStatus from, SendStatus) { return from == SendStatus::WAIT; }),
              StatusChange::REFUSED);
}

} // namespace
