// A page arranged through a slot sorter that runs the Z-order arranger, the
// way the layout generation's automatic arrangement does.
#include "qmk/layout/ILayoutSlotSorter.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSlotArrangerFactory.h"

#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {

// Converts the slots, arranges them with a 300 gap and writes the positions,
// print flags and order back.
class ArrangingSorter : public ILayoutSlotSorter {
public:
    // Passes the slots through the arranger and carries the result back by index. The slots
    // themselves are moved, not copied, and the list is put into the order the arranger chose. An
    // empty list returns false before anything is touched.
    bool sortSlots(Slots& slots, const Rect& target, const Point& outOfRange) const override {
        if (slots.empty()) {
            return false;
        }
        ArrangementLayoutSlotList list;
        for (size_t i = 0; i < slots.size(); ++i) {
            // The index stored here is the only link from an arranged entry back to its slot.
            list.addSlot(i, *slots[i]->getRect_100mm());
        }
        LayoutSlotArrangerFactory::create(ArrangeOrderZ)
            ->arrangeSlots(false, list, target, outOfRange, Margin(300, 0, 0, 0));
        Slots arranged;
        for (const auto& info : list) {
            const auto& slot = slots[info->srcSlotIndex()];
            slot->moveTo(info->newPosition());
            slot->setIsPrintTarget(info->isPrintTarget());
            slot->setIsOrdered();
            arranged.push_back(slot);
        }
        // Replaced only after the loop, because srcSlotIndex() refers to the old order.
        slots = arranged;
        return true;
    }
    bool sortAdditionalSlots(const Slots&, Slots&, const Rect&, const Point&) const override {
        return false;
    }
};

} // namespace

TEST(PageArrangement, ArrangesThePageInRowsAndParksWhatDoesNotFit) {
    LayoutPageInfo::ImageSlots slots;
    for (int i = 0; i < 4; ++i) {
        slots.push_back(ImageSlotInfo::create(Rect::create(0, 0, 5000, 4000), true, 0, false,
                                              nullptr, nullptr));
    }
    slots.push_back(
        ImageSlotInfo::create(Rect::create(0, 0, 5000, 40000), true, 0, false, nullptr, nullptr));
    auto page = LayoutPageInfo::create(100, slots, {});
    ASSERT_TRUE(page->sortSlots(ArrangingSorter(), Rect(1000, 1000, 19000, 27700),
                                Point(21000, 29700), nullptr));
    // Three slots fit side by side: 1000 + 5000 + 300 = 6300, then 11600. A fourth would start at
    // 16900 and end at 21900, past the right edge at 20000, so it opens a row at 1000 + 4000 + 300
    // = 5300. The last slot, 40000 high, exceeds the 27700 of the target and goes to the
    // out-of-range point.
    const Point expected[] = {Point(1000, 1000), Point(6300, 1000), Point(11600, 1000),
                              Point(1000, 5300), Point(21000, 29700)};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(page->getImageSlot(i)->point(), expected[i]) << i;
        EXPECT_EQ(page->getImageSlot(i)->isPrintTarget(), i < 4) << i;
        EXPECT_TRUE(page->getImageSlot(i)->isOrdered());
    }
}
