// The print operation controller and the print operation: jobs per page and
// copy, the disk check, the command-builder steps, cancel and progress, on
// the emulator's roll printer with a stand-in print job manager.
#include "PrintOperationFixture.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobfile/SettingDataItem.h"
#include "dp/print/PrintOperation.h"
#include "dp/print/PrintOperationController.h"
#include "dp/rasterprint/test/PrintJobSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace {

using namespace dp;
using namespace dp::print;

// Each inner list is the pages of one job. Without a job per page the pages stay together and the
// copies don't multiply the jobs: 3 copies of 3 pages give the single job {1, 2, 3}. With a job
// per page there are copies times pages jobs, so 2 copies of 3 pages give 6. With no pages the
// first way still gives one job with an empty list, the second gives no job.
TEST(JobOutputOrder, SplitsPagesAndCopiesIntoJobs) {
    struct Case {
        bool perPage;
        // With a job per page this chooses the order: set, the whole run of pages is repeated for
        // each copy; clear, the copies of a page follow each other.
        bool collate;
        std::uint32_t copies;
        std::uint32_t pages;
        std::vector<std::vector<std::uint32_t>> jobs;
    } const cases[] = {
        {false, false, 3, 3, {{1, 2, 3}}},
        {false, true, 1, 0, {{}}},
        {true, false, 2, 3, {{1}, {1}, {2}, {2}, {3}, {3}}},
        {true, true, 2, 3, {{1}, {2}, {3}, {1}, {2}, {3}}},
        {true, true, 0, 3, {}},
        {true, false, 2, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::uint32_t>> jobs;
        for (const JobOutputOrderInfo& job :
             JobOutputOrderCalculator(c.perPage, c.collate, c.copies, c.pages)
                 .createJobOutputOrderInfos()) {
            jobs.push_back(job.pages);
        }
        // The four inputs are streamed without separators, so a failure of the first case shows
        // 0033.
        EXPECT_EQ(jobs, c.jobs) << c.perPage << c.collate << c.copies << c.pages;
    }
}

// Two pages of 1000 by 1000 pixels with a factor of 3 at 8 bits need 6000000 bytes, and the fixed
// reserve of 104857600 makes 110857600. The check for this size looks at the real disk, so the
// working folder must have that much room for the test to pass.
TEST(DiskRoom, NeedsThePagesPixelsAndAReserve) {
    const DiskCapacityCalculator need(".", geometry::Size<int>(1000, 1000), 2, 3, 8);
    EXPECT_EQ(need.requiredBytes(), 2ull * 1000000 * 3 + 104857600);
    EXPECT_EQ(need.checkDiskCapacity(), 0u);
    // The pixels times the pages alone are 10^10 * 4 * 10^9 = 4 * 10^19, above the largest 64-bit
    // unsigned value of about 1.8 * 10^19. The answer must still be the one for too little room,
    // so a product that wraps round to a small number would show up here.
    EXPECT_EQ(DiskCapacityCalculator(".", geometry::Size<int>(100000, 100000), 4000000000u, 3, 16)
                  .checkDiskCapacity(),
              35u);
    // A folder that can't be looked at gives its own error, not the 35 of a full disk, even though
    // one pixel would fit nearly anywhere.
    EXPECT_EQ(DiskCapacityCalculator("/nonexistent/folder", geometry::Size<int>(1, 1), 1, 3, 8)
                  .checkDiskCapacity(),
              100005u);
}

class ControllerSteps : public ::testing::Test {
protected:
    // The store and the manager are function statics, made at the first call and shared by the
    // tests that use this class in one process. A test that changed them would change what later
    // ones start from.
    PrinterManager& printers() {
        static auto store = std::make_shared<printer_entry::EntryPrinterManager>();
        static PrinterManager manager(store, nullptr);
        return manager;
    }
};

// The steps build on each other. The same record is refused until it has both a write function and
// a dump type of 0, and the document is tried once before any job was accepted, which gives 100005
// rather than the 100008 of a bad record. Moving the accepted startJob up would lose that case.
TEST_F(ControllerSteps, RefusesRecordsTheBuilderCannotTake) {
    PrintOperationController controller(printers());
    ComdmpInfoJob job = test::makeJob();
    job.writeContext = &controller;               // without a spool writer the stream goes nowhere
    EXPECT_EQ(controller.startJob(job), 100008u); // no write function
    job.writeFunction = &PrintOperationController::writeCommand;
    job.dumpType = 1;
    EXPECT_EQ(controller.startJob(job), 100008u);
    job.dumpType = 0;
    EXPECT_EQ(controller.startDoc(test::makeDoc(0, 0, 0, DumpSize{8, 8})), 100005u); // no job
    ASSERT_EQ(controller.startJob(job), 0u);
    EXPECT_EQ(controller.startDoc(test::makeDoc(2, 0, 0, DumpSize{8, 8})), 100008u);
    EXPECT_EQ(controller.startDoc(test::makeDoc(4, 2, 1, DumpSize{8, 8})), 0u);
}

TEST_F(ControllerSteps, WritingWithoutAContextTakesNothing) {
    // A value that no write of 4 bytes would give, so that an untouched count can be told from a
    // written one.
    std::uint32_t written = 77;
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_TRUE(PrintOperationController::writeCommand(nullptr, bytes, 4, &written));
    EXPECT_EQ(written, 77u);
    PrintOperationController controller(printers());
    // With a controller but no spool writer the bytes count as taken: written becomes 4, where the
    // null context above reports success and leaves the count alone.
    EXPECT_TRUE(PrintOperationController::writeCommand(&controller, bytes, 4, &written));
    EXPECT_EQ(written, 4u);
}

// What the application saw of one print.
struct PrintRecord {
    std::vector<int> startedPages;
    // One entry for each drawing request, so a page drawn in several bands appears several times,
    // unlike in startedPages.
    std::vector<unsigned int> drawnPages;
    std::vector<int> progress;
    int printStarts = 0;
    int pageEnds = 0;
    int jobsCreated = 0;
    geometry::Size<double> canvas;
    std::vector<std::pair<int, int>> bandSizes;
};

// Ties a print's callbacks to one record that the test reads afterwards, and lets a test choose
// what the drawing and job callbacks answer. The spool folder is then read back to see what was
// left for the manager.
class PrintController : public printop::PrintOnRollPrinter {
protected:
    // The callbacks hold a pointer to the fixture and look up record, drawResult and jobResult
    // when they are called. A test can therefore replace these after making the parameters, but
    // the fixture must outlive the controller that uses them.
    PrintOperationParams recordingParams(std::uint32_t pages) {
        PrintOperationParams params;
        params.totalPageCount = pages;
        params.startPrintCallback = [this](const geometry::Size<double>& size,
                                           const geometry::Margin<double>&) {
            ++record.printStarts;
            record.canvas = size;
        };
        params.startPagePrintCallback = [this](int page) { record.startedPages.push_back(page); };
        params.requestCanvasRenderingCallback = [this](unsigned int page, Context& context,
                                                       const geometry::Rect<double>&) {
            record.drawnPages.push_back(page);
            record.bandSizes.emplace_back(context.width(), context.height());
            return drawResult(page);
        };
        params.endPagePrintCallback = [this] { ++record.pageEnds; };
        params.notifyJobCreateCallback = [this](unsigned long long) {
            // Counted before the answer is asked for, so jobResult sees 1 for the first job and a
            // refused job is still in the count.
            ++record.jobsCreated;
            return jobResult(record.jobsCreated);
        };
        params.progressCallback = [this](unsigned char percent) {
            record.progress.push_back(percent);
        };
        return params;
    }

    // Empties the spool folder but for the marker of the running manager.
    void removeJobs() {
        // Iterating a missing folder would throw, and the spool folder need not exist before the
        // first initialize.
        if (!std::filesystem::exists(spool)) {
            return;
        }
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            // Jobs are folders and the marker is a plain file, so removing only folders keeps the
            // manager looking ready for the next round.
            if (entry.is_directory()) {
                std::filesystem::remove_all(entry.path());
            }
        }
    }

    // The spool folder's jobs, in print order.
    std::vector<SettingDataItem> spooledJobs() {
        std::vector<SettingDataItem> jobs;
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (!entry.is_directory()) {
                continue;
            }
            SettingDataItem job;
            EXPECT_TRUE(job.loadFromXml((entry.path() / "print.job").string()));
            jobs.push_back(job);
        }
        // A directory is listed in no set order, so the jobs are sorted by their print number. It
        // is compared as a number because as text "10" would come before "2". The value must
        // therefore be numeric in each job, or stoi throws.
        std::sort(jobs.begin(), jobs.end(), [](const SettingDataItem& a, const SettingDataItem& b) {
            return std::stoi(a.valueForKey("PrintNo")) < std::stoi(b.valueForKey("PrintNo"));
        });
        return jobs;
    }

    // Gets the page number for each band; 0 lets the print go on, and another value is handed back
    // by the drawing callback as its result.
    std::function<Result(unsigned int)> drawResult = [](unsigned int) { return Result{0}; };
    std::function<Result(int)> jobResult = [](int) { return Result{0}; };
    PrintRecord record;
};

