// One print: jobs, their spool files and the command builder.
#include "dp/print/PrintOperationController.h"

#include "dp/NamedLock.h"
#include "dp/UUID.h"
#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobfile/SettingDataItem.h"
#include "dp/print/Context.h"
#include "dp/print/JobDataCreator.h"
#include "dp/print/LocationIdValidator.h"
#include "dp/print/PrinterManager.h"
#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/PrintDataDump.h"
#include "dp/setting/JobOptionSettingData.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"

#include <sys/stat.h>

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <new>

namespace dp::print {

using utility::File;
using utility::Path;

// ---------------------------------------------------------------------------
// Job output order and disk room

JobOutputOrderCalculator::JobOutputOrderCalculator(bool createPerPage, bool collate,
                                                   std::uint32_t copies, std::uint32_t pageCount)
    : createPerPage_(createPerPage)
    , collate_(collate)
    , copies_(copies)
    , pageCount_(pageCount) {}

// Lists the jobs in output order. For 3 pages and 2 copies made per page, collated output gives
// pages 1, 2, 3, 1, 2, 3 and uncollated output gives 1, 1, 2, 2, 3, 3.
std::vector<JobOutputOrderInfo> JobOutputOrderCalculator::createJobOutputOrderInfos() const {
    std::vector<JobOutputOrderInfo> jobs;
    if (!createPerPage_) {
        // One job of every page; with no page it is an empty job.
        JobOutputOrderInfo job;
        // Each page is listed once here whatever the copies; in this mode the copies are asked for
        // through the job record or the command data.
        for (std::uint32_t page = 1; page <= pageCount_; ++page) {
            job.pages.push_back(page);
        }
        jobs.push_back(std::move(job));
        return jobs;
    }
    // Widened before multiplying so the product cannot overflow 32 bits. With no copies or no
    // pages the count is 0 and the loop, which divides by both, does not run.
    const std::uint64_t count = static_cast<std::uint64_t>(copies_) * pageCount_;
    jobs.reserve(count);
    for (std::uint64_t k = 0; k < count; ++k) {
        // For 3 pages and 2 copies, k = 3 gives 3 % 3 + 1 = page 1 when collated and 3 / 2 + 1 =
        // page 2 when not.
        const auto page =
            static_cast<std::uint32_t>(collate_ ? k % pageCount_ + 1 : k / copies_ + 1);
        jobs.push_back(JobOutputOrderInfo{{page}});
    }
    return jobs;
}

DiskCapacityCalculator::DiskCapacityCalculator(std::string folder,
                                               geometry::Size<int> canvasSize_px,
                                               std::uint32_t pageCount, std::uint8_t channels,
                                               std::uint64_t bitsPerComponent)
    : folder_(std::move(folder))
    , canvasSize_(canvasSize_px)
    , pageCount_(pageCount)
    , channels_(channels)
    , bitsPerComponent_(bitsPerComponent) {}

// Room for the uncompressed pixels of the pages plus a fixed reserve. Bits are rounded up to whole
// bytes: 10 pages of 1000 x 1000 pixels with 3 channels need 30,000,000 bytes at 8 bits and
// 60,000,000 at 16, before the reserve. A negative side counts as 0.
std::uint64_t DiskCapacityCalculator::requiredBytes() const {
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(canvasSize_.width(), 0)) *
                                 static_cast<std::uint64_t>(std::max(canvasSize_.height(), 0));
    return pageCount_ * pixels * (((bitsPerComponent_ + 7) / 8) * channels_) + kReserveBytes;
}

// Free space exactly equal to the need is enough. A folder whose free space cannot be read fails
// the check with ResultOperationFailed, apart from ResultDiskFull.
Result DiskCapacityCalculator::checkDiskCapacity() const {
    std::uint64_t free = 0;
    if (!getDiskFreeCapacity(folder_, &free)) {
        return ResultOperationFailed;
    }
    return free < requiredBytes() ? ResultDiskFull : ResultSuccess;
}

