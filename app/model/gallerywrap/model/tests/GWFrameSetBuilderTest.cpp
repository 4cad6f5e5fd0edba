// Building and rebuilding the frame set over a real frame setting: the first
// frame becomes current, the current frame stays only when asked, and an
// image-size frame size that may not be used builds nothing unless forced.
#include "qmk/gallerywrap/GWFrameSetBuilder.h"

#include "RealFrameSettingTree.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSet.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using GWFrameSetBuilding = testing::RealFrameSettingTree;

TEST_F(GWFrameSetBuilding, ANewFrameSetStartsAtItsFirstFrameAndSetsTheActualSize) {
    const auto outcome = GWFrameSetBuilder::rebuild(*setting_, nullptr, nullptr, true, true);
    EXPECT_EQ(outcome.result, MQTResult::Success);
    ASSERT_TRUE(outcome.created);
    EXPECT_EQ(outcome.created->getFrameCount(), 1u);
    ASSERT_TRUE(outcome.currentFrameNo);
    EXPECT_EQ(*outcome.currentFrameNo, outcome.created->getFrameNoAtIndex(0));
    ASSERT_TRUE(setting_->getFrameActualSize_100mm());
    EXPECT_GT(setting_->getFrameActualSize_100mm()->width(), 0);
}

TEST_F(GWFrameSetBuilding, AnExistingFrameSetKeepsItsCurrentFrameOnlyWhenAsked) {
    setting_->setCurrentImageSplit(splitOf(1, 3));
    const auto made = GWFrameSetBuilder::rebuild(*setting_, nullptr, nullptr, false, true);
    ASSERT_TRUE(made.created);
    auto frameSet = made.created;
    ASSERT_EQ(frameSet->getFrameCount(), 3u);
    const int32_t last = frameSet->getFrameNoAtIndex(2);
    frameSet->changeCurrentFrame(last);

    const auto kept = GWFrameSetBuilder::rebuild(*setting_, frameSet.get(), nullptr, true, true);
    EXPECT_FALSE(kept.created);
    ASSERT_TRUE(kept.currentFrameNo);
    EXPECT_EQ(*kept.currentFrameNo, last);

    const auto reset = GWFrameSetBuilder::rebuild(*setting_, frameSet.get(), nullptr, false, true);
    ASSERT_TRUE(reset.currentFrameNo);
    EXPECT_EQ(*reset.currentFrameNo, frameSet->getFrameNoAtIndex(0));
}

TEST_F(GWFrameSetBuilding, AnUnusableImageSizeFrameSizeBuildsNothingUnlessForced) {
    // The image-size entry is current, then the image is split in two.
    setting_->setCurrentFrameSize(setting_->getFrameSize()->getPresetFrameSizes().front());
    setting_->setCurrentImageSplit(splitOf(2, 1));

    const auto refused = GWFrameSetBuilder::rebuild(*setting_, nullptr, nullptr, false, false);
    EXPECT_EQ(refused.result, MQTResult::ImageSizeFrameNotAllowed);
    EXPECT_FALSE(refused.created);
    EXPECT_FALSE(refused.currentFrameNo);

    const auto forced = GWFrameSetBuilder::rebuild(*setting_, nullptr, nullptr, false, true);
    EXPECT_EQ(forced.result, MQTResult::ImageSizeFrameNotAllowed);
    ASSERT_TRUE(forced.created);
    EXPECT_EQ(forced.created->getFrameCount(), 2u);
    EXPECT_EQ(setting_->currentFrameSize()->getId(), "PRESET_8x10");
}

} // namespace
} // namespace qmk::model
