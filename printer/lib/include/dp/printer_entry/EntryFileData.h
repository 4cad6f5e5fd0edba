// The list of registered printers as "EntryPrinter.xml" keeps it: a root
// element holding one printers element with one printer element per printer,
// in list order. The list position is the printer index; the entry id names
// the printer's folder.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/printer_entry/EntryFilePrinterData.h"

#include <vector>

namespace dp::printer_entry {

inline constexpr const char* EntryPrinterFileName = "EntryPrinter.xml";
inline constexpr const char* RootNodeName = "root";
inline constexpr const char* PrintersNodeName = "printers";
inline constexpr const char* PrinterNodeName = "printer";

// The children of a printer element, in the order they are written.
namespace node_name {
inline constexpr const char* EntryId = "entryid";
inline constexpr const char* DeviceName = "devicename";
inline constexpr const char* PrinterName = "printername";
inline constexpr const char* SerialNo = "serialno";
inline constexpr const char* PortName = "portname";
inline constexpr const char* PortType = "porttype";
// Only for a USB printer.
inline constexpr const char* LocationID = "locationid";
// Only for an IPv6 printer.
inline constexpr const char* NicIndex = "nicindex";
// One per device-id pair: the value as text, the key as attribute.
inline constexpr const char* DeviceId = "deviceid";
} // namespace node_name

namespace attribute_name {
inline constexpr const char* DeviceIdKey = "key";
} // namespace attribute_name

class DP_EXPORT EntryFileData {
public:
    EntryFileData() = default;
    explicit EntryFileData(std::vector<EntryFilePrinterData> printers);

    unsigned int count() const { return static_cast<unsigned int>(printers_.size()); }
    const std::vector<EntryFilePrinterData>& printers() const { return printers_; }

    // Copies; an index at or beyond the count throws std::out_of_range.
    EntryFilePrinterData getPrinter(unsigned int index) const;
    dp::discovery::PrinterInfo getPrinterInfo(unsigned int index) const;

    void addPrinter(const EntryFilePrinterData& printer);
    // Before position index; an index beyond the count throws std::out_of_range.
    void insertPrinter(unsigned int index, const EntryFilePrinterData& printer);
    // An index at or beyond the count throws std::out_of_range.
    void erasePrinter(unsigned int index);

protected:
    void replacePrinters(std::vector<EntryFilePrinterData> printers) {
        printers_ = std::move(printers);
    }

private:
    std::vector<EntryFilePrinterData> printers_;
};

} // namespace dp::printer_entry
