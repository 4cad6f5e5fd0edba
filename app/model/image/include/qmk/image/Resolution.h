// An image's resolution in thousandths of a dot per inch (300 dpi is
// 300000); 0 when unknown.
#pragma once

#include <cstdint>

namespace qmk::model {

struct Resolution {
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
};

} // namespace qmk::model
