// Copy and paste, the start-up slot update and imports of unreadable files
// over a real main model.
#include "PreviewServicesFixture.h"

#include "qmk/common/PointDouble.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/ImageSlotUpdateService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

class SlotServicesTest : public PreviewServicesTest {
protected:
    // Aims at the centre of the slot with that index. The drop itself knows just the point, so a
    // slot lying on top there would take the image instead.
    void dropInto(size_t slot, const ImageID& id) {
        const Point centre =
            layout().getCurrentImageSlots().at(slot)->getRect_100mm()->centerPoint();
        ASSERT_EQ(services().imageSlotAddService()->assignThumbnailDropImage(
                      *ThumbnailDataInt::create(id, centre)),
                  MQTResult::Success);
    }
    // An image imported with that many uses already counted.
    ImageID imageWithUses(unsigned count) {
        std::vector<ImageID> ids;
        mediator().operateModel([&] {
            return imageRoot().importFiles(ImportFileData({jpeg("used.jpg")}, nullptr), count, &ids,
                                           nullptr);
        });
        EXPECT_EQ(ids.size(), 1u);
        // Calling front on an empty vector is undefined, so a failed import gives a default id
        // after the recorded failure.
        return ids.empty() ? ImageID() : ids.front();
    }
    void selectAll() {
        // Multi-selection is switched on before all slots are selected, within the same operation.
        mediator().operateModel([&] {
            layout().setIsMultiImageSlotSelectMode(true);
            layout().selectAllImageSlotInCurrentPage();
            return MQTResult::Success;
        });
    }
};

TEST_F(SlotServicesTest, APastedSlotGivesItsImageANewUse) {
    start(kCategoryArrange);
    auto copy = services().layoutSlotCopyService();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pasteCurrentImageSlot(Point(5000, 5000)), MQTResult::Nothing)
        << "nothing copied: the layout takes no paste";
    const auto photo = importJpegs(1).front();
    dropInto(0, photo);
    copy->copyCurrentImageSlot();
    // Counted right before the paste, so the difference of one comes from the paste alone.
    const size_t before = slotCount();
    EXPECT_EQ(copy->pasteCurrentImageSlot(Point(5000, 5000)), MQTResult::Success);
    EXPECT_EQ(slotCount(), before + 1);
    // One use from the drop and one from the paste.
    EXPECT_EQ(uses(photo), 2);
}

// The layout's own check sees the image at its limit, so the paste is
// refused before any use is counted.
TEST_F(SlotServicesTest, APasteOfAnImageThatCannotBeUsedOnceMoreIsRefusedWhole) {
    start(kCategoryArrange);
    const auto first = importJpegs(1).front();
    // 99 uses from the import and one from the drop into slot 1 make the 100 asserted below, which
    // is the limit. The first image has a single use and would not block a paste by itself.
    const ImageID second = imageWithUses(99);
    dropInto(0, first);
    dropInto(1, second);
    ASSERT_EQ(uses(second), 100);
    selectAll();
    auto copy = services().layoutSlotCopyService();
    copy->copyCurrentImageSlot();
    const size_t before = slotCount();
    EXPECT_EQ(copy->pasteCurrentImageSlot(Point(5000, 5000)), MQTResult::Nothing);
    EXPECT_EQ(slotCount(), before) << "no slot pasted";
    // The first image was in the copy too and had room for another use. Its count staying at 1,
    // not 2, shows that the paste is refused as a whole and not slot by slot.
    EXPECT_EQ(uses(first), 1);
    EXPECT_EQ(uses(second), 100);
}

TEST_F(SlotServicesTest, TheStartUpSlotUpdateLeavesGalleryWrapAndBorderlessLayoutsAlone) {
    struct Case {
        const char* name;
        TypeID category;
        bool borderless;
        bool updated;
    };
    // The second row differs from the first in the borderless flag alone, and the third in the
    // category alone, so each refusal has one cause.
    for (const Case& c : {Case{"standard", kCategoryStandard, false, true},
                          Case{"borderless", kCategoryStandard, true, false},
                          Case{"gallery wrap", kCategoryGalleryWrap, false, false}}) {
        SCOPED_TRACE(c.name);
        start(c.category);
        const auto photo = importJpegs(1).front();
        if (c.borderless) {
            mediator().operateModel([&] {
                layout().setIsBorderlessLayout(true);
                return MQTResult::Success;
            });
            const auto setting = layout().layoutSetting();
            // Both flags are needed: the layout has to be able to go borderless and also have it
            // switched on, or the row would repeat the standard one.
            ASSERT_TRUE(setting->getCanBorderlessLayout() && setting->getIsBorderlessLayout());
        }
        auto update = services().imageSlotUpdateService();
        EXPECT_EQ(update->updateAllImageSlotWithSlotSizeSettingsAtStartup(false, 0), c.updated);
        // The 0 in the skipped rows also shows that importing counts no use by itself, so the 1 in
        // the standard row comes from the update.
        EXPECT_EQ(uses(photo), c.updated ? 1 : 0) << "the images get their first uses";
        model_->cancelImageTaskAll();
    }
}

