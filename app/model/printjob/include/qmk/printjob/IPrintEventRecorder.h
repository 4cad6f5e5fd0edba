// The usage events of one print.
#pragma once

#include <cstdint>

namespace qmk::model {

class IPrintEventRecorder {
public:
    virtual ~IPrintEventRecorder() = default;

    virtual void sendInfoEventPrint() = 0;
    // How long making one spool job's data took.
    virtual void sendCreateJobEvent(uint64_t milliseconds) = 0;
    // The fitted and filled images printed.
    virtual void sendEndPrintEvent(uint32_t inscribedCount, uint32_t circumscribedCount) = 0;
    virtual void setJobCopiesCount(int32_t copies) = 0;
    virtual void sendFillMethod(uint32_t inscribedCount, uint32_t circumscribedCount) = 0;
};

} // namespace qmk::model
