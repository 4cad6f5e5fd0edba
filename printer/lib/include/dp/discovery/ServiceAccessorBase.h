// The base of the per-printer service accessors (print, media, device): it
// keeps a copy of the printer's record for the queries it runs.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/PrinterInfo.h"

namespace dp::discovery {

class DP_EXPORT ServiceAccessorBase {
public:
    explicit ServiceAccessorBase(const PrinterInfo& printerInfo)
        : printerInfo_(printerInfo) {}
    virtual ~ServiceAccessorBase();

    const PrinterInfo& printerInfo() const { return printerInfo_; }

private:
    PrinterInfo printerInfo_;
};

} // namespace dp::discovery
