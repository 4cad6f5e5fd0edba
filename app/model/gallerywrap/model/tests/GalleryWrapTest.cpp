// The gallery wrap over real frame settings and frame sets: starting and
// stopping the mode, assigning images, refusing changes while a favourite is
// applied, following the print setting on roll paper and restoring
// favourites.
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/CenterAlignment.h"

#include "UserDataTree.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

class SettableCategory : public ILayoutCategoryAccessor {
public:
    // Starts inside gallery wrap; a test assigns another category to see how the wrap behaves
    // outside it.
    TypeID category = kCategoryGalleryWrap;
    TypeID getCurrentLayoutCategoryTypeID() const override { return category; }
};

// Makes a new record on every call, even for a number used before. The frame test needs two
// records that share one id.
std::shared_ptr<GWImageInfo> photo(int32_t number) {
    auto info = std::make_shared<GWImageInfo>();
    info->initialize(ImageID(number, 0), "photo", 0, ImageSize{6000, 4000});
    return info;
}

class GalleryWrapModel : public testing::UserDataTree {
protected:
    // Both lists have to be loaded before initializeAtStartup, since the models take them there,
    // and setDefault comes last because it picks from those lists.
    void SetUp() override {
        testing::UserDataTree::SetUp();
        ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
        ASSERT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        printerMarks_->setRegistrationMarks(RegistrationMarks::create());
        wrap_->initializeAtStartup(category_, printSetting_, printerMarks_, layoutSetting_);
        wrap_->getFrameSetting()->setDefault();
    }
    // The lists are static and would otherwise carry over into the next test.
    void TearDown() override {
        GWImageSplit::resetPresetImageSplitsForTesting();
        GWFrameSize::resetPresetFrameSizesForTesting();
        testing::UserDataTree::TearDown();
    }
    // Reports a missing split as a failure and returns null, as gtest's ASSERT macros cannot be
    // used in a function with a result.
    std::shared_ptr<GWImageSplitInfo> splitOf(int32_t rows, int32_t columns) {
        for (const auto& split : wrap_->getFrameSetting()->getImageSplit()->getImageSplits()) {
            if (split->getNumOfRows() == rows && split->getNumOfColumns() == columns) {
                return split;
            }
        }
        ADD_FAILURE() << rows << "x" << columns;
        return nullptr;
    }
    // Starts the mode with a 1 x 3 split and the image assigned.
    std::shared_ptr<GWImageInfo> startWithThreeFrames() {
        EXPECT_EQ(wrap_->start(), MQTResult::Success);
        EXPECT_EQ(wrap_->changeCurrentImageSplit(splitOf(1, 3), true), MQTResult::Success);
        auto image = photo(1);
        // The image is split into as many parts as the 1 x 3 split has frames, so each frame
        // receives one part.
        image->changeSplitCount(3, false);
        // 30000 x 20000 keeps the 3 : 2 shape of the 6000 x 4000 photo.
        wrap_->assignImageToFrameSet(Size(30000, 20000), image);
        return image;
    }

    SettableCategory category_;
    fakes::FakePrintSetting printSetting_;
    std::shared_ptr<PrinterMarks> printerMarks_ = PrinterMarks::create();
    std::shared_ptr<LayoutSetting> layoutSetting_ = LayoutSetting::create();
    // Declared last and so destroyed first, while the category and the print setting it was given
    // at startup still exist.
    std::shared_ptr<GalleryWrap> wrap_ = GalleryWrap::create();
};

