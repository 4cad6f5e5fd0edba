// Slot edits of the layout document: rectangle updates through calculation
// records, moves and centring, resizes, drags of corners and edges, margins and
// the limit properties.
#include "qmk/layout/Layout.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include "AnnouncementTap.h"
#include "LayoutFixture.h"
#include "LayoutTestUtil.h"
#include "PropertyRecorder.h"

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace qmk::model {
namespace {

// A page of four slots whose rectangles the test places.
struct FourSlots : Fixture {
    FourSlots() {
        usePreset(PresetLayoutSix);
        // Edits stay on the edited slots.
        layout->getSetting()->setIsApplyingAllPages(false);
    }
    // Looked up on the current page at each call, so the helper follows a page change instead of
    // holding on to an old slot.
    std::shared_ptr<ImageSlotInfo> slot(size_t i) const {
        return info()->getCurrentLayoutPageInfo()->getImageSlot(i);
    }
    // Writes straight to the slot and bypasses the layout's edit methods, so setting up a test
    // leaves the layout on its preset. The tests that expect no change to custom depend on this.
    void place(size_t i, const Rect& r) { slot(i)->placeRect_100mm(Rect::create(r), true); }
    // Returns a copy, which a later edit of the slot cannot alter.
    Rect rect(size_t i) const { return Rect(*slot(i)->getRect_100mm()); }
    // Selects the slots in order; the last becomes current.
    void select(const std::vector<size_t>& indexes) {
        // Multi-select mode goes on first and the old selection is cleared, so the result holds
        // exactly the given indexes. The check compares the order too, because the current slot
        // depends on it.
        layout->setIsMultiImageSlotSelectMode(true);
        layout->removeImageSlotInfoAll();
        layout->setCurrentImageSlotInfoAtIndexes(indexes);
        EXPECT_EQ(layout->currentLayoutImageSlotIndexes(), indexes);
    }
    bool custom() const { return layout->getCurrentLayoutTypeInfo()->isCustomizingLayout(); }
};

// Copies the slot's rectangle at the moment of each announcement, so a test sees how often it was
// announced and with which values, not just the final state. The id is checked before the cast,
// which relies on the source being a slot.
struct RectRecorder : Observer {
    std::vector<Rect> rects;
    void recievePropertyChanged(PropertyId id, Observable* source, Observer*) override {
        if (id == pid::ImageSlotInfo_Rect_100mm) {
            rects.push_back(*static_cast<ImageSlotInfo*>(source)->getRect_100mm());
        }
    }
};

// ---- the road of one edit and the rectangle updates

TEST(LayoutSlotEdit, ADraggedSlotIsClampedStoredAnnouncedAndTurnsTheLayoutCustom) {
    Fixture f;
    auto slot = f.layout->getCurrentImageSlot();
    ASSERT_TRUE(slot);
    RectRecorder recorder;
    slot->addObserver(&recorder);
    // Dragged far past the left edge: the slot keeps touching the paper.
    f.layout->moveCurrentImageSlot(Point(-90000, 2000));
    // One entry means the unclamped request was never announced. The slot is 5000 wide, so a left
    // edge of -5000 puts its right edge exactly at 0.
    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_EQ(recorder.rects.back(), Rect(-5000, 2000, 5000, 4000));
    EXPECT_EQ(*slot->getRect_100mm(), Rect(-5000, 2000, 5000, 4000));
    auto type = f.layout->getCurrentLayoutTypeInfo();
    EXPECT_TRUE(type->isCustomizingLayout());
    // Turning custom does not erase which preset the layout came from. Adding a layout type or
    // making an index layout differs: those leave PresetLayoutNone.
    EXPECT_EQ(type->getPresetLayoutType(), PresetLayoutOne);
    // The recorder is destroyed before the fixture, being declared after it, so it is detached
    // while both still exist.
    slot->removeObserver(&recorder);
}

// Tells the fields of plain values from model properties by searching the common id table for the
// id.
bool isValueField(PropertyId id) {
    const PropertyIdArea& values = pid_area::common;
    return std::any_of(values.entries, values.entries + values.count,
                       [id](const PropertyIdEntry& e) { return e.id == id; });
}

// What one drag announces, observed or not, and what an observer of the page
// hears: each moved slot's new rectangle, never the fields of the fresh
// rectangles, sizes and lengths the edit builds on the way.
void expectADragAnnouncesOnlyModelProperties(Fixture& f, size_t movedSlots) {
    auto page = f.info()->getCurrentLayoutPageInfo();
    PropertyRecorder onPage;
    page->addObserver(&onPage);
    page->addObserverForChildrenRecursive(&onPage);
    AnnouncementTap all;
    f.layout->moveCurrentImageSlot(Point(3000, 2000));
    // The whole list is compared, so an extra announcement or a second one for the same slot fails
    // as well.
    EXPECT_EQ(onPage.ids, std::vector<PropertyId>(movedSlots, pid::ImageSlotInfo_Rect_100mm));
    // Without this stop, a tap that heard nothing would let the loop below pass without checking
    // anything.
    ASSERT_FALSE(all.ids().empty());
    for (PropertyId id : all.ids()) {
        EXPECT_FALSE(isValueField(id)) << static_cast<int32_t>(id);
    }
    page->removeObserverForChildrenRecursive(&onPage);
    page->removeObserver(&onPage);
}

TEST(LayoutSlotEdit, ADragAnnouncesOnlyModelPropertiesNotTheFieldsOfFreshValues) {
    {
        SCOPED_TRACE("one slot");
        Fixture f;
        expectADragAnnouncesOnlyModelProperties(f, 1);
    }
    {
        SCOPED_TRACE("two selected slots");
        FourSlots f;
        f.place(0, Rect(1000, 1000, 5000, 4000));
        f.place(1, Rect(8000, 3000, 2000, 2000));
        // Slot 1 is current, so the move to (3000, 2000) shifts both slots by (-5000, -1000). Slot
        // 0 ends at left -4000 with its right edge at 1000, still on the paper, so no clamping
        // takes part.
        f.select({0, 1});
        expectADragAnnouncesOnlyModelProperties(f, 2);
    }
}

// The fixture's slot starts at (1000, 1000) with size 5000 x 4000. Both move overloads and the
// direct update must detect that nothing changes; the update reports this by returning false.
TEST(LayoutSlotEdit, AMoveToThePlaceTheSlotHasKeepsTheLayoutPreset) {
    Fixture f;
    f.layout->moveCurrentImageSlot(Point(1000, 1000));
    f.layout->moveCurrentImageSlot(1000, RectOriginLeft);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isFixedLayout());
    EXPECT_FALSE(f.layout->updateCurrentImageSlotRect(Rect(1000, 1000, 5000, 4000), false,
                                                      ImageSlotApplyingAllImages));
}

TEST(LayoutSlotEdit, RecordsCarryTheSettingsAndTheGroupRecordBoundsTheSelection) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 5000, 4000));
    f.place(1, Rect(8000, 3000, 2000, 2000));
    f.select({0, 1});
    f.layout->setSwitchAlignment(true);
    // The two arguments arrive in the record as the ratio lock and the ratio, while the alignment
    // switch comes from the layout's setting. The third argument, used further down, asks for the
    // group record.
    auto one = f.layout->getCalcInfo(true, 1.5);
    EXPECT_EQ(one->limitArea, Rect(0, 0, 21000, 29700));
    EXPECT_TRUE(one->keepAspectRatio);
    EXPECT_DOUBLE_EQ(one->aspectRatio, 1.5);
    EXPECT_TRUE(one->switchAlignment);
    EXPECT_FALSE(one->limitToAreaOrigin);
    // The settings' largest slot, no larger than the A4 sheet the slot
    // fields offer.
    const Size largest = f.layout->getSetting()->getSlotSizeMax_100mm();
    // Width and height are capped separately, each by the smaller of the setting's limit and the
    // sheet.
    EXPECT_EQ(one->maxSize,
              Size(std::min(largest.getWidth(), 21000), std::min(largest.getHeight(), 29700)));
    // Current slot 1 (8000, 3000); smallest right 6000, smallest bottom 5000,
    // largest left 8000, largest top 3000.
    auto group = f.layout->getCalcInfo(false, 1.0, true);
    // These are positions of the current slot, not of the whole group. At left 2000 it has moved
    // by -6000, which brings slot 0's right edge from 6000 to 0. At 21000 it has moved by 13000,
    // which brings the largest left edge, 8000, to the paper's right edge.
    EXPECT_EQ(group->limitArea,
              Rect(8000 - 6000, 3000 - 5000, 21000 - 8000 + 8000, 29700 - 3000 + 3000));
    EXPECT_TRUE(group->limitToAreaOrigin);
}

