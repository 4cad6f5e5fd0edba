// The print service of one printer: capability parts and the status as the
// records the application shows, the bin names of the status mapped to the
// physical input bin ids of the capability.
//
// Every status query takes a keep path: when it is not empty the raw status
// document is moved there after it parsed. A status record pointer, when
// given, receives the whole status after a successful fetch. Lists are
// written only on success (0).
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CalibrationCapabilityInfo.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/CurrentPaperInfo.h"
#include "dp/discovery/InkStatus.h"
#include "dp/discovery/InputBinStatus.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/PrinterDetailStatus.h"
#include "dp/discovery/ServiceAccessorBase.h"
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"
#include "dp/discovery/WasteInkStatus.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT PrintServiceAccessor : public ServiceAccessorBase {
public:
    explicit PrintServiceAccessor(const PrinterInfo& printerInfo)
        : ServiceAccessorBase(printerInfo) {}
    ~PrintServiceAccessor() override;

    Result fetchStatus(const CommunicationOption& option, PrintStatusInfo* status,
                       const std::string& keepPath);

    Result getPrintCapabilityInfo(const CommunicationOption& option, PrintCapabilityInfo* info);
    Result getSupportDataFormatCapabilityInfo(const CommunicationOption& option,
                                              SupportDataFormatCapabilityInfo* info);
    Result getCalibrationCapabilityInfo(const CommunicationOption& option,
                                        CalibrationCapabilityInfo* info);

    // The "PrintServiceAccessor" work folder, removed and created anew; empty
    // when it cannot be made.
    static std::string createWorkDirectory();

    // 10 when the status has no input bin states.
    Result receiveInputbinStatus(const CommunicationOption& option,
                                 std::vector<InputBinStatus>* list, PrintStatusInfo* status,
                                 const std::string& keepPath);
    // The loaded paper of each bin that reports a media type, a paper size
    // and a width (the roll bins).
    Result receiveCurrentPaperInfo(const CommunicationOption& option,
                                   std::vector<CurrentPaperInfo>* list, PrintStatusInfo* status,
                                   const std::string& keepPath);
    Result receiveCurrentCustomPapertype(const CommunicationOption& option,
                                         std::vector<CurrentCustomPaperTypeInfo>* list,
                                         PrintStatusInfo* status, const std::string& keepPath);
    Result receiveCurrentPaperSize(const CommunicationOption& option,
                                   std::vector<CurrentPaperSizeInfo>* list, PrintStatusInfo* status,
                                   const std::string& keepPath);
    Result receiveStatusDetailList(const CommunicationOption& option,
                                   std::vector<PrinterDetailStatus>* list, PrintStatusInfo* status,
                                   const std::string& keepPath);
    Result receiveInkStatus(const CommunicationOption& option, std::vector<InkStatus>* list,
                            PrintStatusInfo* status, const std::string& keepPath);
    Result receiveWasteInkStatus(const CommunicationOption& option,
                                 std::vector<WasteInkStatus>* list, PrintStatusInfo* status,
                                 const std::string& keepPath);

    // Whether the printer takes the SGRaster data format.
    Result receiveSupportSGRasterFormat(const CommunicationOption& option, bool* supported);
    // True when the capability fetch succeeds and names no calibration.
    Result receiveIsCADPrinter(const CommunicationOption& option, bool* isCAD);

private:
    template <typename Item, typename Fill>
    Result receiveFromStatus(const CommunicationOption& option, std::vector<Item>* list,
                             PrintStatusInfo* status, const std::string& keepPath,
                             bool needsCapability, bool needsInputBinStates, Fill fill);
};

} // namespace dp::discovery