// ---------------------------------------------------------------------------
// Set-up and the print

PrintOperationController::PrintOperationController(PrinterManager& printers,
                                                   std::shared_ptr<LaunchClock> clock)
    : printers_(printers)
    , clock_(clock ? std::move(clock) : LaunchClock::steady()) {}

PrintOperationController::~PrintOperationController() = default;

// Prepares a print without touching a printer: a dump controller is tried, the spool path is
// settled and the print job manager is brought up. The parameters are taken over only when all of
// that worked.
Result PrintOperationController::initialize(const PrintOperationParams& params) {
    printProcess_.reset();
    probeDump_.reset();
    // Tries whether a dump controller can be had before the manager is started; the print itself
    // does not use this one, as startJob() makes one for every job.
    probeDump_ = ClassFactor::createControllerInstance(0);
    if (!probeDump_) {
        return ResultOperationFailed;
    }
    // The temporary folder is made when missing; the manager makes the spool folder.
    const std::string temporary = Path::GetTemporaryDirectory();
    if (temporary.empty()) {
        return ResultOperationFailed;
    }
    spoolDirectory_ = Path::AppendPathComponent(temporary, kSpoolFolderName);
    const Result launched = executePrintJobManager(spoolDirectory_);
    if (launched != ResultSuccess) {
        return launched;
    }
    params_ = params;
    // The starting depth; startPrint() lowers it to 8 when the printer's setting asks for that.
    bitsPerComponent_ = 16;
    return ResultSuccess;
}