TEST_F(SlotServicesTest, UnreadableFilesImportedBesideJpegsLeaveNoSlotAndNoUse) {
    start(kCategoryArrange);
    const auto& plain = files_.plainJpeg();
    // The first third of a real JPEG: it begins like a valid file, but its data ends early.
    const std::string truncated =
        files_.writeFile("cut.jpg", Bytes(plain.begin(), plain.begin() + plain.size() / 3));
    // Plain text under a .jpg name, so the name alone does not give it away.
    const std::string text =
        files_.writeFile("notes.jpg", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'g'});
    // The unreadable files stand between the readable ones, so b.jpg shows that a bad file does
    // not end the import.
    const std::vector<std::string> paths{jpeg("a.jpg"), truncated, text, jpeg("b.jpg")};
    const size_t slotsBefore = slotCount();

    const auto at = std::make_shared<PointDouble>(50.0, 50.0);
    // The import as a whole still reports Success, although two of its four files cannot be read.
    EXPECT_EQ(services().imageSlotAddService()->importImageFiles(ImportFileData(paths, at),
                                                                 Point(5000, 5000)),
              MQTResult::Success);
    std::vector<std::string> names;
    for (const auto& image : imageRoot().mainImages()) {
        std::string name;
        imageRoot().imageName(*image->getId(), &name);
        names.push_back(name);
        // Compares two booleans: the use count must be 1 for a.jpg and b.jpg and something else
        // for other names. An entry for cut.jpg or notes.jpg may therefore be listed, as long as
        // it is not counted as used once.
        EXPECT_EQ(image->getCount() == 1, name == "a.jpg" || name == "b.jpg") << name;
    }
    EXPECT_EQ(slotCount(), slotsBefore + 2) << "one slot for each readable JPEG";
    for (const auto& shown : shownImages()) {
        std::string name;
        // Ids that are not valid, or for which the image root has no name, are skipped; the rest
        // must belong to a readable file.
        if (shown.isValid() && imageRoot().imageName(shown, &name)) {
            EXPECT_TRUE(name == "a.jpg" || name == "b.jpg") << name;
        }
    }
}

TEST_F(SlotServicesTest, TheHundredAndFirstImageIsRefused) {
    start(kCategoryArrange);
    // Fills the image root up to its limit, so a single further file is enough for TooManyImages,
    // and the size must still be 100 afterwards.
    importJpegs(100);
    const auto at = std::make_shared<PointDouble>(50.0, 50.0);
    EXPECT_EQ(services().imageSlotAddService()->importImageFiles(
                  ImportFileData({jpeg("extra.jpg")}, at), Point(5000, 5000)),
              MQTResult::TooManyImages);
    EXPECT_EQ(imageRoot().getImageIDs().size(), 100u);
}

TEST_F(SlotServicesTest, ATrimTheImageRootTakesRebuildsThePreviewAndMakesTheFavouriteCustom) {
    start();
    const auto photo = importJpegs(1).front();
    dropInto(0, photo);
    const int item = imageRoot().getImageItemIDs(photo).front();
    const auto favorite = model_->getFavorite();
    // The drop made the working state custom; back to the printer's defaults.
    mediator().operateModel([&] {
        favorite->changeCurrentToPrinterDefault(true);
        return MQTResult::Success;
    });
    // Needed as a baseline: without it, the custom type found at the end could be left over from
    // the drop.
    ASSERT_TRUE(favorite->isCurrentFavoritePrinterDefault());
    auto images = services().imageRootImageUpdateService();
    ASSERT_NE(images, nullptr);

    // Adding 100 gives an item id that the image does not have, so the trim must be refused, and
    // the favourite is read next to show that the refusal had no side effect.
    EXPECT_FALSE(images->changeTrimRect(photo, item + 100, Rect(0, 0, 10, 10))) << "no such item";
    EXPECT_TRUE(favorite->isCurrentFavoritePrinterDefault()) << "a refused trim changes nothing";

    EXPECT_TRUE(images->changeTrimRect(photo, item, Rect(0, 0, 10, 10)));
    // The trim is read back from the image root, so the test does not rest on the service's return
    // value alone.
    Rect trim;
    ASSERT_TRUE(imageRoot().imageTrimRect(photo, item, &trim));
    EXPECT_EQ(trim, Rect(0, 0, 10, 10));
    EXPECT_EQ(favorite->getCurrentFavorite()->getTypeId(), FavoriteTypeCustom);
}

