// The application's entry for printing one layout on the current printer:
// initialize with the callbacks and the page count, then startPrint, which
// calls back once per page band to have the page drawn and returns when
// every spool job was written and handed to the print job manager, or the
// print stopped. Everything runs on the calling thread.
//
// Results of startPrint: 0 done; 7 a band's pixel block cannot be had; 10
// the job description gave no record; 35 too little disk room; 3011 no
// current printer; 100005 a general failure; 100006 cancelled; 100008 a
// record the command builder refuses; 100009 no successful initialize;
// 100010 no job record; 100011 the job description unreadable; 100012 a
// spool file unwritable; else what the drawing callback returned.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationParams.h"

#include <memory>

namespace dp::print {

class PrintOperationController;
class PrinterManager;

class DP_EXPORT PrintOperation {
public:
    // On the process-wide printer manager.
    PrintOperation();
    // On the given printers; the print job manager's readiness wait reads the clock.
    explicit PrintOperation(PrinterManager& printers,
                            std::shared_ptr<LaunchClock> clock = LaunchClock::steady());
    ~PrintOperation();
    PrintOperation(const PrintOperation&) = delete;
    PrintOperation& operator=(const PrintOperation&) = delete;

    // Replaces any earlier controller; the new one is kept only when it is
    // ready (0). 100005 when it cannot be made, else its result.
    Result initialize(const PrintOperationParams& params);
    // 100009 without a successful initialize.
    Result startPrint();

private:
    PrinterManager& printers_;
    std::shared_ptr<LaunchClock> clock_;
    std::shared_ptr<PrintOperationController> controller_;
};

} // namespace dp::print
