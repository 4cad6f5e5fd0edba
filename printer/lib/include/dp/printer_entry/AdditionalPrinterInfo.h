// What registering a printer produced before it is added: the printer and
// the paths of everything received from it, all inside one work folder. The
// work folder is removed with the last reference.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/PrinterInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::printer_entry {

class DP_EXPORT AdditionalPrinterInfo {
public:
    AdditionalPrinterInfo(std::string workDirectory, const dp::discovery::PrinterInfo& printerInfo,
                          const std::string& popHeaderFile,
                          const std::vector<std::string>& mediaDirectories,
                          const std::string& printCapabilityFile,
                          const std::string& printStatusFile, const std::string& mediaInfoFile);
    AdditionalPrinterInfo(const AdditionalPrinterInfo&) = delete;
    AdditionalPrinterInfo& operator=(const AdditionalPrinterInfo&) = delete;
    // Removes the work folder with its content; a failure is ignored.
    ~AdditionalPrinterInfo();

    const std::string& getWorkDirectory() const { return workDirectory_; }
    std::shared_ptr<dp::discovery::PrinterInfo> getPrinterInfo() const { return printerInfo_; }
    const std::string& getPopHeaderFile() const { return popHeaderFile_; }
    // One folder per received paper type, in pop-header order.
    const std::vector<std::string>& getMediaDirectories() const { return mediaDirectories_; }
    const std::string& getPrintCapabilityFile() const { return printCapabilityFile_; }
    const std::string& getPrintStatusFile() const { return printStatusFile_; }
    const std::string& getMediaInfoFile() const { return mediaInfoFile_; }

private:
    std::string workDirectory_;
    std::shared_ptr<dp::discovery::PrinterInfo> printerInfo_;
    std::string popHeaderFile_;
    std::vector<std::string> mediaDirectories_;
    std::string printCapabilityFile_;
    std::string printStatusFile_;
    std::string mediaInfoFile_;
};

} // namespace dp::printer_entry