// With one slot selected, the smallest right and bottom and the largest left and top all belong to
// the current slot, so both records must clamp alike. The three points go past the left edge, past
// the right and bottom edges, and past the top.
TEST(LayoutSlotEdit, WithTheCurrentSlotAloneSelectedTheGroupRecordLimitsLikeTheOneSlotRecord) {
    FourSlots f;
    f.place(2, Rect(3000, 4000, 5000, 4000));
    f.select({2});
    const Rect r = f.rect(2);
    for (const Point& p : {Point(-40000, 100), Point(50000, 60000), Point(100, -9000)}) {
        EXPECT_EQ(LayoutCalc::moveRect(r, p, *f.layout->getCalcInfo(true, 1.25, true)),
                  LayoutCalc::moveRect(r, p, *f.layout->getCalcInfo(true, 1.25)));
    }
}

// Indexes 0 to 3 exist. Index 4 throws instead of being ignored or falling back to the current
// slot, and index 3 returns true because its rectangle really changes.
TEST(LayoutSlotEdit, UpdatingTheSlotAtAnIndexBeyondThePageThrows) {
    FourSlots f;
    EXPECT_THROW(f.layout->updateCurrentImageSlotRect(Rect(0, 0, 1000, 1000), false,
                                                      ImageSlotApplyingCurrent, 4),
                 std::out_of_range);
    EXPECT_TRUE(f.layout->updateCurrentImageSlotRect(Rect(0, 0, 1000, 1000), false,
                                                     ImageSlotApplyingCurrent, 3));
}

// ---- moving and centring

TEST(LayoutSlotMove, AGroupDragStopsTogetherAtThePaperEdge) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 5000, 4000));
    f.place(1, Rect(7000, 1000, 3000, 4000));
    f.place(2, Rect(12000, 6000, 4000, 4000));
    f.select({0, 1, 2});
    // Dragged left by 20000; slot 0 may move only until its right edge is 0.
    f.layout->moveCurrentImageSlot(Point(12000 - 20000, 6000));
    // Slot 0's right edge is at 6000, so the shift of -20000 is cut to -6000 for the whole group.
    // Slots 1 and 2 go from 7000 to 1000 and from 12000 to 6000, and the distances between the
    // slots stay as they were.
    EXPECT_EQ(f.rect(0), Rect(-5000, 1000, 5000, 4000));
    EXPECT_EQ(f.rect(1), Rect(1000, 1000, 3000, 4000));
    EXPECT_EQ(f.rect(2), Rect(6000, 6000, 4000, 4000));
    EXPECT_TRUE(f.custom());
}

