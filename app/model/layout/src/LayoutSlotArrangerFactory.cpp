/*
 * Builds an arranger for the requested order: ArrangeOrderZ yields one, any other type gives null,
 * so callers must check.
 */
#include "qmk/layout/LayoutSlotArrangerFactory.h"

#include "LayoutSlotArrangerOrderZ.h"

namespace qmk::model {

std::unique_ptr<ILayoutSlotArranger> LayoutSlotArrangerFactory::create(ArrangeOrderType type) {
    if (type == ArrangeOrderZ) {
        return std::make_unique<LayoutSlotArrangerOrderZ>();
    }
    return nullptr;
}

} // namespace qmk::model
