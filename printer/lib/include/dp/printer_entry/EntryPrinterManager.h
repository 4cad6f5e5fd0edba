// The process-wide registered-printer store, fed with what registering a
// printer received.
#pragma once

#include "dp/Export.h"
#include "dp/printer_entry/AdditionalPrinterInfo.h"
#include "dp/printer_entry/EntryFileManager.h"

#include <memory>
#include <vector>

namespace dp::printer_entry {

// The common inkjet printer profile, shipped in the library's resources
// (dplResourcesPath()), and the name its family starts with.
inline constexpr const char* COMMON_ICCPROFILE = "QZ_IJPrinter_Profile2015.icc";
inline constexpr const char* COMMON_ICCPROFILE_PREFIX = "QZ_IJPrinter_Profile";

class DP_EXPORT EntryPrinterManager : public EntryFileManager {
public:
    // Made, and the store loaded, on first use.
    static std::shared_ptr<EntryPrinterManager> instance();

    unsigned int numOfPrinters() const { return count(); }
    std::vector<dp::discovery::PrinterInfo> printerInfos() const;
    std::vector<EntryFilePrinterData> fileData() const { return printers(); }

    using EntryFileManager::add;
    using EntryFileManager::insert;
    // Stores the registration's files as a new printer at the end or at
    // index; 100008 for an empty record, else as EntryFileManager::insert.
    dp::Result add(const std::shared_ptr<AdditionalPrinterInfo>& info);
    dp::Result insert(unsigned int index, const std::shared_ptr<AdditionalPrinterInfo>& info);
};

} // namespace dp::printer_entry