TEST_F(PrintController, OneJobPerPageAndCopy) {
    for (const bool collate : {false, true}) {
        SCOPED_TRACE(collate);
        removeJobs();
        // The callbacks only add to the record, so without this the second round would also hold
        // the first round's six jobs.
        record = PrintRecord();
        ASSERT_TRUE(printers->setJobCreatePerPage(true));
        ASSERT_TRUE(printers->setJobCollatePrintMode(collate));
        // Set again in each round because the print leaves the current value at 1, as checked
        // below.
        ASSERT_TRUE(printers->setJobCopies(2));
        PrintOperationController controller(*printers);
        ASSERT_EQ(controller.initialize(recordingParams(3)), 0u);
        ASSERT_EQ(controller.startPrint(), 0u);

        // Two copies of three pages are six jobs either way; only their order tells the two modes
        // apart.
        const std::vector<int> expected =
            collate ? std::vector<int>{1, 2, 3, 1, 2, 3} : std::vector<int>{1, 1, 2, 2, 3, 3};
        EXPECT_EQ(record.startedPages, expected);
        EXPECT_EQ(record.pageEnds, 6);
        EXPECT_EQ(record.jobsCreated, 6);
        EXPECT_EQ(record.printStarts, 1);
        EXPECT_EQ(printers->currentPrinter()->jobCopies().currentValue(), 1);
        // One band per page: the progress of six jobs, rounded.
        EXPECT_EQ(record.drawnPages.size(), 6u);
        EXPECT_EQ(controller.progressTotal(), 6u);
        // Each finished band is a sixth of the print: 1/6 is 16.7 and gives 17, 2/6 is 33.3 and
        // gives 33, 4/6 is 66.7 and gives 67.
        EXPECT_EQ(record.progress, (std::vector<int>{17, 33, 50, 67, 83, 100}));

        const std::vector<SettingDataItem> jobs = spooledJobs();
        ASSERT_EQ(jobs.size(), 6u);
        std::set<std::string> categories;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            EXPECT_EQ(jobs[i].params()["sendStatus"], "START");
            EXPECT_EQ(jobs[i].valueForKey("PrintNo"), std::to_string(i + 1));
            // The number of jobs in the whole print, the same in each job, while PrintNo runs from
            // 1 to 6.
            EXPECT_EQ(jobs[i].valueForKey("PrintRange"), "6");
            EXPECT_EQ(jobs[i].valueForKey("PageCount"), "1");
            categories.insert(jobs[i].valueForKey("CategoryID"));
        }
        // The set folds equal values, so a size of 1 means that the six jobs share one category.
        EXPECT_EQ(categories.size(), 1u);
        // The last chunk of every job ends its command data.
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (entry.is_directory()) {
                EXPECT_FALSE(
                    PrintJobFileManager(entry.path().string()).readEndPrintJobData().empty());
            }
        }
    }
}

