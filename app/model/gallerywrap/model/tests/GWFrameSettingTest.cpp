// The frame setting over real sub-models: when the image-size frame size may
// be chosen, the defaults and favourites, and the registration marks
// mirrored with the printer marks.
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include "RealFrameSettingTree.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::model {
namespace {

// Keeps every id in the order of arrival, repeats included, so a test can check how often a
// property was announced and not merely that it was.
class PropertyLog : public Observer {
public:
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    size_t count(PropertyId id) const { return std::count(ids.begin(), ids.end(), id); }
};

class GWFrameSettingModel : public testing::RealFrameSettingTree {
protected:
    void SetUp() override {
        // The setting asked with no layout category current.
        category_.id = TypeID{};
        // Runs after the category has been cleared, so that the base set-up already meets the
        // empty id.
        testing::RealFrameSettingTree::SetUp();
    }
    // Brings the frame to its bare front face. The first call picks the third entry of the
    // thickness list, the second sets the length to 0. With folding and fold line off too, nothing
    // is added to the image size, and tests can switch on one addition at a time.
    void plainFrame() {
        setting_->setCurrentFrameThickness(setting_->getFrameThickness()->getFrameThicknesses()[2]);
        setting_->setCurrentFrameThickness(0);
        setting_->setIsUsingFoldingAmount(false);
        setting_->setHasFoldLine(false);
    }
};

TEST_F(GWFrameSettingModel, TheImageSizeFrameSizeFitsOnlyUnsplitImagesWithinTheRange) {
    EXPECT_EQ(setting_->getCurrentImageSplitCount(), 1);
    EXPECT_TRUE(setting_->canApplyCurrentImageSizeToFrameSize(nullptr));
    // A size of 0 x 0 is treated like null, as no size to object to, and is accepted while the
    // image is unsplit.
    const Size zero(0, 0);
    EXPECT_TRUE(setting_->canApplyCurrentImageSizeToFrameSize(&zero));
    // One below the lower limit of 10000; the height of the next size, exactly 10000, is accepted.
    const Size narrow(9999, 20000);
    EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(&narrow));

    // 127000 is the upper limit for the image together with all that surrounds it, so it fits with
    // nothing added. Fold line, folding and a thickness of 100 are each tried alone below, and
    // each one is enough to refuse it.
    const Size widest(127000, 10000);
    EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(&widest)); // thin frame, folding
    plainFrame();
    EXPECT_TRUE(setting_->canApplyCurrentImageSizeToFrameSize(&widest));
    setting_->setHasFoldLine(true);
    EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(&widest));
    plainFrame();
    setting_->setIsUsingFoldingAmount(true);
    EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(&widest));
    EXPECT_EQ(setting_->getActualFoldingAmountLength_100mm(), 494);
    setting_->setIsUsingFoldingAmount(false);
    // Switching folding off makes the actual length 0 but keeps the stored 494, so switching it on
    // again restores the earlier amount.
    EXPECT_EQ(setting_->getActualFoldingAmountLength_100mm(), 0);
    EXPECT_EQ(setting_->getFoldingAmountLength_100mm(), 494);
    setting_->setCurrentFrameThickness(100);
    EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(&widest));

    setting_->setCurrentImageSplit(splitOf(2, 1));
    // The cast is needed because a braced list must have one element type, and a bare nullptr
    // beside the pointers would not compile. Once the image is split even null and 0 x 0 are
    // refused.
    for (const Size* size : {static_cast<const Size*>(nullptr), &zero, &widest}) {
        EXPECT_FALSE(setting_->canApplyCurrentImageSizeToFrameSize(size));
    }
    // With force, an image-size current size gives way to the default.
    setting_->setCurrentImageSplit(splitOf(1, 1));
    // The image-size entry is chosen while the image is whole and the split comes afterwards; that
    // order produces a current size that has become unusable.
    setting_->setCurrentFrameSize(setting_->getFrameSize()->getPresetFrameSizes().front());
    setting_->setCurrentImageSplit(splitOf(2, 1));
    // The result reports the refusal even though force has already replaced the size, so a caller
    // must not read it as nothing changed.
    EXPECT_EQ(setting_->updateIsEnabledBasedOnImageSize(nullptr, true),
              MQTResult::ImageSizeFrameNotAllowed);
    EXPECT_EQ(setting_->currentFrameSize()->getId(), "PRESET_8x10");
}