// A typed position is absolute: each slot takes left 100 and keeps its own top, unlike a drag,
// which shifts the group. Slot 0 is already there and comes first, so an unchanged slot must not
// end the pass over the selection.
TEST(LayoutSlotMove, ATypedPositionMovesEverySelectedSlotEvenAfterOneAlreadyThere) {
    FourSlots f;
    f.place(0, Rect(100, 1000, 2000, 2000));
    f.place(1, Rect(5000, 4000, 2000, 2000));
    f.place(2, Rect(9000, 8000, 2000, 2000));
    f.select({0, 1, 2});
    f.layout->moveCurrentImageSlot(100, RectOriginLeft);
    EXPECT_EQ(f.rect(0).getLeft(), 100);
    EXPECT_EQ(f.rect(1), Rect(100, 4000, 2000, 2000));
    EXPECT_EQ(f.rect(2), Rect(100, 8000, 2000, 2000));
    EXPECT_TRUE(f.custom());
}

// The counterpart of the test above: when no slot in the selection changes, the layout must not
// turn custom.
TEST(LayoutSlotMove, ATypedPositionEveryoneAlreadyHasKeepsTheLayoutPreset) {
    FourSlots f;
    f.place(0, Rect(100, 1000, 2000, 2000));
    f.place(1, Rect(100, 4000, 2000, 2000));
    f.select({0, 1});
    f.layout->moveCurrentImageSlot(100, RectOriginLeft);
    EXPECT_FALSE(f.custom());
}

// Slot 1 is current, comes last and is already in place, so only slot 0 changes. The layout must
// turn custom if any slot changed, not just according to the result for the last one.
TEST(LayoutSlotMove, MarginAndCentringEditsTurnTheLayoutCustomWhenAnySlotChanged) {
    struct Case {
        const char* name;
        void (*edit)(Layout&);
        Rect last;   // already where the edit puts it
        Rect expect; // where the first slot ends
    };
    // The slots are 2000 x 2000 on a 21000 x 29700 sheet. A right margin of 1000 gives left 21000
    // - 1000 - 2000 = 18000, and the bottom margin gives top 26700. Centring gives (21000 - 2000)
    // / 2 = 9500 and (29700 - 2000) / 2 = 13850.
    const Case cases[] = {
        {"right margin", [](Layout& l) { l.moveCurrentImageSlotByRightMargin(1000); },
         Rect(18000, 9000, 2000, 2000), Rect(18000, 1000, 2000, 2000)},
        {"bottom margin", [](Layout& l) { l.moveCurrentImageSlotByBottomMargin(1000); },
         Rect(9000, 26700, 2000, 2000), Rect(1000, 26700, 2000, 2000)},
        {"centre", [](Layout& l) { l.alignCenter(); }, Rect(9500, 13850, 2000, 2000),
         Rect(9500, 13850, 2000, 2000)},
        {"horizontal centre", [](Layout& l) { l.moveCurrentImageSlotToHorizontalCenter(); },
         Rect(9500, 9000, 2000, 2000), Rect(9500, 1000, 2000, 2000)},
        {"vertical centre", [](Layout& l) { l.moveCurrentImageSlotToVerticalCenter(); },
         Rect(9000, 13850, 2000, 2000), Rect(1000, 13850, 2000, 2000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, since a layout turned custom by one case would make the
        // last check of the next one meaningless.
        FourSlots f;
        f.place(0, Rect(1000, 1000, 2000, 2000));
        f.place(1, c.last);
        f.select({0, 1});
        c.edit(*f.layout);
        EXPECT_EQ(f.rect(0), c.expect);
        EXPECT_EQ(f.rect(1), c.last);
        EXPECT_TRUE(f.custom());
    }
}

// With the switch on, the two axes trade places. The horizontal call changes the top to (29700 -
// 4000) / 2 = 12850 and leaves the left at 1000; the vertical call then sets the left to (21000 -
// 5000) / 2 = 8000.
TEST(LayoutSlotMove, OneAxisCentringFollowsTheSwitchedAlignment) {
    Fixture f;
    f.layout->setSwitchAlignment(true);
    EXPECT_TRUE(f.layout->getIsChangedAlignOrientation());
    f.layout->alignHorizontalCenter();
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), Rect(1000, 12850, 5000, 4000));
    f.layout->alignVerticalCenter();
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), Rect(8000, 12850, 5000, 4000));
}

// ---- resizing

Size lastSize(const Fixture& f) {
    // The getter fills two outputs, so this flag has to be supplied although just the size is of
    // interest.
    bool inscribed = false;
    Size100mm size;
    f.lastSlot.getSlotSizeSetting(&inscribed, &size);
    return size.toSize();
}

TEST(LayoutSlotResize, ATinySizeBecomesTheSmallestSlotAndIsRecordedAsLastSize) {
    Fixture f;
    // A new fixture has the ratio locked at 1.25. Unlocked, both sides can come out at the minimum
    // of 254.
    f.layout->getCurrentImageSlot()->setIsAspectRatioFixed(false);
    f.layout->resizeCurrentImageSlot(Size100mm(100, 100), false, CornerTopLeft);
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), Rect(1000, 1000, 254, 254));
    // The record holds the size the slot really got, not the 100 x 100 that was asked for.
    EXPECT_EQ(lastSize(f), Size(254, 254));
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
}