TEST_F(PrintController, AJobOfAllPagesWithAGeneratedName) {
    PrintOperationController controller(*printers);
    ASSERT_EQ(controller.initialize(recordingParams(2)), 0u);
    ASSERT_EQ(controller.startPrint(), 0u);
    EXPECT_EQ(record.startedPages, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.jobsCreated, 1);
    const std::vector<SettingDataItem> jobs = spooledJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const SettingDataItem& job = jobs[0];
    EXPECT_EQ(job.params()["sendStatus"], "START");
    EXPECT_EQ(job.itemForKey("PrinterInfo").params()["portType"], "IPV4");
    EXPECT_EQ(job.valueForKey("IPAddress"), "192.0.2.9");
    EXPECT_EQ(job.valueForKey("PrinterID"), "SN0001");
    EXPECT_EQ(job.valueForKey("PageCount"), "2");
    // The stamp comes from the time of the run, so only its form of 14 digits is tested, and the
    // expected job name is built from the stamp that was read.
    const std::string stamp = job.valueForKey("TimeStamp");
    EXPECT_TRUE(
        stamp.size() == 14 &&
        std::all_of(stamp.begin(), stamp.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        << stamp;
    EXPECT_EQ(job.valueForKey("JobName"), "MQT_" + stamp + "_001");
    // The generated name is also written back to the printer's own setting, not just into the job.
    EXPECT_EQ(printers->currentPrinter()->jobName().currentValue(), "MQT_" + stamp + "_001");
    // Progress per band over the whole print.
    ASSERT_FALSE(record.progress.empty());
    EXPECT_EQ(record.progress.back(), 100);
    EXPECT_EQ(record.progress.size(), record.drawnPages.size());
    // Equal neighbours are allowed, since with many bands two steps can round to the same
    // percentage.
    EXPECT_TRUE(std::is_sorted(record.progress.begin(), record.progress.end()));
}

TEST_F(PrintController, ADrawingCancelOrFailureStopsThePrintAndCancelsTheJob) {
    for (const Result answer : {Result{100006}, Result{42}}) {
        SCOPED_TRACE(answer);
        removeJobs();
        record = PrintRecord();
        // The answer is copied into the function, which stays in the fixture after this round's
        // variable is gone.
        drawResult = [answer](unsigned int page) { return page == 1 ? answer : Result{0}; };
        PrintOperationController controller(*printers);
        ASSERT_EQ(controller.initialize(recordingParams(2)), 0u);
        // The callback's own value comes back unchanged, for the cancel code as well as for an
        // arbitrary error such as 42. Page 2 is never started and the job callback isn't called,
        // but the job's folder stays in the spool, marked as cancelled.
        EXPECT_EQ(controller.startPrint(), answer);
        EXPECT_EQ(record.startedPages, (std::vector<int>{1}));
        EXPECT_EQ(record.jobsCreated, 0);
        const std::vector<SettingDataItem> jobs = spooledJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].params()["sendStatus"], "CANCEL");
    }
}

