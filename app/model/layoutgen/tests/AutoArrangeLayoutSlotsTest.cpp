/*
 * Checks how slots are spread over a page, both by the plain sorter and by the one for pages
 * turned by 270 degrees, and which of the two the factory picks. The tests start with slots
 * stacked on one spot, run a sorter and read the rectangles back. Slots are held by shared
 * pointers, so comparing pointers with a copy of the list made beforehand shows whether a sorter
 * moved the given slots or replaced them.
 */
#include "AutoArrangeLayoutSlots.h"
#include "AutoArrangeLayoutSlotsAt270Angle.h"
#include "LayoutGenFakes.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layoutgen/AutoArrangeLayoutSlotsFactory.h"
#include "qmk/layoutgen/PhotoInfoTextSlotRectCalculator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using layoutgen_test::Box;
using layoutgen_test::box;
using layoutgen_test::Environment;

// The photo information slot is created from the same rectangle as the image slot; the calculator
// may be left out.
std::shared_ptr<ImageSlotInfo> slotAt(const Rect& rect,
                                      const ImageTextSlotRectCalculator* photo = nullptr) {
    return ImageSlotInfo::create(Rect::create(rect), true, 0, true, nullptr,
                                 ImageSlotInfo::createPhotoInfoSlot(rect, photo));
}

// The comparisons are strict, so slots that merely touch do not overlap: one ending at 6000 and
// one starting at 6000 are apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.getLeft() < b.getRight() && b.getLeft() < a.getRight() && a.getTop() < b.getBottom() &&
           b.getTop() < a.getBottom();
}

TEST(AutoArrangeLayoutSlots, EmptyListsAreDeclinedAndLeftAlone) {
    AutoArrangeLayoutSlots sorter(Margin(0, 0, 0, 0), false);
    ILayoutSlotSorter::Slots none;
    EXPECT_FALSE(sorter.sortSlots(none, Rect(0, 0, 20000, 20000), Point(20000, 20000)));
    // One slot is already placed here, but there is nothing to add, so the call is declined and
    // the placed slot must keep its rectangle.
    ILayoutSlotSorter::Slots placed{slotAt(Rect(0, 0, 1000, 1000))};
    EXPECT_FALSE(
        sorter.sortAdditionalSlots(placed, none, Rect(0, 0, 20000, 20000), Point(20000, 20000)));
    EXPECT_EQ(box(placed[0]->getRect_100mm()), (Box{0, 0, 1000, 1000}));
}

TEST(AutoArrangeLayoutSlots, StackedSlotsAreSpreadWithTheirPhotoLinesAndMarkedOrdered) {
    Environment env;
    env.text.photoInfo = true;
    auto size = std::make_shared<ImageTextSlotSizeCalculator>(
        env.text, nullptr, LayoutOrientationPortrait, Rect(0, 0, 21000, 29700));
    PhotoInfoTextSlotRectCalculator photo(size);
    ILayoutSlotSorter::Slots slots{slotAt(Rect(0, 0, 5000, 4000), &photo),
                                   slotAt(Rect(0, 0, 5000, 4000), &photo),
                                   slotAt(Rect(0, 0, 5000, 4000), &photo)};
    // Copies the pointers, not the slots, so the last check can tell that the first slot is still
    // the same object.
    const auto original = slots;
    AutoArrangeLayoutSlots sorter(Margin(100, 100, 100, 100), false);
    const Rect area(1000, 1000, 19000, 27700);
    ASSERT_TRUE(slots[0]->hasPhotoInfoSlot());
    ASSERT_TRUE(sorter.sortSlots(slots, area, Point(21000, 29700)));
    ASSERT_EQ(slots.size(), 3u);
    // Each slot moves so that it and its photo line start at the arranged
    // position; the page lets the photo lines follow afterwards.
    const int32_t lefts[] = {1000, 6100, 11200};
    // The step is 5100, the slot width of 5000 plus a gap of 100. The third slot ends at 16200,
    // inside the area's right edge at 20000, so all three share one row.
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(slots[i]->isOrdered());
        EXPECT_EQ(box(slots[i]->getRect_100mm()), (Box{lefts[i], 1000, 5000, 4000}));
    }
    EXPECT_EQ(slots[0], original[0]);
}

