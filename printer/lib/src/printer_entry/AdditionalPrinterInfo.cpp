// A registration's result and its work folder.
#include "dp/printer_entry/AdditionalPrinterInfo.h"

#include "dp/utility/File.h"

#include <utility>

namespace dp::printer_entry {

AdditionalPrinterInfo::AdditionalPrinterInfo(std::string workDirectory,
                                             const dp::discovery::PrinterInfo& printerInfo,
                                             const std::string& popHeaderFile,
                                             const std::vector<std::string>& mediaDirectories,
                                             const std::string& printCapabilityFile,
                                             const std::string& printStatusFile,
                                             const std::string& mediaInfoFile)
    : workDirectory_(std::move(workDirectory))
    , printerInfo_(std::make_shared<dp::discovery::PrinterInfo>(printerInfo))
    , popHeaderFile_(popHeaderFile)
    , mediaDirectories_(mediaDirectories)
    , printCapabilityFile_(printCapabilityFile)
    , printStatusFile_(printStatusFile)
    , mediaInfoFile_(mediaInfoFile) {}

AdditionalPrinterInfo::~AdditionalPrinterInfo() {
    dp::utility::File::RemoveItem(workDirectory_);
}

} // namespace dp::printer_entry
