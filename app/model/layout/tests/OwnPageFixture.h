// Puts a page of one's own into a started layout: the given slots on a page
// that may hold up to `capacity` slots, the first slot current.
#pragma once

#include "LayoutFixture.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ILayoutSlotSorter.h"

#include <memory>
#include <vector>

namespace qmk::model {

inline std::shared_ptr<ImageSlotInfo> slotAt(const Rect& rect, int32_t imageID = ImageID::kUnset,
                                             ImageRotate rotate = 0, bool aspectFixed = true) {
    auto set = imageID == ImageID::kUnset ? nullptr
                                          : std::make_shared<ImageIDSet>(ImageID(imageID, 0), -1);
    return ImageSlotInfo::create(Rect::create(rect), aspectFixed, rotate, false, set, nullptr);
}

inline std::shared_ptr<LayoutPageInfo>
installPage(Fixture& f, size_t capacity, const std::vector<std::shared_ptr<ImageSlotInfo>>& slots) {
    auto info = LayoutInfo::create(capacity, &f.rotate90, {}, nullptr, nullptr);
    auto page = LayoutPageInfo::create(capacity, slots, {});
    info->setLayoutPages({page});
    info->setCurrentLayoutPageInfo(page);
    f.layout->setCurrentLayoutInfo(info);
    if (!slots.empty()) {
        info->setCurrentImageSlotAtIndex(0, true);
    }
    return page;
}

// Leaves the slots where they are.
struct NoSorter : ILayoutSlotSorter {
    bool sortSlots(Slots&, const Rect&, const Point&) const override { return true; }
    bool sortAdditionalSlots(const Slots&, Slots&, const Rect&, const Point&) const override {
        return true;
    }
};

inline Rect slotRect(const std::shared_ptr<ImageSlotInfo>& slot) {
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

} // namespace qmk::model