TEST(LayoutSlotResize, ATypedHeightKeepsTheRatioUnlessIgnoredAndTheCornerKeepsItsEdges) {
    struct Case {
        bool ignoreAspect;
        RectSizeType type;
        int32_t value;
        Corner corner;
        Rect expect;
        double ratio;
    };
    // The slot starts as 5000 x 4000 at (1000, 1000). With the ratio kept, height 2000 gives width
    // 2000 * 1.25 = 2500. The named corner stays put: top right keeps the right edge at 6000, so
    // left becomes 4000, and bottom left keeps the bottom at 5000, so top becomes 3000.
    const Case cases[] = {
        {false, RectSizeHeight, 2000, CornerTopLeft, Rect(1000, 1000, 2500, 2000), 1.25},
        {true, RectSizeHeight, 2000, CornerTopLeft, Rect(1000, 1000, 5000, 2000), 2.5},
        {true, RectSizeWidth, 2000, CornerTopRight, Rect(4000, 1000, 2000, 4000), 0.5},
        {true, RectSizeHeight, 2000, CornerBottomLeft, Rect(1000, 3000, 5000, 2000), 2.5},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto slot = f.layout->getCurrentImageSlot();
        f.layout->resizeCurrentImageSlot(c.value, c.type, c.ignoreAspect, c.corner);
        EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), c.expect);
        // Ignoring the ratio also replaces the stored one: 5000 / 2000 = 2.5. Later edits that
        // keep the ratio would start from that new value.
        EXPECT_DOUBLE_EQ(slot->getAspectRatio(), c.ratio);
    }
}

// Slot 0 already has the requested size and comes first in the selection, so the edit must carry
// on past an unchanged slot. Each slot grows from its own top left corner.
TEST(LayoutSlotResize, TypedSizesReachEverySelectedSlotEvenAfterOneAlreadyThatSize) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 3000, 2000));
    f.place(1, Rect(5000, 1000, 1000, 1000));
    f.place(2, Rect(9000, 1000, 1500, 4000));
    for (size_t i : {0, 1, 2}) {
        f.slot(i)->setIsAspectRatioFixed(false);
    }
    f.select({0, 1, 2});
    f.layout->resizeCurrentImageSlot(Size100mm(3000, 2000), false, CornerTopLeft);
    EXPECT_EQ(f.rect(1), Rect(5000, 1000, 3000, 2000));
    EXPECT_EQ(f.rect(2), Rect(9000, 1000, 3000, 2000));
    EXPECT_TRUE(f.custom());

    f.layout->resizeCurrentImageSlot(3000, RectSizeWidth, true, CornerTopLeft);
    // Slots 0 and 1 are already 3000 wide, so just the last slot is made narrower. The repeated
    // call has to pass two unchanged slots to reach it, and its height stays 2000 because the
    // ratio is ignored.
    f.slot(2)->placeRect_100mm(Rect::create(9000, 1000, 1000, 2000), true);
    f.layout->resizeCurrentImageSlot(3000, RectSizeWidth, true, CornerTopLeft);
    EXPECT_EQ(f.rect(2), Rect(9000, 1000, 3000, 2000));
}

TEST(LayoutSlotResize, ThePaperKindGivesThePaperSizeAndTheWidthKindKeepsTheRatio) {
    Fixture f;
    auto slot = f.layout->getCurrentImageSlot();
    // The first argument of this overload is the kind of size, whereas the typed-size overload
    // takes the value there. Kind 1 fills the paper, even though the width passed is 0.
    f.layout->resizeCurrentImageSlot(1, 0, {}, CornerTopLeft);
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm().getSize(), Size(21000, 29700));
    EXPECT_EQ(f.layout->currentImageSlotType(), 1);

    slot->placeRect_100mm(Rect::create(1000, 1000, 5000, 4000), true);
    slot->setIsAspectRatioFixed(false);
    // Kind 2 takes the width and derives the height from the slot's present ratio: 10000 / 1.25 =
    // 8000. This happens with the lock off, and the call must leave it off.
    f.layout->resizeCurrentImageSlot(2, 10000, {}, CornerTopLeft);
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), Rect(1000, 1000, 10000, 8000));
    EXPECT_FALSE(slot->getIsAspectRatioFixed());
}

TEST(LayoutSlotResize, TheLastSizeIsStoredInTheOrientationOfTheUnturnedPaper) {
    Fixture f;
    // On turned paper the slot's 10000 x 5000 is swapped to 5000 x 10000 before it is stored, so
    // the record does not depend on how the paper lies at the moment.
    f.printSetting->rotate90 = true;
    f.layout->getCurrentImageSlot()->placeRect_100mm(Rect::create(0, 0, 10000, 5000), true);
    f.layout->updateLastSlotSetting();
    EXPECT_EQ(lastSize(f), Size(5000, 10000));
}

// ---- dragging corners and edges

