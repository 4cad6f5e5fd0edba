// Printer records between the printer library and the application.
#pragma once

#include "qmk/printsettings/PrinterInfo.h"

#include "dp/discovery/PrinterInfo.h"

namespace qmk::model {

class PrinterInfoConverter {
public:
    // A new record with its own identity (id 0, index 0) and the library
    // record's values, each set through its setter.
    static PrinterInfo convertDplToQmk(const dp::discovery::PrinterInfo& info);
    // The library record of the same values; the identity has no counterpart.
    static dp::discovery::PrinterInfo convertQmkToDpl(const PrinterInfo& info);
};

} // namespace qmk::model
