// The header, footer and photo-information slots of the layout info on a bare
// page list.
#include "LayoutInfoTextSlots.h"

#include "BandCalc.h"
#include "BarePageListFixture.h"
#include "LayoutTestUtil.h"

#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// A band along the paper's top or bottom edge, 1000 high, placed from the
// paper it was last given.
struct PaperBandCalc : FixedLayoutTextSlotCalculator {
    explicit PaperBandCalc(LayoutPosition p)
        : FixedLayoutTextSlotCalculator(p) {}
    // Empty until the paper is set, either here by a test or through setPaperSize; while it is
    // empty the calculator has no place to offer.
    Rect paper;
    Rect printable;
    // Returns false and leaves out untouched while the paper is empty, so no slot can be placed
    // from this calculator.
    bool calculateIfNeeded(Rect& out) const override {
        if (paper.isEmpty()) {
            return false;
        }
        // A position other than the header is treated as the bottom edge. On a paper of 21000 x
        // 29700 the footer band starts at 29700 - 1000 = 28700.
        out = position() == kLayoutPositionHeader
                  ? Rect(paper.getLeft(), paper.getTop(), paper.getWidth(), 1000)
                  : Rect(paper.getLeft(), paper.getBottom() - 1000, paper.getWidth(), 1000);
        return true;
    }
    void setPaperSize(const Rect& r) override { paper = r; }
    // Only recorded, so that a test can see the printable area arrive; the band itself is worked
    // out from the paper alone.
    void setPrintableRect(const Rect& r) override { printable = r; }
};

// Keeps the page's slot order, so comparing the result with a vector checks number, order and type
// at once.
std::vector<TextSlotTypeID> textSlotTypes(const LayoutPageInfo& page) {
    std::vector<TextSlotTypeID> types;
    for (const auto& slot : page.getTextSlots()) {
        types.push_back(slot->getTextSlotType());
    }
    return types;
}

TEST(LayoutInfoTextSlots, EachTypeIsServedByTheCalculatorAtItsEdge) {
    BarePageList bare(1);
    auto footer = std::make_shared<BandCalc>(kLayoutPositionFooter);
    LayoutInfoTextSlots texts(*bare.info, {footer}, nullptr);
    // Compares the pointers, so the very calculator handed in must come back.
    EXPECT_EQ(texts.getTextInputCalc(kTextSlotFooter), footer);
    EXPECT_EQ(texts.getTextInputCalc(kTextSlotHeader), nullptr);
    EXPECT_EQ(texts.getTextInputCalc(3), nullptr);
}

TEST(LayoutInfoTextSlots, NewCalculatorsReplaceTheTextSlotsOfEveryPage) {
    BarePageList bare(2);
    LayoutInfoTextSlots texts(*bare.info, {std::make_shared<BandCalc>(kLayoutPositionFooter)},
                              nullptr);
    texts.attachTextInputSlot(kTextSlotFooter);
    texts.attachTextInputSlot(kTextSlotHeader);
    // Only a footer calculator is present, so attaching the header type adds nothing. Looking at
    // the second page shows that attaching is not limited to the first one.
    EXPECT_EQ(textSlotTypes(*bare.page(1)), (std::vector<TextSlotTypeID>{kTextSlotFooter}));

    // No attach call follows: the exchange itself has to drop the footer slots and put header
    // slots in their place.
    texts.setTextInputCalcs({std::make_shared<BandCalc>(kLayoutPositionHeader)});
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(textSlotTypes(*bare.page(i)), (std::vector<TextSlotTypeID>{kTextSlotHeader}))
            << i;
    }
    // The image slots keep the area below the header.
    EXPECT_EQ(texts.calcSlotLayoutRect_100mm(Rect(0, 0, 21000, 29700)),
              Rect(0, 2000, 21000, 27700));
}

TEST(LayoutInfoTextSlots, ANewPaperMovesTheHeaderAndFooterOfEveryPage) {
    BarePageList bare(2);
    auto header = std::make_shared<PaperBandCalc>(kLayoutPositionHeader);
    auto footer = std::make_shared<PaperBandCalc>(kLayoutPositionFooter);
    LayoutInfoTextSlots texts(*bare.info, {header, footer}, nullptr);
    // Nothing to place before the paper is known.
    texts.rebuildTextInputSlots();
    EXPECT_TRUE(bare.page(0)->getTextSlots().empty());

    // This smaller paper gives the slots a first place 10000 wide, so the rectangles checked below
    // can only come from the change of paper.
    header->paper = footer->paper = Rect(0, 0, 10000, 15000);
    texts.rebuildTextInputSlots();
    PaperSizeInfo paper;
    paper.setPaperRect(Rect::create(0, 0, 21000, 29700));
    paper.setPrintableRect(Rect::create(300, 300, 20400, 29100));
    // Has to hand the paper and the printable rectangle to each calculator before the slots are
    // placed again; otherwise the bands would stay 10000 wide.
    texts.onPaperSizeInfoChanged(paper);
    EXPECT_EQ(footer->printable, Rect(300, 300, 20400, 29100));
    for (size_t i = 0; i < 2; ++i) {
        const auto slots = bare.page(i)->getTextSlots();
        // Still two slots after several rebuilds, so a rebuild replaces the old ones and does not
        // append. The assertion also guards the indexing below.
        ASSERT_EQ(slots.size(), 2u);
        // The slots follow the order of the calculators, header first.
        EXPECT_EQ(*slots[0]->getRect_100mm(), Rect(0, 0, 21000, 1000)) << i;
        EXPECT_EQ(*slots[1]->getRect_100mm(), Rect(0, 28700, 21000, 1000)) << i;
    }
}

TEST(LayoutInfoTextSlots, WithoutACurrentPageTheWholeAreaIsLeftToImageSlots) {
    // A list of no pages has no current page, although a header calculator is present.
    BarePageList bare(0);
    LayoutInfoTextSlots texts(*bare.info, {std::make_shared<BandCalc>(kLayoutPositionHeader)},
                              nullptr);
    // The header takes nothing off here, whereas with a page the same kind of calculator moves the
    // top of the area down to 2000.
    EXPECT_EQ(texts.calcSlotLayoutRect_100mm(Rect(0, 0, 21000, 29700)), Rect(0, 0, 21000, 29700));
    LayoutPageInfoBase::TextSlots slots;
    // Slots for a page still to be made come from the calculators, so this works without a current
    // page.
    texts.appendNewPageTextSlots(slots);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->getTextSlotType(), kTextSlotHeader);
}

} // namespace
} // namespace qmk::model
