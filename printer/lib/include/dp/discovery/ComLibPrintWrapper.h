// The binding of the print plug-in qzwbclPrint: the raw capability and
// status documents fetched into files, and the readers that turn them into
// records.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CalibrationCapabilityInfo.h"
#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"

#include <mutex>
#include <string>

namespace dp::discovery {

class DP_EXPORT ComLibPrintWrapper : public ComLibWrapperBase {
public:
    static ComLibPrintWrapper& instance();

    Result loadLibrary();
    void freeLibrary();

    // The printer's raw capability or status document written to a new file
    // at the path (the plug-in never replaces a file).
    Result receiveCapabilityRaw(const PrinterInfo& printerInfo, const CommunicationOption& option,
                                const std::string& path);
    Result receiveStatusRaw(const PrinterInfo& printerInfo, const CommunicationOption& option,
                            const std::string& path);

    // The readers: the record built from the document at the path is moved
    // into the target; the reader's result is returned (6 for a null target).
    Result readCapability(const std::string& path, PrintCapabilityInfo* info);
    Result readSupportDataFormatCapability(const std::string& path,
                                           SupportDataFormatCapabilityInfo* info);
    Result readCalibrationCapabilityInfo(const std::string& path, CalibrationCapabilityInfo* info);
    Result readStatus(const std::string& path, PrintStatusInfo* info);

    // Fetches and parses the status through a fresh "GetPrintStatus" folder,
    // removed again at the end. With a keep path the raw document is moved
    // there after it parsed (3003 when that fails).
    Result fetchStatus(const PrinterInfo& printerInfo, const CommunicationOption& option,
                       PrintStatusInfo* status, const std::string& keepPath);

    // Serialises the fetches of a process (with a lock file, of the processes
    // of one program): the work folders have fixed names.
    std::mutex& fetchMutex() { return fetchMutex_; }

private:
    ComLibPrintWrapper() = default;
    Result callRaw(const char* function, const PrinterInfo& printerInfo,
                   const CommunicationOption& option, const std::string& path);

    PlugInBundle bundle_;
    std::mutex fetchMutex_;
};

} // namespace dp::discovery
