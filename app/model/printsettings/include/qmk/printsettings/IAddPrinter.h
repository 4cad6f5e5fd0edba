// The printer registry as the printer tasks reach it: reading a found
// printer's information for its registration, adding it, and refreshing a
// registered printer's stored information.
#pragma once

#include "dp/Result.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/printer_entry/AdditionalPrinterInfo.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {

class IAddPrinter {
public:
    // Sets the flag to true to stop the exchange with the printer.
    using CancelQuery = std::function<void(bool* cancel)>;
    // The current step and the number of steps.
    using ProgressReport = std::function<void(unsigned char step, unsigned char steps)>;

    virtual ~IAddPrinter() = default;
    // Reads what registering the printer needs from the printer; null when
    // that fails or was cancelled.
    virtual std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer, CancelQuery cancel,
                                ProgressReport progress) = 0;
    // Adds the printer read before to the registered printers.
    virtual dp::Result
    addPrinter(const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) = 0;
    // Refreshes the printer at the index from the printer itself.
    virtual dp::Result updatePrinter(uint32_t index, CancelQuery cancel) = 0;
};

} // namespace qmk::model
