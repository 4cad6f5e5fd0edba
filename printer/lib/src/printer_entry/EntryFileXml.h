// The conversion of the registered-printer list to and from the elements of
// "EntryPrinter.xml".
#pragma once

#include "dp/printer_entry/EntryFileData.h"

#include <memory>
#include <vector>

namespace qmk::common {
class XmlElement;
}

namespace dp::printer_entry::internal {

// One printer element's children, in writing order.
std::vector<std::shared_ptr<qmk::common::XmlElement>>
printerElements(const EntryFilePrinterData& printer);
// A record from one printer element: the first element of each name, missing
// texts empty and missing numbers 0; the location id only for a USB printer,
// the NIC index only for an IPv6 one.
EntryFilePrinterData printerFromElement(const qmk::common::XmlElement& printerElement);

// The root's children: one printers element with one printer element each.
std::vector<std::shared_ptr<qmk::common::XmlElement>> listElements(const EntryFileData& list);
// The records of the first printers child of the root, whatever the root's
// name; none for a null root or one without a printers child.
std::vector<EntryFilePrinterData> listFromElement(const qmk::common::XmlElement* rootElement);

} // namespace dp::printer_entry::internal
