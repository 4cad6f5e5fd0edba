// The paper rectangle the layout document hands the print and preview
// pipelines: the chosen paper outside nesting, and for nesting on roll paper
// the roll its slots need (printing) or the longest roll (preview).
#include "qmk/layout/Layout.h"

#include "LayoutFixture.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/LayoutCalc.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(LayoutPaperRect, OutsideNestingItIsTheChosenPaperForPrintAndPreview) {
    Fixture f;
    const ILayoutAccessor& reader = *f.layout;
    for (bool preview : {false, true}) {
        const auto rect = reader.calcPaperRect(preview, 61000);
        ASSERT_TRUE(rect) << preview;
        EXPECT_EQ(*rect, Rect(0, 0, 21000, 29700)) << preview;
    }
}

TEST(LayoutPaperRect, NestingPrintNeedsTheRollDownToTheLowestSlotAndTheBottomMargin) {
    Fixture f;
    f.layout->getSetting()->setLayoutCategoryType(kCategoryNesting);
    auto page = f.info()->getCurrentLayoutPageInfo();
    ASSERT_TRUE(page);
    page->addImageSlot(ImageSlotInfo::create(Rect::create(1000, 500, 5000, 4000), true, 0, false,
                                             std::make_shared<ImageIDSet>(ImageID(1, 0), 0),
                                             nullptr));
    const ILayoutAccessor& reader = *f.layout;
    // The slot ends at 4500; the paper's bottom margin adds 300.
    auto print = reader.calcPaperRect(false, 61000);
    ASSERT_TRUE(print);
    EXPECT_EQ(*print, Rect(0, 0, 61000, 4800));
    // The preview shows the longest roll.
    auto preview = reader.calcPaperRect(true, 61000);
    ASSERT_TRUE(preview);
    EXPECT_EQ(*preview, Rect(0, 0, 61000, LayoutCalc::getMaxSlotSize_100mm().getHeight()));
    // Without text settings no text is measured; the answer stays.
    f.layout->setTextSetting(nullptr);
    print = reader.calcPaperRect(false, 61000);
    ASSERT_TRUE(print);
    EXPECT_EQ(*print, Rect(0, 0, 61000, 4800));
}

TEST(LayoutPaperRect, IsNoneWithoutAPageList) {
    auto bare = Layout::create();
    EXPECT_EQ(bare->calcPaperRect(false, 61000), nullptr);
}

} // namespace
} // namespace qmk::model