TEST(LayoutSlotDrag, ACornerDragKeepsTheOppositeEdges) {
    struct Case {
        bool fixed;
        Rect requested;
        Corner corner;
        Rect expect;
    };
    const Rect old(1000, 1000, 10000, 8000);
    // The old rectangle's right and bottom edges are 11000 and 9000. In the locked case width 9000
    // gives height 9000 / 1.25 = 7200 and top 9000 - 7200 = 1800. In the third case width 100 is
    // raised to 254, and left becomes 11000 - 254 = 10746, so the minimum size does not push the
    // opposite edge.
    const Case cases[] = {
        {false, Rect(2000, 3000, 9000, 6000), CornerTopLeft, Rect(2000, 3000, 9000, 6000)},
        // Ratio 1.25: the bottom-right corner stays at (11000, 9000).
        {true, Rect(2000, 3000, 9000, 6000), CornerTopLeft, Rect(2000, 1800, 9000, 7200)},
        {false, Rect(10900, 1000, 100, 8000), CornerTopLeft, Rect(10746, 1000, 254, 8000)},
        // No larger than the A4 sheet, though the roll is 32900 wide.
        {false, Rect(1000, 1000, 40000, 40000), CornerBottomRight, Rect(1000, 1000, 21000, 29700)},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto slot = f.layout->getCurrentImageSlot();
        slot->placeRect_100mm(Rect::create(old), true);
        slot->setIsAspectRatioFixed(c.fixed);
        // The rectangle from the start of the drag is passed along with the requested one, so the
        // edit can tell how far each side moved.
        f.layout->moveAndResizeCurrentImageSlot(old, c.requested, c.corner, false);
        EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), c.expect);
        EXPECT_EQ(lastSize(f), c.expect.getSize());
        EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
    }
}

// The current slot goes from width 10000 to 12000, a factor of 1.2, so slot 0 goes from 5000 to
// 6000. Its own right edge stays at 6000, which gives left 0. The height factor is 1.
TEST(LayoutSlotDrag, OtherSelectedSlotsScaleByTheCurrentSlotsFactor) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 5000, 4000));
    f.place(1, Rect(8000, 1000, 10000, 8000));
    for (size_t i : {0, 1}) {
        f.slot(i)->setIsAspectRatioFixed(false);
    }
    f.select({0, 1});
    f.layout->moveAndResizeCurrentImageSlot(Rect(8000, 1000, 10000, 8000),
                                            Rect(6000, 1000, 12000, 8000), CornerTopLeft, false);
    EXPECT_EQ(f.rect(1), Rect(6000, 1000, 12000, 8000));
    EXPECT_EQ(f.rect(0), Rect(0, 1000, 6000, 4000));

    // A left-edge drag changes only the widths of the others.
    f.layout->moveAndResizeCurrentImageSlot(
        Rect(6000, 1000, 12000, 8000), Rect(0, 1000, 18000, 8000), EdgeLeft, CornerTopLeft, false);
    // Here the factor is 18000 / 12000 = 1.5. Slot 0 grows from 6000 to 9000 against its right
    // edge at 6000, so its left becomes -3000. Nothing pulls it back, as part of it is still on
    // the paper.
    EXPECT_EQ(f.rect(1), Rect(0, 1000, 18000, 8000));
    EXPECT_EQ(f.rect(0), Rect(-3000, 1000, 9000, 4000));
}

// ---- margins, alignment and limits

TEST(LayoutSlotLimits, AllSevenLimitPropertiesArePublishedAfterAnEdit) {
    Fixture f;
    PropertyRecorder recorder;
    f.layout->addObserver(&recorder);
    f.layout->moveCurrentImageSlot(Point(2000, 3000));
    for (PropertyId id :
         {pid::Layout_MinImageRect_100mm, pid::Layout_MaxImageRect_100mm,
          pid::Layout_MinImageMargin_100mm, pid::Layout_MaxImageMargin_100mm,
          pid::Layout_MinImageMarginPosition_100mm, pid::Layout_MaxImageMarginPosition_100mm,
          pid::Layout_CurrentImageMargin_100mm}) {
        EXPECT_TRUE(recorder.heard(id)) << static_cast<int>(id);
    }
    // Right and bottom margins are measured from the far paper edges. The slot ends at 2000 + 5000
    // = 7000 and 3000 + 4000 = 7000, which leaves 14000 and 22700.
    EXPECT_EQ(values(*f.layout->getCurrentImageMargin_100mm()),
              (MarginValues{2000, 3000, 21000 - 7000, 29700 - 7000}));
    EXPECT_EQ(*f.layout->getMinImageRect_100mm(),
              LayoutCalc::getMinImageSlotRect(Rect(2000, 3000, 5000, 4000)));
    // No slot larger than the sheet in use, whatever the printer's longest
    // custom paper.
    const Size largest = f.layout->getSetting()->getSlotSizeMax_100mm();
    EXPECT_EQ(*f.layout->getMaxImageRect_100mm(),
              LayoutCalc::getMaxImageSlotRect(
                  Size(21000, 29700),
                  Size(std::min(largest.getWidth(), 21000), std::min(largest.getHeight(), 29700))));
    f.layout->removeObserver(&recorder);
}

TEST(LayoutSlotLimits, ADragAnnouncesTheSlotThenTheLayoutTypeThenTheLimitsOnce) {
    // The number beside each id is its nesting depth. The layout's mirror of the rectangle has 1
    // because it is announced while the slot's own announcement is still running; the rest have 0.
    Fixture f;
    const auto announced =
        announcementsDuring([&] { f.layout->moveCurrentImageSlot(Point(3000, 2000)); });
    // The slot's rectangle with the layout's mirror of it, the layout turning
    // custom, and the limits once the drag is done, not inside the slot's
    // announcement.
    std::vector<Announcement> expected{{pid::ImageSlotInfo_Rect_100mm, 0},
                                       {pid::Layout_ObservingCurrentImageSlotInfoRect, 1},
                                       {pid::LayoutTypeInfo_Name, 0},
                                       {pid::Layout_CustomLayoutTypeInfo, 0},
                                       {pid::Layout_CurrentLayoutTypeInfo, 0}};
    for (PropertyId id : slotLimitIds()) {
        expected.emplace_back(id, 0);
    }
    // Comparing the full sequence fixes the order and also rules out a limit that is published
    // twice. A new announcement anywhere in a drag will fail here and needs a deliberate place in
    // the list.
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(values(*f.layout->getCurrentImageMargin_100mm()),
              (MarginValues{3000, 2000, 21000 - 8000, 29700 - 6000}));
}