TEST_F(GalleryWrapModel, StartingWithoutAnImageBuildsFramesFromTheSettingAlone) {
    // Chosen before start, so that the check further down shows that starting keeps the preview
    // type.
    wrap_->changeCurrentPreviewType(kGWPrintPreview);
    EXPECT_EQ(wrap_->start(), MQTResult::Success);
    auto frameSet = wrap_->getFrameSet();
    ASSERT_TRUE(frameSet);
    EXPECT_EQ(wrap_->getFrameSetAccessor(), frameSet.get());
    ASSERT_TRUE(frameSet->getCurrentFrame());
    // Frames are addressed by number, which is looked up from the index rather than assumed to
    // equal it.
    EXPECT_EQ(frameSet->getCurrentFrameNo(), frameSet->getFrameNoAtIndex(0));
    EXPECT_EQ(wrap_->currentPageIndex(), 0u);
    // Without an image the size is zero and the turn is 0, so callers get plain values instead of
    // an error.
    EXPECT_EQ(wrap_->currentImageSize_100mm(), Size(0, 0));
    EXPECT_EQ(wrap_->currentImageRotate(), 0);
    EXPECT_TRUE(wrap_->isWholePreview());
    // Frames but no image: nothing to print.
    EXPECT_EQ(wrap_->totalPageCount(), 1u);
    EXPECT_FALSE(wrap_->isPrintable());
    EXPECT_FALSE(wrap_->getFrameRectsOnUnionFrames().empty());
}

