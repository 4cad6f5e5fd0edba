// The slot editor on a context of its own: a page of two slots on an A4
// paper, a host that records what the editor tells it, and the last slot
// size the resizes keep.
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include "LayoutTestUtil.h"

#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/SlotSizeSetting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qmk::model {
namespace {

// Answers the alignment query from a flag the test sets and counts the change calls, so a test can
// tell one notification from none or from several.
struct RecordingSlotHost : ILayoutSlotEditorHost {
    bool switched = false;
    int changes = 0;
    bool slotEditorSwitchAlignment() const override { return switched; }
    void slotEditorSlotChanged() override { ++changes; }
};

// The context holds lambdas that capture this and a raw pointer to lastSlot. A copied or moved
// fixture would still point into the old one, so each test builds its fixture in place.
struct SlotEditorFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    // Starts at 1 x 1, a size no test here asks for, so a size written by a resize can be told
    // from the starting value.
    SlotSizeSetting lastSlot{true, Size100mm(1, 1)};
    RecordingSlotHost host;
    LayoutContext context;
    // Takes the context and the host declared above it, so it has to stay below them. It is built
    // before the constructor body runs, when the context has no hooks yet. The body fills them in,
    // and the editor finds them there when a test calls it.
    LayoutSlotEditor editor{context, host};

    SlotEditorFixture() {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        paper->setPrintableRect(Rect::create(300, 300, 20400, 29100));
        // Larger than the A4 sheet on both sides, so a test can tell whether the sheet or the
        // printer's maximum stopped a resize.
        setting->setPaperSizeInfo(paper);
        // The largest custom paper the printer takes bounds the slots.
        setting->setInnerCustomPaperSizeMax_100mm(Size::create(32900, 48300));
        setting->setIsApplyingAllPages(false);
        // Rects are x, y, width, height. The two slots differ in size and position and do not
        // overlap, so a result shows which slot was edited.
        LayoutPageInfo::ImageSlots slots{ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000),
                                                               true, 0, true, nullptr, nullptr),
                                         ImageSlotInfo::create(Rect::create(8000, 3000, 2000, 2000),
                                                               true, 0, true, nullptr, nullptr)};
        auto page = LayoutPageInfo::create(2, slots, {});
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
        // Slot 0 is the current slot, the one the editor's methods act on unless a test changes
        // the selection.
        info->setCurrentImageSlotInfo(slots[0]);
        context.lastSlotModifier = &lastSlot;
        // The hooks return the fixture's own objects, so changes a test makes to info or setting
        // through its pointers are what the editor sees on its next call.
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    std::shared_ptr<ImageSlotInfo> slot(size_t i) const {
        return info->getCurrentLayoutPageInfo()->getImageSlot(i);
    }
    // Returns a copy, so a rect read before an edit can be compared with the one after it. The
    // slot and its rect must exist, as neither pointer is checked.
    Rect rect(size_t i) const { return Rect(*slot(i)->getRect_100mm()); }
    // Slot 0 is added last because it has to end up as the current slot, with slot 1 merely
    // selected beside it. Multi-select mode is switched on before the old selection is cleared and
    // the two are added.
    void selectBoth() {
        info->setIsMultiImageSlotSelectMode(true);
        info->removeImageSlotInfoAll();
        info->setCurrentImageSlotAtIndex(1, false);
        info->setCurrentImageSlotAtIndex(0, true);
    }
};

TEST(LayoutSlotEditor, ADragKeepsTheSlotTouchingThePaperAndTellsTheHostOnlyWhenItMoved) {
    SlotEditorFixture f;
    // The slot already stands at (1000, 1000), so this move has no effect and the host must hear
    // nothing.
    f.editor.moveCurrentImageSlot(Point(1000, 1000));
    EXPECT_EQ(f.host.changes, 0);
    // Both coordinates overshoot. x goes from 30000 back to 21000, the paper's right edge, and y
    // from -5000 to -4000, which is minus the slot's height, so its bottom edge lies on the
    // paper's top edge.
    f.editor.moveCurrentImageSlot(Point(30000, -5000));
    // Far off the paper the slot stops where it still touches it.
    EXPECT_EQ(f.rect(0), Rect(21000, -4000, 5000, 4000));
    EXPECT_EQ(f.host.changes, 1);
    // Slot 1 is not selected here, so a drag of the current slot leaves it where it was.
    EXPECT_EQ(f.rect(1), Rect(8000, 3000, 2000, 2000));
}