// The command builder ends no document without a page: an empty print
// stops after its start with the job left waiting.
TEST_F(PrintController, AnEmptyPrintStopsAtTheEndOfItsDocument) {
    PrintOperationController controller(*printers);
    ASSERT_EQ(controller.initialize(recordingParams(0)), 0u);
    EXPECT_EQ(controller.startPrint(), 100005u);
    EXPECT_EQ(record.printStarts, 1);
    EXPECT_EQ(record.jobsCreated, 0);
    EXPECT_TRUE(record.startedPages.empty());
    const std::vector<SettingDataItem> jobs = spooledJobs();
    // Without a job per page, zero pages still make one job with an empty page list, so a folder
    // is there although no page was started.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].params()["sendStatus"], "WAIT");
}

TEST_F(PrintController, WithoutADrawingCallbackThePageFails) {
    PrintOperationParams params = recordingParams(1);
    params.requestCanvasRenderingCallback = nullptr;
    PrintOperationController controller(*printers);
    ASSERT_EQ(controller.initialize(params), 0u);
    EXPECT_EQ(controller.startPrint(), 100005u);
    // The page is announced before its drawing is asked for, so the start callback has run
    // although nothing can be drawn.
    EXPECT_EQ(record.startedPages, (std::vector<int>{1}));
    const std::vector<SettingDataItem> jobs = spooledJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].params()["sendStatus"], "CANCEL");
}

TEST_F(PrintController, WithoutAPrinterNothingIsSpooled) {
    ASSERT_EQ(printers->removePrinter(1), 0u);
    ASSERT_EQ(printers->currentPrinter(), nullptr);
    PrintOperationController controller(*printers);
    // Initialize doesn't need a printer; the lack of one is reported by startPrint, before the
    // start callback runs.
    ASSERT_EQ(controller.initialize(recordingParams(1)), 0u);
    EXPECT_EQ(controller.startPrint(), 3011u);
    EXPECT_EQ(record.printStarts, 0);
}

TEST_F(PrintController, TheOperationNeedsASuccessfulInitialize) {
    PrintOperation operation(*printers);
    EXPECT_EQ(operation.startPrint(), 100009u);
    env.set(PrintJobManagerLauncher::kProgramVariable, path("missing"));
    // A failed initialize leaves the operation as unready as none at all: the next startPrint
    // gives 100009 again, not the error of the failed launch.
    EXPECT_EQ(operation.initialize(recordingParams(1)), 100005u);
    EXPECT_EQ(operation.startPrint(), 100009u);
    EXPECT_EQ(record.printStarts, 0);
    EXPECT_TRUE(record.startedPages.empty());
    EXPECT_FALSE(std::filesystem::exists(spool));
}

TEST_F(PrintController, AJobCallbackCancelEndsThePrintAfterTheFirstJob) {
    // Puts the two pages in two jobs. In a single job both pages would be printed before the job
    // callback could cancel.
    ASSERT_TRUE(printers->setJobCreatePerPage(true));
    jobResult = [](int job) { return job == 1 ? Result{100006} : Result{0}; };
    PrintOperation operation(*printers);
    ASSERT_EQ(operation.initialize(recordingParams(2)), 0u);
    EXPECT_EQ(operation.startPrint(), 100006u);
    EXPECT_EQ(record.startedPages, (std::vector<int>{1}));
    EXPECT_EQ(record.jobsCreated, 1);
    const std::vector<SettingDataItem> jobs = spooledJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The callback is told of a job whose pages are done, yet its cancel still reaches that job's
    // status in the spool.
    EXPECT_EQ(jobs[0].params()["sendStatus"], "CANCEL");
}

