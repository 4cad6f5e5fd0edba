#include "qmk/layout/TextSlotInfo.h"

namespace qmk::model {

std::shared_ptr<TextSlotInfo> TextSlotInfo::create() {
    return qmk::createInstance<TextSlotInfo, TextSlotInfoBase>();
}

std::shared_ptr<TextSlotInfo> TextSlotInfo::create(const Rect& rect, SlotContentRotate rotate,
                                                   TextSlotTypeID type) {
    auto slot = create();
    slot->setRect_100mm(Rect::create(rect));
    slot->setRotate(rotate);
    slot->setTextSlotType(type);
    return slot;
}

std::shared_ptr<TextSlotInfo> TextSlotInfo::create(const TextSlotInfo& other) {
    auto slot = create();
    if (auto rect = other.getRect_100mm()) {
        slot->setRect_100mm(Rect::create(*rect));
    }
    slot->setRotate(other.getRotate());
    slot->setTextSlotType(other.getTextSlotType());
    return slot;
}

} // namespace qmk::model