TEST_F(SlotServicesTest, TheOwnSizeCommandLeavesAnEmptyCurrentSlotAlone) {
    start(kCategoryArrange);
    const Rect before = layout().currentImageSlotRect_100mm();
    auto resize = services().imageSlotResizeService();
    ASSERT_NE(resize, nullptr);
    // The current slot holds no image, so there is no aspect to take and its rectangle must stay
    // as it was.
    resize->resizeCurrentImageSlot(service::kResizeToImageAspect, CornerTopLeft);
    EXPECT_EQ(layout().currentImageSlotRect_100mm(), before);

    // Drops into whichever slot is current, because the command works on that one. The same
    // command then has to change the rectangle, which shows that the image made the difference.
    dropInto(layout().currentLayoutImageSlotIndex(), importJpegs(1).front());
    resize->resizeCurrentImageSlot(service::kResizeToImageAspect, CornerTopLeft);
    const Rect fitted = layout().currentImageSlotRect_100mm();
    EXPECT_NE(fitted, before) << "a slot with an image takes the image's aspect";
}

TEST_F(SlotServicesTest, TheOwnSizeCommandResizesTheSelectedSlotsWithImagesOnly) {
    start(kCategoryArrange);
    const auto ids = importJpegs(2);
    dropInto(0, ids[0]);
    dropInto(1, ids[1]);
    // The empty slot comes last: lying on the printable area it may cover
    // the others, and a drop goes to the slot on top.
    ASSERT_TRUE(services().imageSlotAddService()->addEmptyImageSlot(Point(15000, 25000)));
    ASSERT_EQ(slotCount(), 3u);
    // Copies the rectangles by value, so the list taken before the resize keeps the old values
    // while the slots change. Its order is the slot order, which the indexes below rely on.
    const auto rects = [this] {
        std::vector<Rect> all;
        for (const auto& slot : layout().getCurrentImageSlots()) {
            all.push_back(*slot->getRect_100mm());
        }
        return all;
    };
    const auto before = rects();
    // All three slots are selected, including the empty one, so that one is left out for having no
    // image and not for being unselected.
    selectAll();
    services().imageSlotResizeService()->resizeCurrentImageSlot(service::kResizeToImageSize,
                                                                CornerTopLeft);
    const auto after = rects();
    ASSERT_EQ(after.size(), 3u);
    // The filled slots are compared by size alone, since a new position would prove nothing about
    // resizing. The empty slot is compared as a whole rectangle, so a mere move would fail as
    // well.
    EXPECT_NE(after[0].getSize(), before[0].getSize());
    EXPECT_NE(after[1].getSize(), before[1].getSize());
    EXPECT_EQ(after[2], before[2]) << "the empty slot keeps its size";
}

TEST_F(SlotServicesTest, SelectingASlotLeavesTheFavouritesNotificationSwitchAsTheCallerSetIt) {
    start(kCategoryArrange);
    const auto favorite = model_->getFavorite();
    auto update = services().layoutUpdateService();
    ASSERT_NE(update, nullptr);
    // Both states are needed: a selection that simply switched notifications on at its end would
    // pass with false and fail with true.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "already off" : "on");
        favorite->setIgnoreUpdateNotifications(off);
        update->setCurrentImageSlotInfoAtIndex(1);
        EXPECT_EQ(layout().currentLayoutImageSlotIndex(), 1u);
        EXPECT_EQ(favorite->isIgnoringUpdateNotifications(), off);
        // Goes back to slot 0, so that choosing slot 1 is a real change again in the next round.
        update->setCurrentImageSlotInfoAtIndex(0);
    }
    // The last round left notifications ignored, so they are switched on again before the layout
    // is asked to update for the favourite.
    favorite->setIgnoreUpdateNotifications(false);
    EXPECT_EQ(update->updateLayoutOnModelRelation(ModelTypeId::Favorite), MQTResult::Success);
}

} // namespace
} // namespace qmk::model::testing
