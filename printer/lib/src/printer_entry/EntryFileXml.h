// The conversion of the registered-printer list to and from the elements of
// "EntryPrinter.xml".
#pragma once

#include "dp/printer_entry/EntryFileData.h"

#include <cstddef>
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
// name; none for a null root or one without a printers child. idStated, when
// given, tells for each record whether its element states its id: an entryid
// whose number an id is written and read back as (0 to 2^31 - 1).
std::vector<EntryFilePrinterData> listFromElement(const qmk::common::XmlElement* rootElement,
                                                  std::vector<bool>* idStated = nullptr);

// The largest entry id the file reads back as it was written.
inline constexpr unsigned int kLargestEntryId = 0x7FFFFFFF;

// Keeps the first record of each stated id; every later record of an id,
// and every record whose id is not stated, gets a free id, taken from the
// largest down so that the smallest free one stays for the next new printer.
// The positions of the records given a new id.
std::vector<std::size_t> giveUniqueEntryIds(std::vector<EntryFilePrinterData>& printers,
                                            const std::vector<bool>& idStated);

} // namespace dp::printer_entry::internal