// Turns the current printer's settings into a list of jobs and builds them one after another. Each
// job gets a spool writer and a record in WAIT, then its command data, then a cancel check, and is
// marked ready at the end. The first failure ends the print; jobs finished before it stay in the
// spool.
Result PrintOperationController::startPrint() {
    // The bands of this print share one raster's memory; it goes with the print.
    struct KeptRastersRelease {
        ~KeptRastersRelease() { ContextCreator::releaseKeptRasters(); }
    } const releaseRasters;
    settings_ = printers_.currentPrinter();
    if (!settings_) {
        return ResultNoCurrentPrinter;
    }
    if (settings_->printSettingBitDepth().currentValue() == BitDepthPrinting::Bit8) {
        bitsPerComponent_ = 8;
    }
    progressTotal_ = params_.totalPageCount;

    const bool createPerPage = settings_->isJobCreatePerPage();
    const bool collate = settings_->isJobCollatePrint();
    // Read before setJobCopies(1) below, because the job list and the progress total need the
    // number the user asked for.
    const unsigned short copies = settings_->jobCopies().currentValue();
    std::vector<JobOutputOrderInfo> orders =
        JobOutputOrderCalculator(createPerPage, collate, copies, params_.totalPageCount)
            .createJobOutputOrderInfos();
    if (createPerPage) {
        // Each job holds one copy of one page.
        printers_.setJobCopies(1);
        // With 4 pages, 2 copies and 5 bands a page the total is 8 here and 40 once the bands are
        // counted; with one job for all pages it is 4 and then 20.
        progressTotal_ *= copies;
    }

    std::unique_ptr<JobDataCreator> creator(new (std::nothrow) JobDataCreator(settings_));
    if (!creator) {
        return ResultOutOfMemory;
    }
    const ComdmpInfoDoc& doc = creator->comdmpInfoDoc;
    // Kept in bands_ because drawCanvas() takes the same band layout for every page; the disk
    // check and the start callback read their sizes from it too.
    const ContextSizeCalculator& canvas =
        bands_.emplace(doc.paperSizeMm100, doc.printAreaMm100, doc.marginMm100, doc.resolution,
                       doc.borderless != 0, kChannels, bitsPerComponent_);
    // Checked before the start callback, so the application is not told of a print that has no
    // room.
    const Result room = DiskCapacityCalculator(spoolDirectory_, canvas.getContextSize_px(),
                                               params_.totalPageCount, kChannels, bitsPerComponent_)
                            .checkDiskCapacity();
    if (room != ResultSuccess) {
        return room;
    }
    if (params_.startPrintCallback) {
        params_.startPrintCallback(canvas.getContextSize_gunit(), canvas.getMargin_gunit());
    }
    // The dump sends its output to writeCommand() with this object as the context. Both must be
    // set before the job info is copied for createCommand(), and startJob() refuses a job without
    // the function.
    creator->comdmpInfoJob.writeContext = this;
    creator->comdmpInfoJob.writeFunction = &PrintOperationController::writeCommand;
    // Progress counts the bands of every page of every job.
    progressTotal_ = (progressTotal_ != 0 ? progressTotal_ : params_.totalPageCount) *
                     canvas.getBandSizeInfoList().size();
    progressDone_ = 0;

    const JobExecutionModeSettingData executionMode = settings_->jobExecutionMode();
    // One id for the whole print: every job's record carries it with the job's index and the job
    // count, which ties the jobs together.
    const std::string categoryId = UUID().stringValue();
    const auto jobCount = static_cast<std::uint32_t>(orders.size());
    bool nameSet = false;
    std::uint32_t jobIndex = 0;
    for (const JobOutputOrderInfo& order : orders) {
        ++jobIndex;
        printProcess_.reset(new (std::nothrow) PrintProccess);
        if (!printProcess_) {
            return ResultOperationFailed;
        }
        Result result = printProcess_->initialize(spoolDirectory_);
        if (result != ResultSuccess) {
            printProcess_.reset();
            return result;
        }
        // Must come before the record is made: the record copies the description, and the writer
        // names the job's folder after it.
        creator->setJobDescription();
        std::unique_ptr<PrintJobInfo> record = createPrintJobInfo(
            creator->comdmpInfoJob, static_cast<std::uint32_t>(order.pages.size()), jobIndex,
            jobCount, categoryId);
        if (!record) {
            printProcess_.reset();
            return ResultOutOfMemory;
        }
        // A generated name is passed on to the printer settings and the command data, so both
        // agree with the record. Jobs made per page get a new name each time; a single job sets it
        // once.
        if (!canSetUserSpecifiedJobName(executionMode, settings_->jobName()) &&
            (createPerPage || !nameSet)) {
            printers_.setJobName(record->jobName());
            creator->updateJobName();
            nameSet = true;
        }
        // The record goes first because this call makes the job folder and files; command data
        // arriving earlier would be turned down.
        result = printProcess_->setPrintJobInfo(*record);
        if (result != ResultSuccess) {
            printProcess_.reset();
            return result;
        }

        const auto started = std::chrono::steady_clock::now();
        const ComdmpInfoJob job = creator->comdmpInfoJob;
        const ComdmpInfoDoc document = creator->comdmpInfoDoc;
        result = createCommand(job, document, order);
        // Let go before the result is looked at, so a failed job does not leave its dump behind
        // either.
        jobDump_.reset();
        if (result != ResultSuccess) {
            printProcess_.reset();
            return result;
        }
        if (params_.notifyJobCreateCallback) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started);
            // Whole milliseconds, cut off and not rounded: 1999 microseconds are reported as 1.
            const auto milliseconds = static_cast<unsigned long long>(elapsed.count()) / 1000;
            if (params_.notifyJobCreateCallback(milliseconds) == ResultCancelled) {
                // The cancel is written to the job file and picked up by the check just below, so
                // a cancel from the callback and one from the job list end the print the same way.
                printProcess_->cancel();
            }
        }
        if (printProcess_->isCancel()) {
            printProcess_.reset();
            return ResultCancelled;
        }
        result = printProcess_->finishPrintJobData();
        if (result != ResultSuccess) {
            return result; // the writer stays until the next print replaces it
        }
        printProcess_.reset();
    }
    return ResultSuccess;
}