TEST_F(GWFrameSettingModel, DefaultsFavouritesAndTheActualFrameSize) {
    EXPECT_TRUE(setting_->hasFoldLine());
    EXPECT_EQ(setting_->getCurrentFrameSideEffectType(), GWFrameSideEffectType::MirrorImage);
    EXPECT_EQ(setting_->getCurrentFrameThickness_100mm(), 1905);
    setting_->updateFrameActualSize(GWFrameSizeCalculator(*setting_));
    // 8 x 10 in plus 2 (1905 + 494 + 1500).
    EXPECT_EQ(setting_->getFrameActualSize_100mm()->width(), 20320 + 2 * 3899);
    // Neighbouring frames are one thickness apart, without the folding of 494 or the fold line's
    // 1500.
    EXPECT_EQ(setting_->getFrameSpaceLength_100mm()->getValue(), 1905);

    // These values differ from the defaults, so after setDefault they can come back only from the
    // stored data.
    setting_->setCurrentImageSplit(splitOf(2, 2));
    setting_->setIsImageRotate90(true);
    setting_->setHasFoldLine(false);
    setting_->setFoldingAmount(800);
    // The presentation names the thicknesses; a nameless one is not restored.
    setting_->getFrameThickness()->getFrameThicknesses()[0]->setDisplayName("Thin");
    favorite::FavoriteInfoData data;
    EXPECT_EQ(setting_->serializeFavorite(data), MQTResult::Success);
    setting_->setDefault();
    EXPECT_TRUE(setting_->deserializeFavorite(data));
    EXPECT_EQ(setting_->getCurrentImageSplitCount(), 4);
    EXPECT_TRUE(setting_->isImageRotate90());
    EXPECT_FALSE(setting_->hasFoldLine());
    EXPECT_EQ(setting_->getFoldingAmountLength_100mm(), 800);

    // One part refused: false, the others applied all the same.
    data.galleryWrap.frameSetting.currentFrameSideEffect.type = 17;
    // Resetting first makes sure that the split and folding checked below are applied by this
    // restore and not left over from the last one.
    setting_->setDefault();
    EXPECT_FALSE(setting_->deserializeFavorite(data));
    EXPECT_EQ(setting_->getCurrentImageSplitCount(), 4);
    EXPECT_EQ(setting_->getFoldingAmountLength_100mm(), 800);
}

TEST_F(GWFrameSettingModel, RegistrationMarksAreMirroredWithThePrinterMarks) {
    PropertyLog log;
    setting_->addObserver(&log);
    // Two calls with the same value give two notifications: the setting announces each call, not
    // just each change.
    setting_->updateIsUsingRegistrationMarks(false);
    setting_->updateIsUsingRegistrationMarks(false);
    EXPECT_EQ(log.count(pid::GWFrameSetting_IsUsingRegistrationMarks), 2u);
    setting_->updateIsUsingRegistrationMarks(true);
    EXPECT_TRUE(printerMarks_->getIsUsingRegistrationMarks());

    // A change made elsewhere comes back as the setting's own.
    log.ids.clear();
    // The change is made on the printer marks and reaches the setting's observers once.
    printerMarks_->setIsUsingRegistrationMarks(false);
    EXPECT_FALSE(setting_->getIsUsingRegistrationMarks());
    EXPECT_EQ(log.count(pid::GWFrameSetting_IsUsingRegistrationMarks), 1u);
    const auto other = RegistrationMarks::create();
    printerMarks_->setRegistrationMarks(other);
    EXPECT_EQ(setting_->getRegistrationMarks(), other);
    EXPECT_EQ(log.count(pid::GWFrameSetting_RegistrationMarks), 1u);
    // The clone is an object of its own, so editing it leaves the shared marks alone.
    EXPECT_NE(setting_->cloneRegistrationMarks(), other);

    const auto mine = RegistrationMarks::create();
    setting_->updateRegistrationMarks(mine);
    EXPECT_EQ(printerMarks_->getRegistrationMarks(), mine);
    // The setting belongs to the fixture and outlives the local log, so the log must be taken out
    // before it goes out of scope.
    setting_->removeObserver(&log);

    // With no printer marks to mirror, the setting answers false and null instead of keeping the
    // last values.
    setting_->setPrinterMarks(nullptr);
    EXPECT_FALSE(setting_->getIsUsingRegistrationMarks());
    EXPECT_EQ(setting_->getRegistrationMarks(), nullptr);
}

} // namespace
} // namespace qmk::model