TEST(LayoutSlotLimits, ADragOfASelectionPublishesTheLimitsOnceAfterEverySlotMoved) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 5000, 4000));
    f.place(1, Rect(8000, 3000, 2000, 2000));
    f.select({0, 1});
    const auto announced =
        announcementsDuring([&] { f.layout->moveCurrentImageSlot(Point(9000, 4000)); });
    // Collects the limit ids in the order heard, along with the position of the latest slot move,
    // so that the limits can be compared with the expected list as a whole.
    size_t lastSlotMove = 0;
    std::vector<PropertyId> limits;
    for (size_t i = 0; i < announced.size(); ++i) {
        if (announced[i].first == pid::ImageSlotInfo_Rect_100mm) {
            lastSlotMove = i;
        }
        if (std::find(slotLimitIds().begin(), slotLimitIds().end(), announced[i].first) !=
            slotLimitIds().end()) {
            EXPECT_GT(i, lastSlotMove);
            EXPECT_EQ(announced[i].second, 0);
            limits.push_back(announced[i].first);
        }
    }
    // Two slots moved, yet the list matches a single round of limits. Publishing once per slot
    // would give it twice.
    EXPECT_EQ(limits, slotLimitIds());
    // The smallest selected slot bounds the position fields.
    EXPECT_EQ(*f.layout->getMinImageRect_100mm(), Rect(-2000, -2000, 254, 254));
}

// The three updates must cope with having no current slot. They leave empty rectangles and margins
// instead of null pointers, so the getters can still be dereferenced.
TEST(LayoutSlotLimits, WithoutACurrentSlotEveryLimitIsEmpty) {
    FourSlots f;
    f.layout->setIsMultiImageSlotSelectMode(true);
    f.layout->removeImageSlotInfoAll();
    ASSERT_FALSE(f.layout->getCurrentImageSlot());
    f.layout->updateRectLimit();
    f.layout->updateMarginLimit();
    f.layout->updateCurrentImageMargin();
    EXPECT_EQ(*f.layout->getMinImageRect_100mm(), Rect());
    EXPECT_EQ(*f.layout->getMaxImageRect_100mm(), Rect());
    const MarginValues empty{0, 0, 0, 0};
    EXPECT_EQ(values(*f.layout->getMinImageMargin_100mm()), empty);
    EXPECT_EQ(values(*f.layout->getMaxImageMargin_100mm()), empty);
    EXPECT_EQ(values(*f.layout->getMinImageMarginPosition_100mm()), empty);
    EXPECT_EQ(values(*f.layout->getMaxImageMarginPosition_100mm()), empty);
    EXPECT_EQ(values(*f.layout->getCurrentImageMargin_100mm()), empty);
}

TEST(LayoutSlotLimits, ASelectionIsBoundedByItsSmallestWidthAndHeight) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 1500, 4000));
    f.place(1, Rect(5000, 1000, 3000, 2000));
    f.select({0, 1});
    // The two minima come from different slots: 1500 is the width of slot 0 and 2000 the height of
    // slot 1, so no single slot has this size.
    EXPECT_EQ(f.layout->getMinWidthAndHeightInfo().toSize(), Size(1500, 2000));
    f.layout->updateRectLimit();
    // The smallest position is minus the smallest width and height, which lets even the smallest
    // slot move until it just touches the paper's edge. The 254s are the smallest slot size.
    EXPECT_EQ(*f.layout->getMinImageRect_100mm(), Rect(-1500, -2000, 254, 254));
}

// A change is reported just when the alignment differs from the one in use. The margin half has to
// run first: once the centre alignment has turned the layout custom, it could no longer show that
// a margin alignment leaves it fixed.
TEST(LayoutSlotChoices, OnlyANewCentreAlignmentTurnsTheLayoutCustom) {
    Fixture f;
    auto setting = f.layout->getSetting();
    EXPECT_FALSE(f.layout->changeCurrentMarginAlignment(setting->getCurrentMarginAlignment()));
    auto margin = MarginAlignment::create();
    EXPECT_TRUE(f.layout->changeCurrentMarginAlignment(margin));
    EXPECT_EQ(setting->getCurrentMarginAlignment(), margin);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isFixedLayout());
    EXPECT_FALSE(f.layout->changeCurrentCenterAlignment(setting->getCurrentCenterAlignment()));
    EXPECT_TRUE(f.layout->changeCurrentCenterAlignment(CenterAlignment::create()));
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
}

// The slot's left margin is 1000 from the start, so the first call moves nothing and the preset
// stays, but the size is still recorded. The second call really moves the slot, and that turns the
// layout custom.
TEST(LayoutSlotChoices, AMarginThatChangesNothingStillRecordsTheLastSize) {
    Fixture f;
    f.layout->changeCurrentImageSlotMargin(1000, MarginLeft);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isFixedLayout());
    EXPECT_EQ(lastSize(f), Size(5000, 4000));
    f.layout->changeCurrentImageSlotMargin(3000, MarginLeft);
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm().getLeft(), 3000);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
}