// Only marks the current job's file. The print itself stops at its next cancel check, before a
// band is drawn or before the job is finished; with no job under way nothing happens.
Result PrintOperationController::cancel() {
    if (printProcess_) {
        printProcess_->cancel();
    }
    return ResultSuccess;
}

// ---------------------------------------------------------------------------
// The command builder

Result PrintOperationController::createCommand(const ComdmpInfoJob& job, const ComdmpInfoDoc& doc,
                                               const JobOutputOrderInfo& order) {
    // The dump is driven in a fixed nesting: job, document, pages, and then the ends in reverse.
    // Any failing step returns at once, without the matching end calls.
    Result result = startJob(job);
    if (result != ResultSuccess) {
        return result;
    }
    result = startDoc(doc);
    if (result != ResultSuccess) {
        return result;
    }
    for (const std::uint32_t page : order.pages) {
        if (params_.startPagePrintCallback) {
            params_.startPagePrintCallback(static_cast<int>(page));
        }
        result = startPage();
        if (result != ResultSuccess) {
            return result;
        }
        result = drawCanvas(page, doc);
        if (result != ResultSuccess) {
            // The job file already holds part of the data, so the job is marked cancelled and does
            // not stay behind as one still waiting.
            if (printProcess_) {
                printProcess_->cancel();
            }
            return result;
        }
        result = endPage();
        if (result != ResultSuccess) {
            return result;
        }
        if (params_.endPagePrintCallback) {
            params_.endPagePrintCallback();
        }
    }
    result = endDoc();
    if (result != ResultSuccess) {
        return result;
    }
    // Empties the buffer before the job's end is written, so whatever EndJob() sends starts in a
    // new chunk.
    if (printProcess_) {
        result = printProcess_->flushPrintJobData();
        if (result != ResultSuccess) {
            return result;
        }
    }
    return endJob();
}

