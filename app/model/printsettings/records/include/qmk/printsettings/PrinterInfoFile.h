// "PrinterInfo.xml" in the configuration folder: the registered printers
// with their names, serial numbers and the visible paper types of their
// stored pop headers, published for other programs (nothing here reads it).
#pragma once

namespace qmk::model {

class PrinterInfoFile {
public:
    // Rebuilds the whole file from the printer library's "EntryPrinter.xml"
    // and each printer's "PopHeader.xml"; every failure is absorbed (an
    // unreadable list of printers writes an empty "Printers").
    static void update();
};

} // namespace qmk::model