TEST(LayoutSlotEditor, TheSelectionFollowsTheCurrentSlotByTheDisplacementMade) {
    SlotEditorFixture f;
    f.selectBoth();
    // The expected rects below assume slot 0 leads the move, so the test stops here if the
    // selection was built differently.
    ASSERT_EQ(f.info->getCurrentImageSlotInfo(), f.slot(0));
    // The point is the new corner of the current slot, not an offset. Slot 0 goes from (1000,
    // 1000) to (0, 2000), a displacement of (-1000, +1000), and slot 1 takes the same displacement
    // from (8000, 3000) to (7000, 4000).
    f.editor.moveCurrentImageSlot(Point(0, 2000));
    EXPECT_EQ(f.rect(0), Rect(0, 2000, 5000, 4000));
    EXPECT_EQ(f.rect(1), Rect(7000, 4000, 2000, 2000));
}

TEST(LayoutSlotEditor, TheHostsSwitchedAlignmentTradesTheCentringAxes) {
    for (bool switched : {false, true}) {
        SCOPED_TRACE(switched);
        SlotEditorFixture f;
        f.host.switched = switched;
        // Unswitched, x becomes (21000 - 5000) / 2 = 8000 and y stays 1000. Switched, the same
        // call centres the other axis: y becomes (29700 - 4000) / 2 = 12850 and x stays 1000.
        f.editor.alignHorizontalCenter();
        EXPECT_EQ(f.rect(0),
                  switched ? Rect(1000, 12850, 5000, 4000) : Rect(8000, 1000, 5000, 4000));
    }
}

