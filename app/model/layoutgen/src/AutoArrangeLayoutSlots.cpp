/*
 * Arranges slots through a list of rects in which each entry remembers the index of its slot, so
 * the results find their way back after reordering. Both sort methods return false and leave the
 * slots alone when there is nothing to arrange or no arranger is available. On success the shared
 * slot objects themselves are moved, which other holders of them see too.
 */
#include "AutoArrangeLayoutSlots.h"

#include "qmk/layout/ILayoutSlotArranger.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutSlotArrangerFactory.h"

namespace qmk::model {

ArrangementLayoutSlotList
convertSlotsToArrangeLayoutSlots(const std::vector<std::shared_ptr<ImageSlotInfo>>& slots) {
    ArrangementLayoutSlotList list;
    list.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        // A null slot or missing rect still yields an entry, with an empty rect at the origin.
        const auto rect = slots[i] ? slots[i]->getContainsTextSlotRect_100mm() : nullptr;
        list.addSlot(i, rect ? *rect : Rect(0, 0, 0, 0));
    }
    return list;
}

void applyArrangeLayoutSlotsToImageSlots(const ArrangementLayoutSlotList& list,
                                         std::vector<std::shared_ptr<ImageSlotInfo>>& slots) {
    std::vector<std::shared_ptr<ImageSlotInfo>> arranged;
    arranged.reserve(list.size());
    for (const auto& entry : list) {
        // Entries without a usable slot are dropped, so slots can shrink: of three slots with a
        // null in the middle, at most two valid ones come back.
        if (!entry || entry->srcSlotIndex() >= slots.size()) {
            continue;
        }
        const auto& slot = slots[entry->srcSlotIndex()];
        if (!slot) {
            continue;
        }
        slot->setIsOrdered();
        // The position belongs to the rect read during conversion, which includes the text slot,
        // so the move must use that same origin.
        slot->moveOriginOfContainsTextSlot(entry->newPosition());
        slot->setIsPrintTarget(entry->isPrintTarget());
        arranged.push_back(slot);
    }
    // Replaced only after the loop, because the indices refer to the old order: entries with
    // indices 2, 0, 1 give old slots 2, 0, 1.
    slots = std::move(arranged);
}

AutoArrangeLayoutSlots::AutoArrangeLayoutSlots(const Margin& margin, bool reorder)
    : margin_(margin.getLeft(), margin.getTop(), margin.getRight(), margin.getBottom())
    , reorder_(reorder) {}

bool AutoArrangeLayoutSlots::sortSlots(Slots& slots, const Rect& area, const Point& start) const {
    if (slots.empty()) {
        return false;
    }
    ArrangementLayoutSlotList list = convertSlotsToArrangeLayoutSlots(slots);
    const auto arranger = LayoutSlotArrangerFactory::create(ArrangeOrderZ);
    if (!arranger) {
        return false;
    }
    arranger->arrangeSlots(reorder_, list, area, start, margin_);
    applyArrangeLayoutSlotsToImageSlots(list, slots);
    return true;
}

bool AutoArrangeLayoutSlots::sortAdditionalSlots(const Slots& placed, Slots& additional,
                                                 const Rect& area, const Point& start) const {
    if (additional.empty()) {
        return false;
    }
    // Placed slots are input only; their list is const and is not written back.
    const ArrangementLayoutSlotList placedList = convertSlotsToArrangeLayoutSlots(placed);
    ArrangementLayoutSlotList list = convertSlotsToArrangeLayoutSlots(additional);
    const auto arranger = LayoutSlotArrangerFactory::create(ArrangeOrderZ);
    if (!arranger) {
        return false;
    }
    arranger->arrangeAdditionalSlots(placedList, list, area, start, margin_);
    applyArrangeLayoutSlotsToImageSlots(list, additional);
    return true;
}

} // namespace qmk::model
