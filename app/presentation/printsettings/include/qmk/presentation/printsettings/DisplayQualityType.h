// The kinds of row of the print quality menu.
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class DisplayQualityType : int32_t {
    // A quality of the printer.
    Quality = 0,
    // A chosen quality that has no row of its own.
    Custom = 1,
    // Opens the custom print quality window.
    Setting = 2,
    // The only row when only the finest quality is offered.
    FinestQuality = 3,
};

} // namespace qmk::view_model
