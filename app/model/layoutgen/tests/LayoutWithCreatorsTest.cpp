// The layout document built end to end through the real layout creators:
// start-up and a change of layout type generate their pages on the paper.
#include "DefaultLayoutInfoCreatorFactory.h"

#include "../../layout/tests/LayoutFixture.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// The factory is declared before the layout, so it is destroyed after it: the layout is handed
// only its address, which has to stay valid as long as the layout lives.
struct LayoutWithCreators : ::testing::Test, LayoutStartupParts {
    DefaultLayoutInfoCreatorFactory factory;
    std::shared_ptr<Layout> layout = Layout::create();

    void SetUp() override {
        // The factory goes in before start-up, because start-up already generates the first page
        // through it.
        layout->setLayoutInfoCreatorFactory(&factory);
        startUp(*layout);
    }

    // Every slot of the current page lies inside the paper.
    void expectSlotsOnThePaper(size_t expectedSlots) const {
        auto info = layout->getCurrentLayoutInfo();
        ASSERT_TRUE(info);
        auto page = info->getCurrentLayoutPageInfo();
        ASSERT_TRUE(page);
        // The count is asserted before the loop reads any slot by its index. A failed ASSERT
        // leaves only this helper, so the calling test goes on with its next case.
        ASSERT_EQ(page->numOfImageSlots(), expectedSlots);
        const Rect paper = layout->paperRect_100mm();
        for (size_t i = 0; i < expectedSlots; ++i) {
            const Rect slot = *page->getImageSlot(i)->getRect_100mm();
            EXPECT_FALSE(slot.isEmpty());
            EXPECT_GE(slot.getLeft(), paper.getLeft());
            EXPECT_GE(slot.getTop(), paper.getTop());
            EXPECT_LE(slot.getLeft() + slot.getWidth(), paper.getLeft() + paper.getWidth());
            EXPECT_LE(slot.getTop() + slot.getHeight(), paper.getTop() + paper.getHeight());
        }
    }
};

TEST_F(LayoutWithCreators, StartUpGeneratesTheDefaultPresetPageOnThePaper) {
    EXPECT_TRUE(layout->isInitialized());
    EXPECT_TRUE(layout->isCurrentLayoutFixed());
    expectSlotsOnThePaper(1);
}

TEST_F(LayoutWithCreators, ChangingThePresetGeneratesItsPages) {
    struct Case {
        PresetLayoutType preset;
        size_t slotsPerPage;
    };
    // One layout goes through all four cases, from two to four to six slots and back to one, so a
    // change has to drop old slots as well as add new ones.
    for (const Case c : {Case{PresetLayoutTwo, 2}, Case{PresetLayoutFour, 4},
                         Case{PresetLayoutSix, 6}, Case{PresetLayoutOne, 1}}) {
        SCOPED_TRACE(c.slotsPerPage);
        layout->setCurrentLayoutTypeInfo(LayoutTypeInfo::createFixedLayout("preset", c.preset));
        expectSlotsOnThePaper(c.slotsPerPage);
    }
}

} // namespace
} // namespace qmk::model
