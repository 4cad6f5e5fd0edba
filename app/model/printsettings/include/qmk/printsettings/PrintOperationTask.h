// One print job of the printer library as a queued task: on the controller's
// worker it runs the job with a private copy of the caller's parameters in
// which the start of each page and every progress report go through the
// task first, so that the main thread can read the page and the progress at
// each report.
//
// Before the job, the printer check asks the printer whether it can take a
// print: a printer that has stopped ends the task with 65, one that cannot
// be reached or does not answer with 17, and the job is then neither
// spooled nor handed to the print job manager.
//
// Results: 0 printed; 16 cancelled (the library's 100006); 7 too little disk
// room for the spool data (35); 17 and 65 from the printer check; 18 any
// other failure. A job whose preparation fails ends with that failure mapped
// the same way, and the job is then not started.
#pragma once

#include "qmk/common/TaskBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include "dp/Result.h"
#include "dp/print/PrintOperationParams.h"

#include <atomic>
#include <functional>
#include <memory>

namespace dp::print {
class PrinterManager;
}

namespace qmk::model {

// Runs one whole job on the calling thread and answers the library's result.
using PrintJobRunner = std::function<dp::Result(const dp::print::PrintOperationParams& params)>;
// Asks the printer whether it can take a print now, on the calling thread;
// 0 when it can. The argument answers whether the print was cancelled
// meanwhile.
using PrinterCheck = std::function<MQTResult(const std::function<bool()>& canceling)>;

class PrintOperationTask : public common::QueuingTaskBase {
public:
    // Without a check the job starts at once.
    explicit PrintOperationTask(PrintJobRunner runner, PrinterCheck check = {});

    // The printer library's print operation on the given printers:
    // initialize, then startPrint when that succeeded.
    static PrintJobRunner libraryRunner(dp::print::PrinterManager& printers);
    static MQTResult toTaskResult(dp::Result result);
    // The current printer's state through its print service: stopped gives
    // 65; a status that cannot be had gives 17, or 16 when the print was
    // cancelled meanwhile; any other state, and no current printer (which
    // the library refuses itself), gives 0.
    static PrinterCheck libraryPrinterCheck(dp::print::PrinterManager& printers);

    // Takes a copy of the parameters and puts the two relays into it; the
    // caller's start-page callback is kept by the task.
    void setParam(const dp::print::PrintOperationParams& params);

    // Worker thread, called by the library.
    void startPagePrintCallbackRelay(int pageNumber);
    void progressCallbackRelay(unsigned char value);

    MQTResult result() const { return result_.load(); }
    int currentPageNumber() const { return currentPage_.load(); }
    unsigned char progressValue() const { return progress_.load(); }

protected:
    void onExecute() override;

private:
    PrintJobRunner runner_;
    PrinterCheck check_;
    std::shared_ptr<dp::print::PrintOperationParams> params_;
    std::atomic<MQTResult> result_{MQTResult::Success};
    std::function<void(int)> startPageCallback_;
    std::atomic<int> currentPage_{0};
    std::atomic<unsigned char> progress_{0};
};

} // namespace qmk::model
