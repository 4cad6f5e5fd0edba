// The media service of one printer, for the queries that need no files:
// its calibration records, and whether it takes media data in the
// media-block format.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CalibrationInfo.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/ServiceAccessorBase.h"

#include <vector>

namespace dp::discovery {

class DP_EXPORT MediaServiceAccessor : public ServiceAccessorBase {
public:
    // The operation whose formats tell how the printer takes media data.
    static constexpr const char* RECEIVEDATA_OPERATION = "ravo:ReceiveData";
    static constexpr const char* MEDIA_BLOCK_FORMAT = "media_block_header_all";

    explicit MediaServiceAccessor(const PrinterInfo& printerInfo)
        : ServiceAccessorBase(printerInfo) {}
    ~MediaServiceAccessor() override;

    Result receiveCalibrationInfo(const CommunicationOption& option,
                                  std::vector<CalibrationInfo>* list);
    // True when "ravo:ReceiveData" lists the media-block format; the flag is
    // written only on success (6 for a null flag).
    Result receiveIsAvailableMediaBlockFormat(const CommunicationOption& option, bool* available);
};

} // namespace dp::discovery
