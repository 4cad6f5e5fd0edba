// The process-wide registered-printer store.
#include "dp/printer_entry/EntryPrinterManager.h"

namespace dp::printer_entry {

std::shared_ptr<EntryPrinterManager> EntryPrinterManager::instance() {
    static const std::shared_ptr<EntryPrinterManager> manager =
        std::make_shared<EntryPrinterManager>();
    return manager;
}

std::vector<dp::discovery::PrinterInfo> EntryPrinterManager::printerInfos() const {
    std::vector<dp::discovery::PrinterInfo> infos;
    for (const auto& printer : printers()) {
        infos.push_back(printer.printerInfo());
    }
    return infos;
}

dp::Result EntryPrinterManager::add(const std::shared_ptr<AdditionalPrinterInfo>& info) {
    return insert(count(), info);
}

dp::Result EntryPrinterManager::insert(unsigned int index,
                                       const std::shared_ptr<AdditionalPrinterInfo>& info) {
    if (!info || !info->getPrinterInfo()) {
        return ResultInvalidArgument;
    }
    return EntryFileManager::insert(index, *info->getPrinterInfo(), info->getPopHeaderFile(),
                                    info->getMediaDirectories(), info->getPrintCapabilityFile(),
                                    info->getPrintStatusFile(), info->getMediaInfoFile());
}

} // namespace dp::printer_entry
