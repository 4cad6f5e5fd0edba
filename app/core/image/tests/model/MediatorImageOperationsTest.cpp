// The main mediator's page, slot and image operations over a real main
// model: the images' use counts follow deleted slots and pages, the undo
// history is emptied, and whether image files may be opened.
#include "PreviewServicesFixture.h"

#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/imagemodel/ThumbnailData.h"

#include "dp/print/PrinterManager.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// Images reach the slots through real drops, so their use counts start from what the add service
// booked and not from values set by hand.
class MediatorImageOperationsTest : public PreviewServicesTest {
protected:
    // Every slot of the current page given one of the images, in order.
    void fillSlots(const std::vector<ImageID>& ids) {
        const auto slots = layout().getCurrentImageSlots();
        // Guards slots[n] below. A failed ASSERT leaves just this helper, so the calling test
        // would still go on.
        ASSERT_GE(slots.size(), ids.size());
        auto add = services().imageSlotAddService();
        for (size_t n = 0; n < ids.size(); ++n) {
            // The drop finds its slot by position, which is why each slot's centre is used.
            const Point centre = slots[n]->getRect_100mm()->centerPoint();
            ASSERT_EQ(add->assignThumbnailDropImage(*ThumbnailDataInt::create(ids[n], centre)),
                      MQTResult::Success);
        }
    }
};

TEST_F(MediatorImageOperationsTest, DeletingTheSelectedSlotsReleasesEachUseAndDeletesOnce) {
    start(kCategoryArrange);
    ASSERT_TRUE(services().imageSlotAddService()->addEmptyImageSlot(Point(5000, 5000)));
    // The arrange page starts with two slots and the added one makes three, one more than the
    // images to place.
    ASSERT_EQ(slotCount(), 3u);
    const auto ids = importJpegs(2);
    fillSlots(ids);
    mediator().operateModel([&] {
        // Multiple selection is switched on first, so that selecting all marks several slots at
        // once.
        layout().setIsMultiImageSlotSelectMode(true);
        layout().selectAllImageSlotInCurrentPage();
        return MQTResult::Success;
    });
    ASSERT_TRUE(layout().isSelectMultiCurrentImageSlot());

    mediator().deleteCurrentImageSlot();
    EXPECT_EQ(uses(ids[0]), 0);
    EXPECT_EQ(uses(ids[1]), 0);
    EXPECT_EQ(slotCount(), 0u) << "the empty third slot goes with the others";
}

TEST_F(MediatorImageOperationsTest, DeletingAPageReleasesTheUsesOfItsImagesAndEmptiesTheHistory) {
    start(kCategoryArrange);
    ASSERT_TRUE(services().imageSlotAddService()->addEmptyImageSlot(Point(5000, 5000)));
    const auto ids = importJpegs(3);
    fillSlots(ids);
    mediator().pageAdd();
    EXPECT_EQ(layout().getTotalPageCount(), 2u);
    mediator().operateModel([&] {
        // pageDelete() has to act on the page holding the images, so the test goes back from the
        // page just added.
        layout().changePage(false, [] {});
        return MQTResult::Success;
    });
    // Taken after the page changes, so the single entry is known to be there when the deletion
    // empties the history.
    keepSnapshot();
    ASSERT_EQ(history().size(), 1u);

    mediator().pageDelete();
    EXPECT_EQ(layout().getTotalPageCount(), 1u);
    for (const auto& id : ids) {
        EXPECT_EQ(uses(id), 0);
    }
    EXPECT_EQ(history().size(), 0u);
}

TEST_F(MediatorImageOperationsTest, ImageFilesMayBeOpenedOnlyWithAPrinterAndRoomInTheImageRoot) {
    start();
    EXPECT_TRUE(mediator().canOpenImageFile());
    // 99 images leave room for one more; the next import makes 100 and turns the answer to false.
    importJpegs(99);
    EXPECT_TRUE(mediator().canOpenImageFile()) << "room for the hundredth";
    importJpegs(1);
    EXPECT_FALSE(mediator().canOpenImageFile()) << "the image root is full";
}

TEST_F(MediatorImageOperationsTest, ImageFilesMayNotBeOpenedWithoutARegisteredPrinter) {
    auto& store = dp::print::PrinterManager::instance();
    // The printer store is a process-wide instance, so printers may already be registered. Index 0
    // is removed until none is left, and this happens before the model starts.
    while (store.numOfPrinters() > 0) {
        store.removePrinter(0);
    }
    start();
    EXPECT_FALSE(mediator().canOpenImageFile());
}

TEST_F(MediatorImageOperationsTest, BrokenImagesLoseEveryUseWhenTheCountsAreReset) {
    start(kCategoryArrange);
    const auto ids = importJpegs(2);
    fillSlots(ids);
    // Marking the image invalid comes first; the reset then takes its use away and leaves the
    // valid image's count at 1.
    imageRoot().setInvalidOfImageID(ids[1]);
    mediator().resetThumbnailImageCountsIfNeeds();
    EXPECT_EQ(uses(ids[0]), 1);
    EXPECT_EQ(uses(ids[1]), 0);
    // The second slot itself stays on the page and merely shows no image.
    EXPECT_EQ(shownImages()[1], ImageID());
}

} // namespace
} // namespace qmk::model::testing
