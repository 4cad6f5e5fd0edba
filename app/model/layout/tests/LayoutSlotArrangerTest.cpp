// The automatic arranger: rows in Z order with a gap, parking of slots that
// fit nowhere, reading-order reordering and arranging added slots.
#include "LayoutSlotArrangerOrderZ.h"
#include "qmk/layout/LayoutSlotArrangerFactory.h"

#include "LayoutTestUtil.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {

// The edges are 1000 to 20000 across and 1000 to 28700 down, since the last two values are a width
// and a height. The expected row breaks follow from the right edge at 20000.
const Rect kTarget(1000, 1000, 19000, 27700);
const Point kOutOfRange(21000, 29700);
// Just the first value is set, yet the 300 shows up both between neighbours (6300) and between
// rows (5300).
const Margin kGap(300, 0, 0, 0);

// The slots all start at the origin and overlap, so the positions the tests expect come from the
// sizes and the list order alone.
ArrangementLayoutSlotList slotsOfSize(std::initializer_list<Size> sizes) {
    ArrangementLayoutSlotList list;
    size_t i = 0;
    for (const Size& s : sizes) {
        list.addSlot(i++, Rect(0, 0, s.getWidth(), s.getHeight()));
    }
    return list;
}

std::unique_ptr<ILayoutSlotArranger> arranger() {
    return LayoutSlotArrangerFactory::create(ArrangeOrderZ);
}

} // namespace

TEST(LayoutSlotArranger, FillsRowsLeftToRightWithTheGap) {
    auto slots =
        slotsOfSize({Size(5000, 4000), Size(5000, 4000), Size(5000, 4000), Size(5000, 4000)});
    arranger()->arrangeSlots(false, slots, kTarget, kOutOfRange, kGap);
    // Each slot starts 5000 + 300 after the one before it. A fourth slot would start at 16900 and
    // end at 21900, past the right edge at 20000, so it opens a row at 1000 + 4000 + 300 = 5300.
    const Point expected[] = {Point(1000, 1000), Point(6300, 1000), Point(11600, 1000),
                              Point(1000, 5300)};
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.at(i)->newPosition(), expected[i]) << i;
        EXPECT_TRUE(slots.at(i)->isPrintTarget());
    }
}

// Too wide and too tall are handled differently. The 25000 wide slot gets a row of its own and is
// still printed, while the 40000 high one exceeds the area's height of 27700 and is parked.
TEST(LayoutSlotArranger, PlacesAnOversizedSlotAtARowStartAndParksOneThatFitsNowhere) {
    auto slots = slotsOfSize({Size(5000, 4000), Size(25000, 4000), Size(5000, 40000)});
    arranger()->arrangeSlots(false, slots, kTarget, kOutOfRange, kGap);
    EXPECT_EQ(slots.at(0)->newPosition(), Point(1000, 1000));
    EXPECT_EQ(slots.at(1)->newPosition(), Point(1000, 5300));
    EXPECT_TRUE(slots.at(1)->isPrintTarget());
    EXPECT_EQ(slots.at(2)->newPosition(), kOutOfRange);
    EXPECT_FALSE(slots.at(2)->isPrintTarget());
}

TEST(LayoutSlotArranger, FirstSlotIsPlacedAndPrintedWhateverItsSize) {
    auto slots = slotsOfSize({Size(50000, 50000)});
    arranger()->arrangeSlots(false, slots, kTarget, kOutOfRange, kGap);
    EXPECT_EQ(slots.at(0)->newPosition(), Point(1000, 1000));
    EXPECT_TRUE(slots.at(0)->isPrintTarget());
}

// B (1200 to 3000) and A (1000 to 5000) both cross the judge line at 2100, so they form the first
// row and are sorted by left edge; C starts at 9000 and comes last. Placement then ignores the old
// rows: all three fit side by side.
TEST(LayoutSlotArranger, ReorderPutsSlotsIntoReadingOrder) {
    ArrangementLayoutSlotList slots;
    slots.addSlot(0, Rect(8000, 1000, 3000, 4000)); // A
    slots.addSlot(1, Rect(2000, 1200, 3000, 1800)); // B
    slots.addSlot(2, Rect(1000, 9000, 3000, 2000)); // C
    arranger()->arrangeSlots(true, slots, kTarget, kOutOfRange, kGap);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots.at(0)->srcSlotIndex(), 1u);
    EXPECT_EQ(slots.at(1)->srcSlotIndex(), 0u);
    EXPECT_EQ(slots.at(2)->srcSlotIndex(), 2u);
    EXPECT_EQ(slots.at(0)->newPosition(), Point(1000, 1000));
    EXPECT_EQ(slots.at(1)->newPosition(), Point(4300, 1000));
    EXPECT_EQ(slots.at(2)->newPosition(), Point(7600, 1000));
    for (const auto& info : slots) {
        EXPECT_FALSE(info->hasValidIndex());
    }
}

// The row judge line of the Z-order arranger, seen through a subclass.
class JudgeLineProbe : public LayoutSlotArrangerOrderZ {
public:
    double judge(const ArrangementLayoutSlotList& list) const { return getJudgeLine(list); }
};

