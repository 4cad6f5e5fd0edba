// The binding of the media plug-in qzwbclMedia: the printer's media files
// fetched over its media service (pop header, HMI and HMN files, ICC
// profiles, the media quality parameter files), its calibration records and
// the data formats of its media operations; and the stored media files read
// into the library's values.
//
// Every call loads the plug-in once per process (100001 while it cannot be
// loaded; the next call tries again) and looks its functions up by name
// (a missing one: 100001). Calls that talk to a printer build the connection
// record from the printer and the option; its error is returned unchanged.
// Plug-in results come back through convertResultPipsToDpl.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CalibrationInfo.h"
#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/HMNInfo.h"
#include "dp/discovery/OperationFormatInfo.h"
#include "dp/discovery/PopHeaderInfo.h"
#include "dp/discovery/PrinterInfo.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT ComLibMediaWrapper : public ComLibWrapperBase {
public:
    static ComLibMediaWrapper& instance();

    Result loadLibrary();
    void freeLibrary();

    // The printer's pop header written as an XML file at the path.
    Result receivePopHeader(const PrinterInfo& printerInfo, const CommunicationOption& option,
                            const std::string& path);
    // One HMI file of the media type at the path; index 0 takes the first
    // of HMI files 1 to 4 the printer has.
    Result receiveHmiFile(const PrinterInfo& printerInfo, const CommunicationOption& option,
                          const std::string& mediaTypeId, const std::string& path,
                          unsigned int hmiIndex);
    Result receiveHmnFile(const PrinterInfo& printerInfo, const CommunicationOption& option,
                          const std::string& mediaTypeId, const std::string& path);
    // The plug-in never replaces a file: the path must be free.
    Result receiveICCProfile(const PrinterInfo& printerInfo, const CommunicationOption& option,
                             const std::string& mediaTypeId, const std::string& iccProfileName,
                             const std::string& path);
    // The media quality parameter data expanded into the folder.
    Result recieveMediaQualityParamFiles(const PrinterInfo& printerInfo,
                                         const CommunicationOption& option,
                                         const std::string& folderPath);
    // The list is emptied once the plug-in was called (left as it was when
    // the plug-in cannot be reached); a record type the library does not
    // know counts as a custom paper type calibration. 6 for a null list.
    Result receiveCalibrationInfo(const PrinterInfo& printerInfo, const CommunicationOption& option,
                                  std::vector<CalibrationInfo>* list);
    // The operations are appended to the list; on failure it is untouched.
    // 6 for a null list.
    Result receiveAvailableOperationFormat(const PrinterInfo& printerInfo,
                                           const CommunicationOption& option,
                                           std::vector<OperationFormatInfo>* list);

    // The stored files, parsed by the plug-in; the target is written only on
    // success (6 for a null target).
    Result readPOPHeader(const std::string& path, PopHeaderInfo* popHeader);
    Result readHMI(const std::string& path, HMIInfo* hmi);
    // The name in the language (a code such as "EN"); "" when the file has none.
    Result readHMN(const std::string& path, const std::string& languageCode, HMNInfo* hmn);

private:
    ComLibMediaWrapper() = default;

    PlugInBundle bundle_;
};

} // namespace dp::discovery
