#include "qmk/model/LayoutSlotArrangerFactory.h"

#include "qmk/model/LayoutSlotArrangerOrderZ.h"

namespace qmk::model {

std::unique_ptr<ILayoutSlotArranger> LayoutSlotArrangerFactory::create(ArrangeOrderType type) {
    if (type == ArrangeOrderZ) {
        return std::make_unique<LayoutSlotArrangerOrderZ>();
    }
    return nullptr;
}

} // namespace qmk::model