// Each job tells the copies of each page it prints, whether the printer
// makes them (one send, the copies in its description's printer copies) or
// the manager's sends do; the job list shows them.
struct JobCopiesCase {
    const char* what;
    unsigned short copies;
    bool collated;
    // Per job: the sends, and the copies the printer makes of each.
    std::uint32_t sends;
    // Multiplied by the sends this gives the copies of each page that one job prints: 1 send of 3
    // or 3 sends of 1 are both 3.
    std::uint32_t printerCopies;
};

class PrintControllerCopies : public PrintController {
protected:
    // Adds up the sheets over the spooled jobs and compares them with copies times pages. Three
    // uncollated copies are one job of 3 copies and 2 pages, so 6 sheets; two collated copies are
    // four jobs of 1 copy and 1 page, so 4. A copy made by both the printer and the sends would
    // raise the sum.
    void printAndCheck(const JobCopiesCase& c) {
        removeJobs();
        ASSERT_TRUE(printers->setJobCreatePerPage(c.collated));
        ASSERT_TRUE(printers->setJobCollatePrintMode(c.collated));
        ASSERT_TRUE(printers->setJobCopies(c.copies));
        PrintOperationController controller(*printers);
        constexpr std::uint32_t kPages = 2;
        ASSERT_EQ(controller.initialize(recordingParams(kPages)), 0u);
        ASSERT_EQ(controller.startPrint(), 0u);
        std::uint64_t sheets = 0;
        std::size_t jobs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (!entry.is_directory()) {
                continue;
            }
            ++jobs;
            PrintJobFileManager reader(entry.path().string());
            PrintJobInfo job;
            // Loads the job's file into the reader; the next call only hands out what was read, so
            // the order matters.
            ASSERT_TRUE(reader.readPrintJobInfo());
            ASSERT_TRUE(reader.getPrintJobInfo(job));
            EXPECT_EQ(job.copies(), c.sends);
            EXPECT_EQ(job.printerCopies(), c.printerCopies);
            EXPECT_EQ(job.printedCopies(), std::uint64_t{c.sends} * c.printerCopies);
            sheets += job.printedCopies() * job.pageCount();
        }
        EXPECT_GT(jobs, 0u);
        EXPECT_EQ(sheets, std::uint64_t{c.copies} * kPages);
    }
};

TEST_F(PrintControllerCopies, EachJobTellsTheCopiesItPrintsWhenThePrinterMakesThem) {
    // The cases below hold only for a printer that makes copies itself, so the test stops here if
    // the description doesn't say so.
    ASSERT_TRUE(printers->currentPrinter()->jobCopies().isSupportJobCopyAtPrinter());
    // The collated case has 1 and 1 because its copies are already separate jobs; asking for 2 in
    // each would print 8 sheets instead of 4.
    const JobCopiesCase cases[] = {
        {"one copy", 1, false, 1, 1},
        {"three copies", 3, false, 1, 3},
        {"two collated copies", 2, true, 1, 1},
    };
    for (const JobCopiesCase& c : cases) {
        SCOPED_TRACE(c.what);
        printAndCheck(c);
    }
}

// The same printer described without job copies: the manager's sends make them.
class PrintControllerCopiesWithoutJobCopies : public PrintControllerCopies {
protected:
    std::string capabilityText() const override {
        std::string text = PrintControllerCopies::capabilityText();
        const std::string element = "<ravo:jobcopies>1:999</ravo:jobcopies>";
        const std::size_t at = text.find(element);
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // noted and the code goes on. The guard below then keeps erase from throwing on a position
        // that wasn't found.
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) {
            text.erase(at, element.size());
        }
        return text;
    }
};

TEST_F(PrintControllerCopiesWithoutJobCopies, EachJobTellsTheCopiesItPrintsWhenTheManagerSends) {
    ASSERT_FALSE(printers->currentPrinter()->jobCopies().isSupportJobCopyAtPrinter());
    // Only the three copies differ from the printer's own copying: the 3 moves from the printer
    // copies to the sends, and the sheets stay at 6.
    const JobCopiesCase cases[] = {
        {"one copy", 1, false, 1, 1},
        {"three copies", 3, false, 3, 1},
        {"two collated copies", 2, true, 1, 1},
    };
    for (const JobCopiesCase& c : cases) {
        SCOPED_TRACE(c.what);
        printAndCheck(c);
    }
}

} // namespace