TEST(LayoutSlotEditor, ChangingTheCentreAlignmentPlacesTheSlotsOnlyInTheStandardCategory) {
    for (const TypeID category : {kCategoryStandard, kCategoryArrange}) {
        SCOPED_TRACE(category);
        SlotEditorFixture f;
        f.setting->setLayoutCategoryType(category);
        // Read after the category is set, so any difference later comes from the alignment change
        // alone.
        const std::vector<Rect> before{f.rect(0), f.rect(1)};
        // The call reports success and stores the new alignment in both categories; the category
        // decides just whether the current slot is placed by it. The host is told once either way,
        // even in the arrange category where no rect changes.
        EXPECT_TRUE(f.editor.changeCurrentCenterAlignment(f.setting->getCenterAlignment(1)));
        EXPECT_EQ(f.setting->getCurrentCenterAlignment()->getId(), 1u);
        const std::vector<Rect> after{f.rect(0), f.rect(1)};
        if (category == kCategoryStandard) {
            // The current slot is centred on the paper.
            EXPECT_EQ(after, (std::vector<Rect>{Rect(8000, 12850, 5000, 4000), before[1]}));
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(f.host.changes, 1);
    }
}

TEST(LayoutSlotEditor, AResizeKeepsTheLastSlotSize) {
    SlotEditorFixture f;
    // The current ratio of 5:4 gives way to 2:1 here, so this form of resize takes both sides as
    // given.
    f.editor.resizeCurrentImageSlot(Size100mm(6000, 3000), true, CornerTopLeft);
    EXPECT_EQ(f.rect(0).getSize(), Size(6000, 3000));
    EXPECT_EQ(f.host.changes, 1);
    bool inscribed = false;
    Size100mm size;
    // The resize writes through context.lastSlotModifier, which the fixture points at lastSlot, so
    // the new size replaces the 1 x 1 it started with.
    f.lastSlot.getSlotSizeSetting(&inscribed, &size);
    EXPECT_EQ(size.toSize(), Size(6000, 3000));
}

TEST(LayoutSlotEditor, ATypedOrDraggedSizeGoesNoFurtherThanTheSlotFieldsOffer) {
    // A4 in the standard and arrange categories: no slot larger than the
    // sheet, though the printer takes custom paper of 32900 x 48300. A
    // nesting page, which the arranger packs, keeps the largest size the
    // settings allow.
    struct Case {
        TypeID category;
        // The slot's 5:4 ratio is kept once the width is limited: 21000 x 4/5 = 16800 on the
        // sheet, and 32900 x 4/5 = 26320 when nesting.
        Size widthTyped; // the slot after 50000 is typed into the width
        // Each side is limited by itself, without regard to ratio, so a request too large both
        // ways ends at exactly the maximum width and height.
        Size sized;      // after a free resize to 40000 x 60000
    };
    for (const Case& c : {Case{kCategoryStandard, Size(21000, 16800), Size(21000, 29700)},
                          Case{kCategoryArrange, Size(21000, 16800), Size(21000, 29700)},
                          Case{kCategoryNesting, Size(32900, 26320), Size(32900, 48300)}}) {
        SCOPED_TRACE(c.category);
        SlotEditorFixture f;
        f.setting->setLayoutCategoryType(c.category);
        f.editor.resizeCurrentImageSlot(50000, RectSizeWidth, false, CornerTopLeft);
        EXPECT_EQ(f.rect(0).getSize(), c.widthTyped);
        // The limit offered to the width field must be the one the resize applied, or a user could
        // type a value the field allows and get another.
        EXPECT_EQ(f.editor.limits().maxImageRect.getWidth(), c.sized.getWidth());
        // Starts from the slot the typed width left behind, for example 21000 x 16800. The height
        // still grows to 29700, which shows that the earlier ratio no longer binds.
        f.editor.resizeCurrentImageSlot(Size100mm(40000, 60000), true, CornerTopLeft);
        EXPECT_EQ(f.rect(0).getSize(), c.sized);
    }
}

TEST(LayoutSlotEditor, LimitsComeFromTheCurrentSlotThePaperAndTheSelection) {
    SlotEditorFixture f;
    const Size paper(21000, 29700);
    // The settings' own maximum. It is cut to the sheet side by side below, because one side may
    // exceed the sheet while the other does not.
    const Size largest = f.setting->getSlotSizeMax_100mm();
    SlotLimits limits = f.editor.limits();
    EXPECT_EQ(limits.minImageRect, LayoutCalc::getMinImageSlotRect(Rect(1000, 1000, 5000, 4000)));
    // No slot larger than the sheet in use, whatever the printer's longest
    // custom paper.
    EXPECT_EQ(limits.maxImageRect,
              LayoutCalc::getMaxImageSlotRect(
                  paper, Size(std::min(largest.getWidth(), paper.getWidth()),
                              std::min(largest.getHeight(), paper.getHeight()))));
    // Distances from the slot to the paper's edges, in the order left, top, right, bottom: 21000 -
    // 1000 - 5000 = 15000 to the right and 29700 - 1000 - 4000 = 24700 below.
    EXPECT_EQ(values(limits.currentImageMargin), (MarginValues{1000, 1000, 15000, 24700}));

    f.selectBoth();
    // Limits are returned by value, so they have to be asked for again after the selection
    // changes.
    limits = f.editor.limits();
    EXPECT_EQ(limits.minImageRect, Rect(-2000, -2000, 254, 254));

    // Without a current slot, or without paper, every limit is empty.
    f.info->setIsMultiImageSlotSelectMode(false);
    f.info->setCurrentImageSlotInfo(nullptr);
    // Guards the next check, which would say nothing about a missing slot if one were still
    // current.
    ASSERT_FALSE(f.info->getCurrentImageSlotInfo());
    EXPECT_EQ(f.editor.limits().maxImageRect, Rect());
    // A fresh fixture still has its current slot, so the empty limits that follow can be due to
    // the missing paper alone.
    SlotEditorFixture noPaper;
    auto bare = PaperSizeInfo::create();
    bare->setPaperRect(nullptr);
    bare->setPrintableRect(nullptr);
    noPaper.setting->setPaperSizeInfo(bare);
    EXPECT_EQ(noPaper.editor.limits().maxImageRect, Rect());
    // The slot still stands at (1000, 1000), yet its margins are zero because there is no paper
    // edge to measure from.
    EXPECT_EQ(values(noPaper.editor.limits().currentImageMargin), (MarginValues{0, 0, 0, 0}));
}

// A context with no hooks set is valid input: edits return without effect, queries give an empty
// or false answer, and the host hears nothing.
TEST(LayoutSlotEditor, AnEmptyContextChangesNothing) {
    LayoutContext empty;
    RecordingSlotHost host;
    LayoutSlotEditor editor(empty, host);
    editor.moveCurrentImageSlot(Point(10, 10));
    editor.resizeCurrentImageSlot(Size100mm(10, 10), true, CornerTopLeft);
    editor.rotateCurrentImageSlot(kRotateClockwise);
    editor.changeCurrentImageSlotMargin(10, MarginTop);
    EXPECT_FALSE(editor.canRotateCurrentImageSlot());
    EXPECT_EQ(host.changes, 0);
    EXPECT_EQ(editor.limits().minImageRect, Rect());
}

} // namespace
} // namespace qmk::model