// Every job gets a new JobDump, so neither the dump nor the print parameters of the job before
// carry over. Only dump type 0 with a write function is accepted.
Result PrintOperationController::startJob(const ComdmpInfoJob& job) {
    if (job.dumpType != 0 || job.writeFunction == nullptr) {
        return ResultInvalidArgument;
    }
    jobDump_ = std::make_unique<JobDump>();
    jobDump_->dump = ClassFactor::createControllerInstance(job.dumpType);
    if (!jobDump_->dump) {
        return ResultOperationFailed;
    }
    PrintDataDump& dump = *jobDump_->dump;
    // The order matters: the dump is given its write function first and the job's working data
    // next, before StartJob() begins the job. The first call that returns non-zero skips the rest.
    if (dump.Initialize(job.writeContext, job.writeFunction) != 0 ||
        dump.SetDmpInfoJobWork(job) != 0 || dump.StartJob(job) != 0) {
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

Result PrintOperationController::startDoc(const ComdmpInfoDoc& doc) {
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    // Other source colour formats are turned down here, before the dump is given the document.
    switch (doc.srcColorFormat) {
    case 0:
    case 1:
    case 4:
    case 5:
        break;
    default:
        return ResultInvalidArgument;
    }
    PrintDataDump& dump = *jobDump_->dump;
    if (dump.SetDmpInfoDocWork(doc) != 0 || dump.StartDoc(doc) != 0) {
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

// The print parameters are set up afresh for every page; entryDump() then fills them band by band.
Result PrintOperationController::startPage() {
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    if (jobDump_->dump->InitPrintParam(&jobDump_->printParam) != 0 ||
        jobDump_->dump->StartPage() != 0) {
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

Result PrintOperationController::endPage() {
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    // Cleared before EndPage(), so nothing of the page's last band remains in them, even when
    // ending the page fails.
    jobDump_->printParam = PrintParam{};
    return jobDump_->dump->EndPage() != 0 ? ResultOperationFailed : ResultSuccess;
}

Result PrintOperationController::endDoc() {
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    return jobDump_->dump->EndDoc() != 0 ? ResultOperationFailed : ResultSuccess;
}

// Called while the spool writer still exists, since bytes the dump writes here go through
// writeCommand() into the same job; finishPrintJobData() follows later.
Result PrintOperationController::endJob() {
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    return jobDump_->dump->EndJob() != 0 ? ResultOperationFailed : ResultSuccess;
}

// Static, so that it can serve as the dump's plain function pointer; the context brings it back to
// the controller. The bytes are copied into the spool writer's buffer, and false reports that they
// could not be stored.
bool PrintOperationController::writeCommand(void* context, const void* data, std::uint32_t size,
                                            std::uint32_t* written) {
    // Without a context the data is dropped and the call still succeeds, leaving the written count
    // alone.
    if (context == nullptr) {
        return true;
    }
    auto* controller = static_cast<PrintOperationController*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (controller->printProcess_) {
        // Null data makes an empty piece whatever size says, so no pointer arithmetic is done on a
        // null pointer.
        const std::vector<std::uint8_t> piece(bytes, bytes + (bytes != nullptr ? size : 0));
        if (controller->printProcess_->setPrintJobData(piece) != ResultSuccess) {
            return false;
        }
    }
    if (written != nullptr) {
        *written = size;
    }
    return true;
}

// Runs the operation only while the job is not cancelled. When the operation itself answers
// ResultCancelled, that is written to the job file as well, so the file and the returned result
// agree. Other failures are passed on as they are.
Result
PrintOperationController::checkCancelBeforeOperation(const std::function<Result()>& operation) {
    if (printProcess_ && printProcess_->isCancel()) {
        return ResultCancelled;
    }
    const Result result = operation();
    if (result == ResultCancelled && printProcess_) {
        printProcess_->cancel();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Bands and progress

Result PrintOperationController::drawCanvas(unsigned int pageNumber, const ComdmpInfoDoc&) {
    // Needs the band layout that startPrint() sets up and a callback to draw with; without either
    // there is nothing to print.
    if (!params_.requestCanvasRenderingCallback || !bands_) {
        return ResultOperationFailed;
    }
    const geometry::Size<int> canvas_px = bands_->getContextSize_px();
    const geometry::Size<double> canvas_gunit = bands_->getContextSize_gunit();
    const std::vector<BandSizeInfo> bands = bands_->getBandSizeInfoList();
    const auto bits = static_cast<unsigned int>(bitsPerComponent_);
    // Counts the printed lines handed on so far on this page. Bands that print 100, 100 and 50
    // lines start at 0, 100 and 200.
    std::int32_t linesStored = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandSizeInfo& band = bands[i];
        assert(band.bandRect_px.x >= 0 && band.bandRect_px.y >= 0 &&
               band.bandRect_px.x + band.bandRect_px.width <= canvas_px.width() &&
               band.bandRect_px.y + band.bandRect_px.height <= canvas_px.height() &&
               "a band lies inside its page's canvas");
        std::unique_ptr<Context> context = ContextCreator::createBitmapContext(
            band.bandRect_px, band.bandRect_gunit, canvas_px, canvas_gunit, bits);
        // A band without pixel memory is not handed to the application.
        if (context->data() == nullptr) {
            return ResultOperationFailed;
        }
        // The job file is checked before every band, so a cancel takes effect after at most the
        // band being drawn, not after the whole page.
        Result result = checkCancelBeforeOperation([&] {
            return params_.requestCanvasRenderingCallback(pageNumber, *context,
                                                          band.bandRect_gunit);
        });
        if (result != ResultSuccess) {
            return result;
        }
        // A band may be drawn larger than the part of it that is printed; this is the printed part
        // in the band's own coordinates. A band at y = 90 with its target at y = 100 gives y = 10.
        const geometry::Rect<int> rect{band.targetRect_px.x - band.bandRect_px.x,
                                       band.targetRect_px.y - band.bandRect_px.y,
                                       band.targetRect_px.width, band.targetRect_px.height};
        assert(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= band.bandRect_px.width &&
               rect.y + rect.height <= band.bandRect_px.height &&
               "the printed part of a band lies inside the band");
        // The band's pixels are packed in its own raster, which is let go
        // (kept for the next band) once they are handed on: every band of
        // the print uses one raster's pages.
        PrintBuffer block{};
        std::uint32_t size = 0;
        result = ContextRasterizer::packInPlace(*context, rect, bits, &block, &size);
        if (result == ResultSuccess) {
            // Only the printed part is described, placed below the lines already stored. A line of
            // 1000 pixels takes (8 + 7) / 8 * 3 * 1000 = 3000 bytes at 8 bits and 6000 at 16. The
            // last value is true for the page's final band alone.
            const ComdmpBandData data{
                0,
                linesStored,
                band.targetRect_px.width,
                band.targetRect_px.height,
                static_cast<std::int32_t>((bits + 7) / 8 * 3 * band.targetRect_px.width),
                i + 1 == bands.size()};
            result = entryDump(data, block);
            linesStored += band.targetRect_px.height;
        }
        // Must wait until entryDump() has used the block, whose pixels lie in this raster.
        context.reset();
        if (result != ResultSuccess) {
            return result;
        }
        // Bands are counted only when somebody listens. The share is rounded to a whole percent: 1
        // of 3 bands gives 33 and 2 of 3 give 67. A total of 0 is reported as 100, which avoids a
        // division by zero.
        if (params_.progressCallback) {
            ++progressDone_;
            const double share =
                progressTotal_ != 0 ? static_cast<double>(progressDone_) / progressTotal_ : 1.0;
            params_.progressCallback(static_cast<unsigned char>(std::lround(share * 100.0)));
        }
    }
    return ResultSuccess;
}

// Hands one packed band to the dump of the job now open: first the pixels and their placement,
// then the tables, then the dump itself. It needs startJob() and startPage() before it, because
// the parameters it fills are set up there.
Result PrintOperationController::entryDump(const ComdmpBandData& band, const PrintBuffer& block) {
    if (band.x < 0 || band.y < 0 || band.width < 0 || band.bytesPerLine < 0 ||
        block.data == nullptr) {
        return ResultOperationFailed;
    }
    if (!jobDump_ || !jobDump_->dump) {
        return ResultOperationFailed;
    }
    PrintDataDump& dump = *jobDump_->dump;
    if (dump.SetPrintParam(&jobDump_->printParam, block.data, band) != 0 ||
        dump.SetPrintTable(&jobDump_->printParam) != 0 || dump.EntryDump() != 0) {
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

// ---------------------------------------------------------------------------
// The print job manager and the job record

Result PrintOperationController::executePrintJobManager(const std::string& spoolDirectory) {
    // Both paths are needed before anything is locked or started; an empty one means that the
    // program or the user's runtime folder could not be found.
    const std::string program = PrintJobManagerLauncher::programPath();
    const std::string launchLock = PrintJobManagerLauncher::launchLockPath();
    if (program.empty() || launchLock.empty()) {
        return ResultOperationFailed;
    }
    // Test, start and wait as one step against other prints of this user.
    NamedLock lock(launchLock);
    if (!lock.lock(PrintJobManagerLauncher::kLaunchLockTimeoutMilliseconds)) {
        return ResultOperationFailed;
    }
    // Asked only once the launch lock is held. A print that waited for another one's launch finds
    // that manager running here and starts no second one.
    const bool running = PrintJobManagerLauncher::isRunning();
    if (running) {
        return ResultSuccess; // a running manager is not started again
    }
    const std::string marker = Path::AppendPathComponent(spoolDirectory, kReadyMarkerName);
    // A marker left by an earlier manager would end the wait below at once. It is removed before
    // the launch, since removing it afterwards could take away the new manager's own.
    if (File::GetFileExist(marker)) {
        File::RemoveItem(marker);
    }
    if (!PrintJobManagerLauncher::launch(program, spoolDirectory)) {
        return ResultOperationFailed;
    }
    if (waitForProccessReady(spoolDirectory, kReadyPollMilliseconds, kReadyTimeoutMilliseconds) !=
        0) {
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

// Returns 0 once the marker exists and 4 when the time is up. A timeout of 0 waits without limit.
// Time comes from clock_, so the clock given to the constructor governs the whole wait.
int PrintOperationController::waitForProccessReady(const std::string& spoolDirectory,
                                                   unsigned int intervalMilliseconds,
                                                   unsigned int timeoutMilliseconds) {
    const std::string marker = Path::AppendPathComponent(spoolDirectory, kReadyMarkerName);
    const LaunchClock::TimePoint start = clock_->now();
    for (;;) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - start);
        // The time is tested before the marker, so a marker that appears after the limit is not
        // accepted. An elapsed time exactly equal to the limit still gets one more look.
        if (timeoutMilliseconds != 0 &&
            elapsed.count() > static_cast<long long>(timeoutMilliseconds)) {
            return 4;
        }
        if (File::GetFileExist(marker)) {
            return 0;
        }
        // Woken as the marker is made; the polls bound the wait when no
        // watch can be had.
        clock_->waitForFile(marker, std::chrono::milliseconds(intervalMilliseconds));
    }
}

namespace {

// Local time as 14 digits from year to second. tm_year counts from 1900 and tm_mon from 0, so the
// values 100 and 0 begin the text with 200001.
std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

// Builds the record the spool job starts with, from the printer's settings and the job info. Null
// is returned only when no printer is set. It must run before the job's folder exists, because the
// generated name counts the folders already there.
std::unique_ptr<PrintJobInfo>
PrintOperationController::createPrintJobInfo(const ComdmpInfoJob& job, std::uint32_t pageCount,
                                             std::uint32_t jobIndex, std::uint32_t jobCount,
                                             const std::string& categoryId) const {
    if (!settings_) {
        return nullptr;
    }
    const discovery::PrinterInfo printer = settings_->printerInfo();
    std::string locationId;
    std::string portName;
    std::string ipAddress;
    std::string scopeId;
    // Only the fields of the printer's own connection are filled: an address for the network
    // ports, with the interface number as scope for IPv6, and a location and port name for USB.
    // The others stay empty.
    switch (printer.portType()) {
    case discovery::PrinterPortType::IPv4:
        ipAddress = printer.portName();
        break;
    case discovery::PrinterPortType::IPv6:
        ipAddress = printer.portName();
        scopeId = std::to_string(printer.nicIndex());
        break;
    case discovery::PrinterPortType::Usb:
        // The USB location is looked up anew, as the printer may sit at another port than when it
        // was registered; with no match the registered location is kept.
        locationId = LocationIdValidator::validateLocationId(
            std::to_string(printer.locationId()), printer.printerName(), printer.serialNo());
        portName = printer.portName();
        break;
    case discovery::PrinterPortType::Unknown:
        break;
    }
    // Taken once for both the job name and the record, so that printJobIndex() can later find this
    // job by the very stamp in its name.
    const std::string stamp = localTimeStamp();
    const JobExecutionModeSettingData mode = settings_->jobExecutionMode();
    const JobNameSettingData nameSetting = settings_->jobName();
    std::string jobName;
    if (canSetUserSpecifiedJobName(mode, nameSetting)) {
        jobName = nameSetting.currentValue();
    } else {
        char text[64] = {};
        // When one spool job already has this stamp, the name ends in _002. The text takes 22
        // characters, well within the buffer.
        std::snprintf(text, sizeof(text), "%s_%s_%03d", "MQT", stamp.c_str(), printJobIndex(stamp));
        jobName = text;
    }
    // The manager sends the job once per copy of its description; a printer
    // that makes the copies itself (asked for them in the job's
    // configuration) gets the job once.
    const bool printerMakesCopies = (job.jobConfigMask & (1u << 1)) != 0;
    // For 3 copies made by the printer the record says 1 and its printer copies 3; otherwise it
    // says 3 and 1. With unitHdd set and no copies asked of the printer, both are 1.
    const std::uint32_t copies = job.unitHdd != 0 || printerMakesCopies ? 1 : job.copies;
    // The record starts in WAIT and changes to START in finishPrintJobData(), after the last data
    // chunk is written.
    auto record = std::make_unique<PrintJobInfo>(
        PrintJobInfo::SendStatus::WAIT, printer.portType(), printer.serialNo(),
        printer.printerName(), locationId, portName, ipAddress, scopeId, jobName, copies,
        std::string(job.jobDescription), stamp, OrderInfo(categoryId, jobIndex, jobCount),
        pageCount);
    // The copies the command data asks the printer for, so that the job
    // list shows the copies the job prints.
    record->setPrinterCopies(printerMakesCopies ? job.copies : 1);
    return record;
}

// Tells whether the job keeps the name from the settings or gets a generated one. startPrint() and
// createPrintJobInfo() both ask it, so that they decide alike for the same job.
bool PrintOperationController::canSetUserSpecifiedJobName(const JobExecutionModeSettingData& mode,
                                                          const JobNameSettingData& name) const {
    if (!settings_ || !settings_->isUnitHDDEnabled()) {
        return false;
    }
    // An execution mode of NotStore counts only while that setting is available; otherwise its
    // value is ignored.
    if (mode.status() == PrintSettingStatus::Available &&
        mode.currentValue() == JobExecutionMode::NotStore) {
        return false;
    }
    // An empty name is refused only when the name setting is available; when it is not, the
    // setting's current value is used as it stands.
    return name.status() != PrintSettingStatus::Available || !name.currentValue().empty();
}

// Gives 1 plus the number of spool jobs with the same stamp, so jobs made within one second get
// different names: with two already there the result is 3.
int PrintOperationController::printJobIndex(const std::string& timeStamp) const {
    int index = 1;
    bool listed = false;
    const std::vector<std::string> entries =
        File::ContentsOfDirectoryAtPath(spoolDirectory_, &listed);
    // A spool folder that cannot be listed counts as one without jobs.
    if (!listed) {
        return 1;
    }
    for (const std::string& entry : entries) {
        const std::string folder = Path::AppendPathComponent(spoolDirectory_, entry);
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            continue;
        }
        if (equalPrintJobTimeStamp(folder, PrintJobFileManager::kPrintJobFileName, timeStamp)) {
            // After 999 the count begins again at 1, which keeps the number in the job name to
            // three digits.
            index = index == 999 ? 1 : index + 1;
        }
    }
    return index;
}

// Any failure on the way, be it a missing file, a lock not had in time or XML that does not load,
// counts as a different stamp, so that job is left out of the count.
bool PrintOperationController::equalPrintJobTimeStamp(const std::string& jobDirectory,
                                                      const std::string& fileName,
                                                      const std::string& timeStamp) const {
    const std::string path = Path::AppendPathComponent(jobDirectory, fileName);
    if (!File::GetFileExist(path)) {
        return false;
    }
    // The lock's name comes from the file's path and is held while the file is loaded, so a writer
    // that takes the same lock cannot change it halfway through.
    NamedLock lock(utility::Lock::determineLockName(path));
    if (!lock.lock(PrintJobFileManager::kLockTimeoutMilliseconds)) {
        return false;
    }
    SettingDataItem root;
    if (!root.loadFromXml(path)) {
        return false;
    }
    return root.itemForKey("TimeStamp").getValue() == timeStamp;
}

} // namespace dp::print
