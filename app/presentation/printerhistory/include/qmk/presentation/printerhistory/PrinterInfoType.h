// What an entry of the printer pop-up stands for.
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class PrinterInfoType : int32_t {
    Printer = 0,
    AddPrinter = 1,
    RemovePrinter = 2,
};

} // namespace qmk::view_model