// The slot at left 1000 is the leftmost of all, but it starts at 9000 and does not count as near
// the top. The next one gives 1200 + 1800 / 2 = 2100. An empty list gives 0.
TEST(LayoutSlotArranger, JudgeLineIsTheMiddleOfTheLeftMostSlotNearTheTop) {
    ArrangementLayoutSlotList slots;
    slots.addSlot(0, Rect(8000, 1000, 3000, 4000));
    slots.addSlot(1, Rect(2000, 1200, 3000, 1800));
    slots.addSlot(2, Rect(1000, 9000, 3000, 2000));
    EXPECT_DOUBLE_EQ(JudgeLineProbe().judge(slots), 2100.0);
    EXPECT_DOUBLE_EQ(JudgeLineProbe().judge(ArrangementLayoutSlotList()), 0.0);
}

TEST(LayoutSlotArranger, AddedSlotsWithoutPlacedOnesArrangeLikeAllSlots) {
    auto all =
        slotsOfSize({Size(5000, 4000), Size(5000, 4000), Size(5000, 4000), Size(5000, 4000)});
    auto added =
        slotsOfSize({Size(5000, 4000), Size(5000, 4000), Size(5000, 4000), Size(5000, 4000)});
    arranger()->arrangeSlots(false, all, kTarget, kOutOfRange, kGap);
    arranger()->arrangeAdditionalSlots(ArrangementLayoutSlotList(), added, kTarget, kOutOfRange,
                                       kGap);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(added.at(i)->newPosition(), all.at(i)->newPosition()) << i;
    }
}

// The second placed slot reaches lowest, to 7000, and ends at 11300, so the first added slot
// starts at 11600. The next would run from 16900 to 25900, past 20000, and drops to 7000 + 300 =
// 7300, clear of the tallest slot in the row.
TEST(LayoutSlotArranger, AddedSlotsContinueRightOfThePlacedOnes) {
    ArrangementLayoutSlotList placed;
    placed.addSlot(0, Rect(1000, 1000, 5000, 4000));
    placed.addSlot(1, Rect(6300, 1000, 5000, 6000));
    auto added = slotsOfSize({Size(5000, 4000), Size(9000, 4000)});
    arranger()->arrangeAdditionalSlots(placed, added, kTarget, kOutOfRange, kGap);
    // After the lowest placed slot, on its row.
    EXPECT_EQ(added.at(0)->newPosition(), Point(11600, 1000));
    // Too wide for the rest of the row: a new row under the lowest placed slot.
    EXPECT_EQ(added.at(1)->newPosition(), Point(1000, 7300));
    // The placed slots do not move.
    EXPECT_EQ(placed.at(0)->newPosition(), Point(1000, 1000));
    EXPECT_EQ(placed.at(1)->newPosition(), Point(6300, 1000));
}

TEST(LayoutSlotArranger, NothingToArrangeChangesNothing) {
    ArrangementLayoutSlotList empty;
    arranger()->arrangeSlots(true, empty, kTarget, kOutOfRange, kGap);
    EXPECT_TRUE(empty.isEmpty());
    ArrangementLayoutSlotList placed = slotsOfSize({Size(5000, 4000)});
    arranger()->arrangeAdditionalSlots(placed, empty, kTarget, kOutOfRange, kGap);
    EXPECT_EQ(placed.at(0)->newPosition(), Point(0, 0));
}

// An unknown order gives a null pointer instead of an exception, so a caller has to check the
// result.
TEST(LayoutSlotArrangerFactory, KnowsOnlyTheZOrder) {
    EXPECT_NE(LayoutSlotArrangerFactory::create(ArrangeOrderZ), nullptr);
    EXPECT_EQ(LayoutSlotArrangerFactory::create(static_cast<ArrangeOrderType>(1)), nullptr);
}

TEST(ArrangementLayoutSlotList, SearchesKeepListOrder) {
    ArrangementLayoutSlotList list;
    list.addSlot(0, Rect(0, 0, 100, 100));
    list.addSlot(1, Rect(0, 50, 200, 50));
    list.addSlot(2, Rect(500, 0, 100, 100));
    // Slots 0 and 1 share the left edge 0, and all three share the bottom 100. The first in the
    // list wins such ties.
    EXPECT_EQ(list.findMinLeftSlot()->srcSlotIndex(), 0u);
    EXPECT_EQ(list.findMaxBottomSlot()->srcSlotIndex(), 0u);
    EXPECT_EQ(list.findMaxRightSlot()->srcSlotIndex(), 2u);
    EXPECT_EQ(list.findSlotByTop(50)->srcSlotIndex(), 1u);
    // The probe merely touches slot 0 at x = 100 and slot 1 at y = 50, and both count. The row
    // search below is stricter: a probe starting at 100, where the slots end, finds none.
    EXPECT_EQ(list.findIntersectSlots(Rect(100, 0, 10, 50)).size(), 2u);
    EXPECT_EQ(list.findAllIntersectedSlotsInRow(Rect(0, 100, 1, 1)).size(), 0u);
    // No slot was given an index here, so the maximum stays 0 and the list is not fully indexed;
    // an empty list counts as fully indexed.
    EXPECT_EQ(list.maxIndex(), 0);
    EXPECT_FALSE(list.indexedAll());
    EXPECT_TRUE(ArrangementLayoutSlotList().indexedAll());
}