TEST_F(GalleryWrapModel, AfterStoppingNothingIsPrintableAndThereIsNoCurrentPage) {
    startWithThreeFrames();
    // Page numbers start at 1, while currentPageIndex and isValidPage count from 0.
    EXPECT_EQ(wrap_->printablePageNumbers(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(wrap_->isPrintable());
    ASSERT_EQ(wrap_->getImageIDs().size(), 1u);

    wrap_->stop();
    EXPECT_EQ(wrap_->printablePageCount(), 0u);
    // The "no page" answer is -1 converted to unsigned, the largest 32-bit value. It has to be
    // tested for before being used as an index.
    EXPECT_EQ(wrap_->currentPageIndex(), static_cast<uint32_t>(-1));
    EXPECT_FALSE(wrap_->isValidPage(0));
    EXPECT_TRUE(wrap_->printablePageNumbers().empty());
    // The frame set is gone after stopping, so both interfaces to it are null, and the image ids
    // go with it.
    EXPECT_FALSE(wrap_->getFrameSetAccessor());
    EXPECT_FALSE(wrap_->getFrameSetModifier());
    EXPECT_FALSE(wrap_->getCurrentImageID());
    EXPECT_TRUE(wrap_->getImageIDs().empty());
    EXPECT_FALSE(wrap_->firstImageIDOfAllPages());
}

TEST_F(GalleryWrapModel, TheSameImageInfoKeepsTheFrameAndAnotherStartsAtTheFirst) {
    auto image = startWithThreeFrames();
    auto frameSet = wrap_->getFrameSet();
    // The third and last frame, to be clearly different from the first one that a new image
    // selects.
    const int32_t last = frameSet->getFrameNoAtIndex(2);
    wrap_->changeCurrentFrame(last);

    wrap_->assignImageToFrameSet(Size(30000, 20000), image);
    // Assigning the same record again refreshes the frames without moving the user's selection.
    EXPECT_EQ(frameSet->getCurrentFrameNo(), last);
    const auto firstID = wrap_->getCurrentImageID();

    auto other = photo(1); // the same id in another record
    other->changeSplitCount(3, false);
    wrap_->assignImageToFrameSet(Size(30000, 20000), other);
    // The record decides here, not the id: both photos have id 1, yet the new object sends the
    // selection back to the first frame.
    EXPECT_EQ(frameSet->getCurrentFrameNo(), frameSet->getFrameNoAtIndex(0));
    // The stored id object is reused, the list does not grow.
    EXPECT_EQ(wrap_->getCurrentImageID(), firstID);
    EXPECT_EQ(wrap_->getImageIDs().size(), 1u);

    wrap_->assignImageToFrameSet(Size(30000, 20000), photo(2));
    // The id of the earlier photo stays in the list; a new id is added to it and becomes the
    // current one.
    EXPECT_EQ(wrap_->getImageIDs().size(), 2u);
    EXPECT_EQ(*wrap_->getCurrentImageID(), ImageID(2, 0));

    // A null image clears the current id, so nothing prints although the frames are still there.
    wrap_->assignImageToFrameSet(Size(0, 0), nullptr);
    EXPECT_FALSE(wrap_->getCurrentImageID());
    EXPECT_FALSE(wrap_->isPrintable());
}

TEST_F(GalleryWrapModel, EveryChangeWhileAFavouriteIsAppliedAnswersOne) {
    startWithThreeFrames();
    auto setting = wrap_->getFrameSetting();
    // Snapshots taken before the favourite begins. A call could answer Nothing and still have
    // changed something, so the state is compared as well as the answers.
    const auto split = setting->getImageSplit()->getCurrentImageSplit();
    const auto size = setting->currentFrameSize();
    const auto thickness = setting->getFrameThickness()->getCurrentFrameThickness();
    const auto effect = setting->getFrameSideEffect()->getCurrentFrameSideEffect();
    const bool foldLine = setting->hasFoldLine();
    const int32_t folding = setting->getFoldingAmountLength_100mm();
    const auto frames = wrap_->getFrameSet()->getFrameInfos();

    // From here until postDeserializeFavorite the wrap refuses changes. The two calls belong
    // together: leaving out the second would keep every later change blocked.
    wrap_->preDeserializeFavorite();
    const auto& sizes = setting->getFrameSize()->getPresetFrameSizes();
    const auto& thicknesses = setting->getFrameThickness()->getFrameThicknesses();
    const auto& effects = setting->getFrameSideEffect()->getFrameSideEffects();
    // The braces run the calls from top to bottom and keep each answer. Most arguments differ from
    // the current state, so a change that slipped through would show in the comparisons below.
    const MQTResult results[] = {
        wrap_->changeCurrentImageSplit(splitOf(1, 1), true),
        wrap_->changeCurrentFrameSize(sizes.back()),
        wrap_->changeCurrentFrameSizeToDefaultFrameSize(),
        wrap_->updateCustomFrameSizes({}),
        wrap_->changeIsImageRotate90(true),
        wrap_->changeCurrentFrameThickness(thicknesses.back()),
        wrap_->changeCurrentFrameThickness(1000),
        wrap_->changeIsUsingFoldingAmount(false),
        wrap_->changeFoldingAmount(100),
        wrap_->changeCurrentFrameSideEffect(effects.back()),
        wrap_->changeHasFoldLine(!foldLine),
        wrap_->setDefaultFrameSettings(),
    };
    for (size_t i = 0; i < std::size(results); ++i) {
        // The number in the message is the position in the list above, counted from 0, which tells
        // the refused calls apart.
        EXPECT_EQ(results[i], MQTResult::Nothing) << "change " << i;
    }
    EXPECT_EQ(setting->getImageSplit()->getCurrentImageSplit(), split);
    EXPECT_EQ(setting->currentFrameSize(), size);
    EXPECT_EQ(setting->getFrameThickness()->getCurrentFrameThickness(), thickness);
    EXPECT_EQ(setting->getFrameSideEffect()->getCurrentFrameSideEffect(), effect);
    EXPECT_EQ(setting->hasFoldLine(), foldLine);
    EXPECT_FALSE(setting->isImageRotate90());
    EXPECT_EQ(setting->getFoldingAmountLength_100mm(), folding);
    // The frames are compared too, as a rebuild would be unwanted even with all settings
    // unchanged.
    EXPECT_EQ(wrap_->getFrameSet()->getFrameInfos(), frames);

    wrap_->postDeserializeFavorite();
    // The same call that was refused above now goes through, so the block has really ended.
    EXPECT_EQ(wrap_->changeHasFoldLine(!foldLine), MQTResult::Success);
    EXPECT_EQ(setting->hasFoldLine(), !foldLine);
}

TEST_F(GalleryWrapModel, ACustomThicknessValueChangesOnlyACustomThickness) {
    startWithThreeFrames();
    auto setting = wrap_->getFrameSetting();
    const int32_t before = setting->getCurrentFrameThickness_100mm();
    // The thickness selected at the start is not custom, so the value is ignored. The answer is
    // still Success, which means that a caller cannot tell from it whether the value was used.
    EXPECT_EQ(wrap_->changeCurrentFrameThickness(1000), MQTResult::Success);
    EXPECT_EQ(setting->getCurrentFrameThickness_100mm(), before);
    for (const auto& thickness : setting->getFrameThickness()->getFrameThicknesses()) {
        if (thickness->getIsCustom()) {
            // Selecting the custom entry comes first; only then does the same call with 1000 take
            // effect.
            EXPECT_EQ(wrap_->changeCurrentFrameThickness(thickness), MQTResult::Success);
        }
    }
    EXPECT_EQ(wrap_->changeCurrentFrameThickness(1000), MQTResult::Success);
    EXPECT_EQ(setting->getCurrentFrameThickness_100mm(), 1000);
}

TEST_F(GalleryWrapModel, NewCustomSizesThatKeepTheCurrentSizeRebuildNothing) {
    startWithThreeFrames();
    const auto current = wrap_->getFrameSetting()->currentFrameSize();
    const auto frames = wrap_->getFrameSet()->getFrameInfos();
    // The current size is a preset, so an empty custom list takes nothing away from it and the
    // frames can stay as they are.
    EXPECT_EQ(wrap_->updateCustomFrameSizes({}), MQTResult::Success);
    EXPECT_EQ(wrap_->getFrameSetting()->currentFrameSize(), current);
    EXPECT_EQ(wrap_->getFrameSet()->getFrameInfos(), frames);
    EXPECT_TRUE(wrap_->cloneAllCustomFrameSizes().empty());
    // Only the prefix is checked; the rest of the id is left open.
    EXPECT_EQ(wrap_->generateCustomFrameSizeId().rfind("MQT_", 0), 0u);
}

TEST_F(GalleryWrapModel, OnRollPaperTurningThePaperSwapsTheCentringAxis) {
    // Alignments 2 and 3 are the pair that trade places when the paper turns.
    layoutSetting_->setCurrentCenterAlignmentById(2);
    wrap_->setCurrentPreviewTypeID(1);
    wrap_->changePreviewType(kGWPrintPreview);
    // Reads the alignment afresh on each call, so every check sees the state after the last
    // update.
    auto centring = [&] { return layoutSetting_->getCurrentCenterAlignment()->getId(); };

    printSetting_.rotate90 = true;
    // The new turn in the print setting has no effect until this call compares it with the turn
    // the wrap knows.
    wrap_->updateGalleryWrapByPrintSettingChanged();
    EXPECT_TRUE(wrap_->getIsRotate90Angle());
    EXPECT_EQ(centring(), 3);
    printSetting_.rotate90 = false;
    wrap_->updateGalleryWrapByPrintSettingChanged();
    EXPECT_EQ(centring(), 2);
    // An unchanged turn swaps nothing.
    wrap_->updateGalleryWrapByPrintSettingChanged();
    // The swap depends on a change of the turn, not on its value. Were it applied on every update,
    // this call would move the alignment from 2 to 3.
    EXPECT_EQ(centring(), 2);

    // Outside the gallery-wrap category nothing changes.
    category_.category = kCategoryStandard;
    printSetting_.rotate90 = true;
    // The paper is turned now, but the update is ignored in this category, so the alignment
    // remains 2.
    wrap_->updateGalleryWrapByPrintSettingChanged();
    EXPECT_EQ(centring(), 2);

    // Switching to the roll-paper preview on turned paper swaps as well.
    category_.category = kCategoryGalleryWrap;
    wrap_->setCurrentPreviewTypeID(0);
    // The print setting still says turned from the step before, and the preview switch swaps the
    // alignment without a further print-setting update.
    EXPECT_EQ(centring(), 3);
}

TEST_F(GalleryWrapModel, ThePrintSettingGivesThePaperAndTheBorderlessChoice) {
    printSetting_.canBorderless = true;
    // Pulls the paper, the printable area and the borderless ability from the print setting in one
    // go.
    wrap_->updateOnModelRelationAfterFavoriteChanged();
    EXPECT_TRUE(wrap_->getCanBorderlessLayout());
    EXPECT_EQ(wrap_->pageRect_100mm(), printSetting_.paper);
    // 210 x 297 mm in hundredths of a millimetre, the A4 size.
    EXPECT_EQ(wrap_->getPaperSize_100mm(), Size(21000, 29700));
    EXPECT_EQ(wrap_->getPrintableRect_100mm(), printSetting_.printable);
    category_.category = kCategoryArrange;
    wrap_->updateGalleryWrapByLayoutCategoryChanged();
    // The print setting still allows borderless printing; leaving the category alone turns the
    // answer to false.
    EXPECT_FALSE(wrap_->getCanBorderlessLayout());
}

TEST_F(GalleryWrapModel, AFavouriteOutsideTheCategoryLeavesTheDefaultStateAndAnswersZero) {
    startWithThreeFrames();
    favorite::FavoriteInfoData saved;
    EXPECT_EQ(wrap_->serializeFavorite(saved, nullptr), MQTResult::Success);
    // Moves the fold line off its default, so that its return to true below proves a reset.
    wrap_->changeHasFoldLine(false);

    category_.category = kCategoryStandard;
    // Success does not mean that the favourite was applied: outside the category its three-part
    // split is not restored, and the setting ends on its default of one part.
    EXPECT_EQ(wrap_->deserializeFavorite(saved, nullptr), MQTResult::Success);
    // The running frame set and the current image are dropped as well, so callers must not keep
    // using them.
    EXPECT_FALSE(wrap_->getFrameSet());
    EXPECT_FALSE(wrap_->getCurrentImageID());
    EXPECT_TRUE(wrap_->getFrameSetting()->hasFoldLine());
    EXPECT_EQ(wrap_->getFrameSetting()->getCurrentImageSplitCount(), 1);
}

TEST_F(GalleryWrapModel, AFavouriteInTheCategoryRebuildsItsFrames) {
    startWithThreeFrames();
    // The presentation names the thicknesses; a nameless one is not saved.
    wrap_->getFrameSetting()->getFrameThickness()->getCurrentFrameThickness()->setDisplayName(
        "Thin");
    favorite::FavoriteInfoData saved;
    ASSERT_EQ(wrap_->serializeFavorite(saved, nullptr), MQTResult::Success);
    // Goes down to one frame, so the three pages after the restore can only come from the
    // favourite.
    wrap_->changeCurrentImageSplit(splitOf(1, 1), true);
    ASSERT_EQ(wrap_->totalPageCount(), 1u);

    wrap_->changeCurrentPreviewType(kGWPrintPreview);
    EXPECT_EQ(wrap_->deserializeFavorite(saved, nullptr), MQTResult::Success);
    EXPECT_EQ(wrap_->totalPageCount(), 3u);
    // The preview type chosen just before survives the restore.
    EXPECT_TRUE(wrap_->isWholePreview());

    // A record that was never filled is refused. The frames of the previous favourite are not
    // kept, so after this answer there is no frame set at all.
    favorite::FavoriteInfoData invalid;
    EXPECT_EQ(wrap_->deserializeFavorite(invalid, nullptr), MQTResult::FavoriteNotApplied);
    EXPECT_FALSE(wrap_->getFrameSet());
}

TEST_F(GalleryWrapModel, TheValidatorsAnswerBecomesTheEffectiveFrameFlag) {
    startWithThreeFrames();
    // The wrap plays both roles: the validator asks it about its pages, and it then stores the
    // verdict in its frame set.
    wrap_->updateIsExistEffectivePage(PrintValidator(*wrap_));
    EXPECT_TRUE(wrap_->getFrameSet()->isExistEffectiveFrame());
    wrap_->assignImageToFrameSet(Size(0, 0), nullptr);
    // The flag is stored, not worked out on reading, so the update has to be repeated after the
    // image is removed.
    wrap_->updateIsExistEffectivePage(PrintValidator(*wrap_));
    EXPECT_FALSE(wrap_->getFrameSet()->isExistEffectiveFrame());
}

} // namespace
} // namespace qmk::model
