// The printer registry as the printer tasks reach it: for now the refresh of
// a registered printer's stored information.
#pragma once

#include "dp/Result.h"

#include <cstdint>
#include <functional>

namespace qmk::model {

class IAddPrinter {
public:
    // Sets the flag to true to stop the exchange with the printer.
    using CancelQuery = std::function<void(bool* cancel)>;

    virtual ~IAddPrinter() = default;
    // Refreshes the printer at the index from the printer itself.
    virtual dp::Result updatePrinter(uint32_t index, CancelQuery cancel) = 0;
};

} // namespace qmk::model