// The return value says whether the lock changed, so the same call gives false the second time.
TEST(LayoutSlotChoices, TheAspectLockReachesTheCurrentSlot) {
    Fixture f;
    EXPECT_TRUE(f.layout->changeIsAspectRatioFixedOfCurrentImageSlot(false));
    EXPECT_FALSE(f.layout->getCurrentImageSlot()->getIsAspectRatioFixed());
    EXPECT_FALSE(f.layout->changeIsAspectRatioFixedOfCurrentImageSlot(false));
}

// ---- rotating

TEST(LayoutSlotRotate, TurnsTheSlotAboutItsCentreAndItsImageWithIt) {
    Fixture f;
    auto slot = f.layout->getCurrentImageSlot();
    ASSERT_TRUE(f.layout->canRotateCurrentImageSlot());
    // Copied before the turn, because the expected rectangle is worked out from the old one.
    const Rect before = f.layout->currentImageSlotRect_100mm();
    const ImageRotate rotate = slot->getRotate();
    f.layout->rotateCurrentImageSlot(kRotateClockwise);
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(),
              LayoutCalc::rotateRect(before, Rect(0, 0, 21000, 29700),
                                     f.layout->getSetting()->getSlotSizeMax_100mm()));
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm().getSize(), Size(4000, 5000));
    // The image turns in quarter steps counted from 0 to 3, and the modulo covers the wrap from 3
    // back to 0.
    EXPECT_EQ(slot->getRotate(), (rotate + 1) % 4);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
    EXPECT_EQ(lastSize(f), Size(4000, 5000));
}

// A square has the same rectangle after a quarter turn. That must not be taken as nothing to do,
// because the image inside still has to turn; the 2000 x 1000 slot swaps its sides as usual.
TEST(LayoutSlotRotate, ASquareSelectionKeepsItsRectanglesButTurnsTheImages) {
    FourSlots f;
    f.place(0, Rect(1000, 1000, 3000, 3000));
    f.place(1, Rect(5000, 1000, 2000, 1000));
    f.select({0, 1});
    f.layout->rotateCurrentImageSlot(kRotateClockwise);
    EXPECT_EQ(f.rect(0), Rect(1000, 1000, 3000, 3000));
    EXPECT_EQ(f.rect(1).getSize(), Size(1000, 2000));
    EXPECT_EQ(f.slot(0)->getRotate(), 1);
}

// ---- pages

TEST(LayoutPages, ALayoutTypeAddsOnlyThePagesThatFitAndMakesTheFirstNewPageCurrent) {
    struct Case {
        size_t pagesBefore;
        size_t typePages;
        MQTResult result;
        size_t pagesAfter;
    };
    // A layout holds at most 100 pages. From 99, one of three new pages fits; from 1, all three do
    // and give 4. At 100 nothing is added, and the result is still PagesPartlyAdded, so that value
    // does not promise a new page.
    const Case cases[] = {
        {99, 3, MQTResult::PagesPartlyAdded, 100},
        {1, 3, MQTResult::Success, 4},
        {100, 1, MQTResult::PagesPartlyAdded, 100},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto info = f.info();
        // Starts at 1 because the fixture already has one page.
        for (size_t i = 1; i < c.pagesBefore; ++i) {
            info->addPage(f.factory.last->getPages().front());
        }
        ASSERT_EQ(f.layout->getTotalPageCount(), c.pagesBefore);
        const auto first = info->getLayoutPages().front();
        // New pages go in after the current page, so the first page is made current to know where
        // they land: at index 1, with the old first page still in front.
        info->setCurrentLayoutPageInfo(first);
        f.factory.pages = c.typePages;
        const MQTResult result = f.layout->addSelectedLayoutType(
            LayoutTypeInfo::createFixedLayout("three", PresetLayoutOne), nullptr);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(f.layout->getTotalPageCount(), c.pagesAfter);
        // Skipped for the full layout, where there is no new page that could become current.
        if (c.pagesAfter > c.pagesBefore) {
            EXPECT_EQ(f.layout->currentLayoutPageIndex(), 1u);
            EXPECT_EQ(info->getLayoutPages().front(), first);
            auto type = f.layout->getCurrentLayoutTypeInfo();
            EXPECT_TRUE(type->isCustomizingLayout());
            // The added pages do not follow the old preset, so it is cleared, whereas an edited
            // slot keeps it.
            EXPECT_EQ(type->getPresetLayoutType(), PresetLayoutNone);
        }
    }
}

// The new page goes in after the current one and becomes current, hence index 1. Passing false to
// changePage steps back to 0, and deleting then leaves one page.
TEST(LayoutPages, AddingAndDeletingPagesOfAFreeLayoutTurnsItCustom) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    f.layout->addPageAtNext(nullptr);
    EXPECT_EQ(f.layout->getTotalPageCount(), 2u);
    EXPECT_EQ(f.layout->currentLayoutPageIndex(), 1u);
    f.layout->changePage(false, nullptr);
    EXPECT_EQ(f.layout->currentLayoutPageIndex(), 0u);
    f.layout->deletePage();
    EXPECT_EQ(f.layout->getTotalPageCount(), 1u);
    EXPECT_TRUE(f.layout->getCurrentLayoutTypeInfo()->isCustomizingLayout());
}

