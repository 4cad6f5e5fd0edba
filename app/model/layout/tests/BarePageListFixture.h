// A page list of the generated base alone, without the layout info's hooks,
// for the objects the layout info forwards to: n pages, each holding the given
// number of empty slots of 5000 x 4000 in a row from (1000, 1000), the first
// page current. BareSlotParts adds the selection, text slots and rotations
// that the slot edits, the geometry and the favourites are built on.
#pragma once

#include "LayoutInfoRotations.h"
#include "LayoutInfoSelection.h"
#include "LayoutInfoTextSlots.h"
#include "qmk/layout/LayoutInfoBase.h"

#include <memory>

namespace qmk::model {

struct BarePageList {
    std::shared_ptr<LayoutInfoBase> info = qmk::createInstance<LayoutInfoBase>();

    explicit BarePageList(size_t pageCount = 1, size_t slotsPerPage = 1, size_t maxSlots = 4) {
        LayoutInfoBase::Pages pages;
        for (size_t i = 0; i < pageCount; ++i) {
            LayoutInfoBase::ImageSlots slots;
            for (size_t s = 0; s < slotsPerPage; ++s) {
                slots.push_back(ImageSlotInfo::create(
                    Rect::create(1000 + 6000 * static_cast<int32_t>(s), 1000, 5000, 4000), true, 0,
                    true, nullptr, nullptr));
            }
            pages.push_back(LayoutPageInfo::create(maxSlots, slots, {}));
        }
        info->setLayoutPages(pages);
        info->setCurrentLayoutPageInfo(pages.empty() ? nullptr : pages.front());
    }

    std::shared_ptr<LayoutPageInfo> page(size_t index) const {
        return info->getLayoutPages().at(index);
    }
    std::shared_ptr<ImageSlotInfo> slot(size_t pageIndex, size_t slotIndex) const {
        return page(pageIndex)->getImageSlot(slotIndex);
    }
};

struct BareSlotParts {
    BarePageList bare;
    LayoutInfoSelection selection{*bare.info};
    LayoutInfoTextSlots texts{*bare.info, {}, nullptr};
    LayoutInfoRotations rotations{*bare.info, nullptr};

    BareSlotParts(size_t pageCount, size_t slotsPerPage, size_t maxSlots = 4)
        : bare(pageCount, slotsPerPage, maxSlots) {}
};

} // namespace qmk::model
