// The wrap's size arithmetic over a frame setting of plain values.
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"
#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/GWFrameInfoCreator.h"

#include "FakeFrameSetting.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Turns a size into a pair so that one assertion compares both sides and prints both on failure.
std::pair<int32_t, int32_t> sidesOf(const Size& size) {
    return {size.getWidth(), size.getHeight()};
}

TEST(GWFrameSizeCalculator, OneFrameWithSidesFoldsAndFoldLine) {
    testing::FakeFrameSetting setting; // 20000 x 25000, t 3000, f 1000
    // Built once for the whole test: later changes to the setting show in its results, so it keeps
    // no copy of the amounts.
    const GWFrameSizeCalculator calculator(setting);
    const Size front(20000, 25000);
    EXPECT_EQ(sidesOf(calculator.calcFrameOuterSize(front)), std::pair(28000, 33000));
    EXPECT_EQ(sidesOf(calculator.calcFrameActualSize()), std::pair(28000, 33000));
    setting.foldLine = true;
    // The fold line adds 3000 in each direction to the actual size, while the outer size checked
    // next stays at 28000 x 33000.
    EXPECT_EQ(sidesOf(calculator.calcFrameActualSize()), std::pair(31000, 36000));
    EXPECT_EQ(sidesOf(calculator.calcFrameOuterSize(front)), std::pair(28000, 33000));
    setting.usingFolding = false;
    EXPECT_EQ(sidesOf(calculator.calcFrameOuterSize(front)), std::pair(26000, 31000));
    // Both sides 0 means no frame and stays 0 x 0. One side of 0 is still enlarged: 0 + 6000 and
    // 10 + 6000.
    EXPECT_EQ(sidesOf(calculator.calcFrameOuterSize(Size(0, 0))), std::pair(0, 0));
    EXPECT_EQ(sidesOf(calculator.calcFrameOuterSize(Size(0, 10))), std::pair(6000, 6010));
}

TEST(GWFrameSizeCalculator, FrameSetsAddASideBetweenFramesAndTheFoldOnce) {
    testing::FakeFrameSetting setting;
    setting.columns = 2;
    const GWFrameSizeCalculator calculator(setting);
    const auto frames = GWFrameInfoCreator::createFrameInfos(setting, calculator);
    ASSERT_EQ(frames.size(), 2u);
    // 20000 + 3000 + 20000 = 43000 for the faces and the side between them, then 2 x 4000 around
    // the set makes 51000.
    EXPECT_EQ(sidesOf(calculator.calcFrameSetOuterSize(frames)), std::pair(51000, 33000));
    const Size circumscribed = calculator.calcFramesCircumscribedSize(frames);
    EXPECT_EQ(sidesOf(circumscribed), std::pair(43000, 25000));
    // The row total adds up the faces alone, without the 3000 between them.
    EXPECT_EQ(totalFrameWidthOfRow(frames, 0), 40000);
    EXPECT_EQ(totalFrameHeightOfColumn(frames, 1), 25000);
    EXPECT_EQ(sidesOf(calculator.calcFrameSetOuterSize({})), std::pair(0, 0));

    // Mirror: only the front faces, from (t + f, t + f); image: everything.
    const Size outer = calculator.calcFrameSetOuterSize(frames);
    const Rect faces = calculator.calcFrameSetImageArea(outer, circumscribed);
    EXPECT_EQ(faces.getLeft(), 4000);
    EXPECT_EQ(faces.getWidth(), 43000);
    setting.effect = GWFrameSideEffectType::BlurImage;
    const Rect all = calculator.calcFrameSetImageArea(outer, circumscribed);
    EXPECT_EQ(all.getLeft(), 0);
    EXPECT_EQ(all.getWidth(), 51000);

    const auto rects = calculator.calcFrameInfoRectsOnUnionFrames(frames);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].getLeft(), 0);
    // Measured from the first face and not from the outer edge: 20000 + 3000 = 23000.
    EXPECT_EQ(rects[1].getLeft(), 23000);
}

} // namespace
} // namespace qmk::model