TEST(AutoArrangeLayoutSlotsFactory, TurnedPagesGetTheTurningSorterOnlyWithAPhotoCalculator) {
    Environment env;
    env.print->rotate90 = true;
    auto size = std::make_shared<ImageTextSlotSizeCalculator>(
        env.text, &env.rotate90, LayoutOrientationPortrait, Rect(0, 0, 21000, 29700));
    PhotoInfoTextSlotRectCalculator photo(size);
    // Four different values make it visible where each side ends up: 1, 2, 3, 4 become 4, 1, 2, 3
    // in the inner sorter.
    const Margin margin(1, 2, 3, 4);
    auto turned = AutoArrangeLayoutSlotsFactory::create(margin, true, &env.rotate90, &photo);
    auto* at270 = dynamic_cast<AutoArrangeLayoutSlotsAt270Angle*>(turned.get());
    // The cast gives null for another sorter type, so the test must stop here before the pointer
    // is used.
    ASSERT_NE(at270, nullptr);
    const Margin& inner = at270->innerSorter().margin();
    EXPECT_EQ(inner.getLeft(), 4);
    EXPECT_EQ(inner.getTop(), 1);
    EXPECT_EQ(inner.getRight(), 2);
    EXPECT_EQ(inner.getBottom(), 3);
    EXPECT_TRUE(at270->innerSorter().reorder());

    auto plain = AutoArrangeLayoutSlotsFactory::create(margin, true, &env.rotate90, nullptr);
    EXPECT_NE(dynamic_cast<AutoArrangeLayoutSlots*>(plain.get()), nullptr);
    // The arguments of the next call equal those of the first; the changed print flag alone leads
    // to the plain sorter.
    env.print->rotate90 = false;
    auto unturned = AutoArrangeLayoutSlotsFactory::create(margin, true, &env.rotate90, &photo);
    EXPECT_NE(dynamic_cast<AutoArrangeLayoutSlots*>(unturned.get()), nullptr);
}

TEST(AutoArrangeLayoutSlotsAt270Angle, ArrangesOnAPageTurnedBy270DegreesAndKeepsTheRotation) {
    Environment env;
    env.print->rotate90 = true;
    env.print->paper = Rect(0, 0, 21000, 29700);
    auto size = std::make_shared<ImageTextSlotSizeCalculator>(
        env.text, &env.rotate90, LayoutOrientationPortrait, Rect(0, 0, 21000, 29700));
    PhotoInfoTextSlotRectCalculator photo(size);
    AutoArrangeLayoutSlotsAt270Angle sorter(Margin(0, 0, 0, 0), false, env.rotate90, photo);

    // The turned page is 29700 wide and 21000 high.
    const Rect area(0, 0, 29700, 21000);
    ILayoutSlotSorter::Slots slots{slotAt(Rect(0, 0, 6000, 5000)), slotAt(Rect(0, 0, 6000, 5000)),
                                   slotAt(Rect(0, 0, 6000, 5000))};
    // Keeps the given slots alive and reachable after the sorter has put new ones into the list.
    const auto original = slots;
    ASSERT_TRUE(sorter.sortSlots(slots, area, Point(29700, 21000)));
    ASSERT_EQ(slots.size(), 3u);
    for (size_t i = 0; i < slots.size(); ++i) {
        // None of the results may be one of the given slots, in contrast to the plain sorter,
        // which moves the slots themselves.
        EXPECT_NE(slots[i], original[0]);
        EXPECT_NE(slots[i], original[1]);
        EXPECT_NE(slots[i], original[2]);
        EXPECT_TRUE(slots[i]->isOrdered());
        EXPECT_EQ(slots[i]->getRotate(), 0);
        const Rect r = *slots[i]->getRect_100mm();
        EXPECT_EQ(r.getWidth(), 6000);
        EXPECT_EQ(r.getHeight(), 5000);
        EXPECT_GE(r.getLeft(), 0);
        EXPECT_GE(r.getTop(), 0);
        EXPECT_LE(r.getRight(), 29700);
        EXPECT_LE(r.getBottom(), 21000);
        // Starting at i + 1 compares each pair once and no slot with itself.
        for (size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(overlap(r, *slots[j]->getRect_100mm()));
        }
    }
    // The caller's originals are untouched.
    EXPECT_EQ(box(original[0]->getRect_100mm()), (Box{0, 0, 6000, 5000}));

    ILayoutSlotSorter::Slots none;
    EXPECT_FALSE(sorter.sortSlots(none, area, Point(29700, 21000)));
}

} // namespace
} // namespace qmk::model
