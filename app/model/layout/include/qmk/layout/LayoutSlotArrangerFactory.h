// Makes the slot arranger of an arrangement order.
#pragma once

#include "qmk/layout/ILayoutSlotArranger.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class LayoutSlotArrangerFactory {
public:
    // The Z-order arranger for type 0; empty for any other type.
    static std::unique_ptr<ILayoutSlotArranger> create(ArrangeOrderType type);
};

} // namespace qmk::model
