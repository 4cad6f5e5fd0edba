// The registered printers as the store lists them.
#include "dp/printer_entry/EntryFileData.h"

#include <stdexcept>
#include <utility>

namespace dp::printer_entry {

using dp::discovery::PrinterInfo;

EntryFileData::EntryFileData(std::vector<EntryFilePrinterData> printers)
    : printers_(std::move(printers)) {}

EntryFilePrinterData EntryFileData::getPrinter(unsigned int index) const {
    return printers_.at(index);
}

PrinterInfo EntryFileData::getPrinterInfo(unsigned int index) const {
    return printers_.at(index).printerInfo();
}

void EntryFileData::addPrinter(const EntryFilePrinterData& printer) {
    printers_.push_back(printer);
}

void EntryFileData::insertPrinter(unsigned int index, const EntryFilePrinterData& printer) {
    if (index > printers_.size()) {
        throw std::out_of_range("printer index beyond the list");
    }
    printers_.insert(printers_.begin() + index, printer);
}

void EntryFileData::erasePrinter(unsigned int index) {
    if (index >= printers_.size()) {
        throw std::out_of_range("printer index beyond the list");
    }
    printers_.erase(printers_.begin() + index);
}

} // namespace dp::printer_entry