// On a fixed layout the answer depends on whether the page still has an empty slot. Once the
// layout is custom, the answer is no.
TEST(LayoutPages, ANewPageForAnImageIsNeededOnlyWhenAFixedPageIsFull) {
    Fixture f;
    ASSERT_TRUE(f.layout->isCurrentLayoutFixed());
    EXPECT_TRUE(f.layout->needToCreateNewPageAndSlotToAssignImage() ==
                !f.info()->isExistEmptySlotOnCurrentPage());
    f.layout->changeCurrentToCustom(nullptr);
    EXPECT_FALSE(f.layout->needToCreateNewPageAndSlotToAssignImage());
}

// ---- paper and image changes

TEST(LayoutRelayout, ARollPaperChangeFitsTheCurrentSlotOnlyWhenThePaperChanged) {
    Fixture f;
    f.layout->getSetting()->setIsApplyingAllPages(false);
    const Rect before = f.layout->currentImageSlotRect_100mm();
    f.layout->updateLayoutByFitRollPaperSizeChanged();
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), before);

    f.printSetting->paper = Rect(0, 0, 30000, 40000);
    f.printSetting->printable = Rect(500, 500, 29000, 39000);
    f.layout->updateLayoutByFitRollPaperSizeChanged();
    EXPECT_EQ(f.layout->currentImageSlotRect_100mm(), Rect(500, 500, 29000, 39000));
}

TEST(LayoutRelayout, GalleryWrapLeavesTheApplyingFlagsAndTheBlankAreaAtTheirDefaults) {
    Fixture f;
    auto setting = f.layout->getSetting();
    // All three flags are first set to the opposite of their defaults, so the checks fail if the
    // reset skips one.
    setting->setIsApplyingAllImages(true);
    setting->setIsApplyingAllPages(false);
    setting->setIsBlackBlankArea(true);
    f.layout->clearAtGalleryWrap();
    EXPECT_FALSE(setting->getIsApplyingAllImages());
    EXPECT_TRUE(setting->getIsApplyingAllPages());
    EXPECT_FALSE(setting->getIsBlackBlankArea());
    // The list of alignments may be empty, and front() must not be called on an empty list.
    if (!setting->getMarginAlignments().empty()) {
        EXPECT_EQ(setting->getCurrentMarginAlignment(), setting->getMarginAlignments().front());
    }
}

// ---- page options

TEST(LayoutPageOptions, AnIndexLayoutReplacesTheLayoutByACustomOneOnlyWhenItCanBeMade) {
    Fixture f;
    auto info = f.info();
    auto type = f.layout->getCurrentLayoutTypeInfo();
    f.layout->changeIndexLayout(7, 3, false);
    EXPECT_EQ(f.info(), info);
    EXPECT_EQ(f.layout->getCurrentLayoutTypeInfo(), type);
    EXPECT_FALSE(f.layout->getCustomLayoutSetting());

    // From here on the factory can make the index layout, and the same call succeeds. The new type
    // becomes both the current and the custom one.
    f.factory.index = true;
    f.layout->changeIndexLayout(7, 3, false);
    auto custom = f.layout->getCurrentLayoutTypeInfo();
    EXPECT_TRUE(custom->isCustomizingLayout());
    EXPECT_EQ(custom->getPresetLayoutType(), PresetLayoutNone);
    EXPECT_EQ(f.layout->getCustomLayoutTypeInfo(), custom);
    EXPECT_EQ(f.layout->getCurrentImageSlots().size(), 3u);
    ASSERT_TRUE(f.layout->getCustomLayoutSetting());
    EXPECT_EQ(f.layout->getCustomLayoutSetting()->getPaperSizeID(), "A4");
}

// The second call refills the existing object, so whoever holds the pointer from the first call
// sees the new values, here paper "L" in place of "A4".
TEST(LayoutPageOptions, TheCustomLayoutSettingIsMadeOnceAndRefilled) {
    Fixture f;
    auto first = f.layout->createCustomRegisteredLayoutSetting(
        "A4", false, false, kCategoryStandard, LayoutOrientationPortrait, {});
    auto second = f.layout->createCustomRegisteredLayoutSetting("L", true, false, kCategoryStandard,
                                                                LayoutOrientationLandscape, {});
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->getPaperSizeID(), "L");
}

TEST(LayoutPageOptions, OptionsForwardToTheSettingsAndThePageList) {
    Fixture f;
    f.layout->changeLayoutOrientation(LayoutOrientationLandscape);
    EXPECT_EQ(f.info()->getPaperOrient(), LayoutOrientationLandscape);
    f.layout->updateIsBlackBlankArea(true);
    EXPECT_TRUE(f.layout->getIsBlackBlankArea());
    f.layout->updateIsApplyingAllImages(true);
    EXPECT_TRUE(f.layout->getSetting()->getIsApplyingAllImages());
    f.layout->updateIsUsingRegistrationMarks(true);
    // Compares the two getters with each other, so it checks that the layout reports what its
    // setting holds, not which value that is.
    EXPECT_EQ(f.layout->isUsingRegistrationMarks(),
              f.layout->getSetting()->getIsUsingRegistrationMarks());
    auto index = f.layout->createDefaultIndexLayout();
    EXPECT_EQ(std::make_tuple(index->getRows(), index->getColumns(), index->getUpperLimit(),
                              index->getLowerLimit()),
              std::make_tuple(7u, 3u, 10u, 1u));

    // A layout made without the fixture's setup has to accept an orientation change and answer no
    // for registration marks.
    auto bare = Layout::create();
    bare->changeLayoutOrientation(LayoutOrientationLandscape);
    EXPECT_FALSE(bare->isUsingRegistrationMarks());
}

} // namespace
} // namespace qmk::model
