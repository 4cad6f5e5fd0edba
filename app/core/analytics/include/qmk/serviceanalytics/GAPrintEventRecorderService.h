// The usage report of a print of a standard, arrange or nesting layout.
#pragma once

#include "qmk/serviceanalytics/GAPrintEventRecorderServiceBase.h"

namespace qmk::service {

class GAPrintEventRecorderService : public GAPrintEventRecorderServiceBase {
public:
    using GAPrintEventRecorderServiceBase::GAPrintEventRecorderServiceBase;

    void sendInfoEventPrint() override;
    // The fit counts that are not 0, unless a pattern print runs.
    void sendFillMethod(uint32_t inscribedCount, uint32_t circumscribedCount) override;
};

} // namespace qmk::service
