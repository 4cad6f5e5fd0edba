// The work of one print: the spool folder and the print job manager, the
// split of pages and copies into spool jobs, and per job the job record, the
// description file, the command builder driven through job, document, pages
// and bands, the chunked command data, cancel and progress.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/geometry/Size.h"
#include "dp/jobfile/PrintJobInfo.h"
#include "dp/print/ContextSizeCalculator.h"
#include "dp/print/PrintJobFile.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationParams.h"
#include "dp/print/PrintOperationResult.h"
#include "dp/rasterprint/ComdmpInfo.h"
#include "dp/rasterprint/PrintDumpTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dp::print {

class JobExecutionModeSettingData;
class JobNameSettingData;
class PrintDataDump;
class PrintSettingManager;
class PrinterManager;

// One spool job's 1-based page numbers, in printing order.
struct JobOutputOrderInfo {
    std::vector<std::uint32_t> pages;
    bool operator==(const JobOutputOrderInfo&) const = default;
};

class DP_EXPORT JobOutputOrderCalculator {
public:
    JobOutputOrderCalculator(bool createPerPage, bool collate, std::uint32_t copies,
                             std::uint32_t pageCount);
    // Without a job per page one job of every page (copies are the
    // printer's); else one job per page and copy: 1, 1, 2, 2, ... or, when
    // collated, 1, 2, ..., 1, 2, ...
    std::vector<JobOutputOrderInfo> createJobOutputOrderInfos() const;

private:
    bool createPerPage_;
    bool collate_;
    std::uint32_t copies_;
    std::uint32_t pageCount_;
};

class DP_EXPORT DiskCapacityCalculator {
public:
    static constexpr std::uint64_t kReserveBytes = 104857600;

    DiskCapacityCalculator(std::string folder, geometry::Size<int> canvasSize_px,
                           std::uint32_t pageCount, std::uint8_t channels,
                           std::uint64_t bitsPerComponent);
    // pages × pixels × bytes per pixel + 100 MiB.
    std::uint64_t requiredBytes() const;
    // 0 when the folder's volume has the room, 35 when not, 100005 when its
    // free size cannot be told.
    Result checkDiskCapacity() const;

private:
    std::string folder_;
    geometry::Size<int> canvasSize_;
    std::uint32_t pageCount_;
    std::uint8_t channels_;
    std::uint64_t bitsPerComponent_;
};

class DP_EXPORT PrintOperationController {
public:
    static constexpr const char* kSpoolFolderName = "VuriraZovov";
    // Written by the manager once it watches the spool folder.
    static constexpr const char* kReadyMarkerName = "empty";
    static constexpr unsigned int kReadyPollMilliseconds = 1000;
    static constexpr unsigned int kReadyTimeoutMilliseconds = 30000;
    static constexpr std::uint8_t kChannels = 3;

    // Prints on the printers' current printer; the readiness wait reads the clock.
    explicit PrintOperationController(PrinterManager& printers,
                                      std::shared_ptr<LaunchClock> clock = LaunchClock::steady());
    ~PrintOperationController();
    PrintOperationController(const PrintOperationController&) = delete;
    PrintOperationController& operator=(const PrintOperationController&) = delete;

    // The spool folder, the manager started and ready; 100005 when not.
    Result initialize(const PrintOperationParams& params);
    // Builds and spools every job of the print (results: PrintOperation.h).
    Result startPrint();
    // Marks the current job cancelled; 0.
    Result cancel();

    Result createCommand(const ComdmpInfoJob& job, const ComdmpInfoDoc& doc,
                         const JobOutputOrderInfo& order);
    Result startJob(const ComdmpInfoJob& job);
    Result startDoc(const ComdmpInfoDoc& doc);
    Result startPage();
    Result endPage();
    Result endDoc();
    Result endJob();
    // The command builder's write function; context is the controller.
    static bool writeCommand(void* context, const void* data, std::uint32_t size,
                             std::uint32_t* written);
    // 100006 without running the operation when the job is cancelled; an
    // operation answering 100006 marks the job cancelled.
    Result checkCancelBeforeOperation(const std::function<Result()>& operation);

    // The band loop of one page, over the bands of the print's calculator
    // (made by startPrint from the print's document; 100005 without one).
    Result drawCanvas(unsigned int pageNumber, const ComdmpInfoDoc& doc);
    Result entryDump(const ComdmpBandData& band, const PrintBuffer& block);

    // The manager's start on the spool folder: 0, or 100005.
    Result executePrintJobManager(const std::string& spoolDirectory);
    // 0 once the marker is in the folder, 4 after the time-out (0: none).
    int waitForProccessReady(const std::string& spoolDirectory, unsigned int intervalMilliseconds,
                             unsigned int timeoutMilliseconds);
    // The job's record with status WAIT; null without a current printer.
    std::unique_ptr<PrintJobInfo> createPrintJobInfo(const ComdmpInfoJob& job,
                                                     std::uint32_t pageCount,
                                                     std::uint32_t jobIndex, std::uint32_t jobCount,
                                                     const std::string& categoryId) const;
    bool canSetUserSpecifiedJobName(const JobExecutionModeSettingData& mode,
                                    const JobNameSettingData& name) const;
    // 1 + the job folders of the same stamp, modulo 999.
    int printJobIndex(const std::string& timeStamp) const;
    bool equalPrintJobTimeStamp(const std::string& jobDirectory, const std::string& fileName,
                                const std::string& timeStamp) const;

    const std::string& spoolDirectory() const { return spoolDirectory_; }
    std::uint64_t bitsPerComponent() const { return bitsPerComponent_; }
    std::uint64_t progressTotal() const { return progressTotal_; }
    PrintProccess* printProcess() { return printProcess_.get(); }

private:
    struct JobDump {
        std::unique_ptr<PrintDataDump> dump;
        PrintParam printParam{};
    };

    PrinterManager& printers_;
    std::shared_ptr<LaunchClock> clock_;
    std::shared_ptr<PrintSettingManager> settings_;

    std::unique_ptr<PrintProccess> printProcess_;
    std::unique_ptr<PrintDataDump> probeDump_;
    std::unique_ptr<JobDump> jobDump_;
    PrintOperationParams params_;
    // The canvas and its bands, the same for every job and page of a print.
    std::optional<ContextSizeCalculator> bands_;
    std::uint32_t progressDone_ = 0;
    std::uint64_t progressTotal_ = 0;
    std::string spoolDirectory_;
    std::uint64_t bitsPerComponent_ = 16;
};

} // namespace dp::print
