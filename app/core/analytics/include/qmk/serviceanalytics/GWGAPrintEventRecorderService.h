// The usage report of a gallery-wrap print: the frame's settings in place of
// the layout's.
#pragma once

#include "qmk/serviceanalytics/GAPrintEventRecorderServiceBase.h"

namespace qmk::service {

class GWGAPrintEventRecorderService : public GAPrintEventRecorderServiceBase {
public:
    using GAPrintEventRecorderServiceBase::GAPrintEventRecorderServiceBase;

    void sendInfoEventPrint() override;
};

} // namespace qmk::service
