// Images into the slots of a real main model: drops, use counts, imports and
// empty slots, with the image root's use counts following the slots.
#include "PreviewServicesFixture.h"

#include "qmk/common/PointDouble.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImageBase.h"
#include "qmk/imagemodel/ThumbnailData.h"

#include <gtest/gtest.h>

#include <utility>

namespace qmk::model::testing {
namespace {

// The use counts the images announce, in order.
class CountRecorder : public Observer {
public:
    // Copies the id and count while the notification is running, so a later change to the image
    // cannot alter an earlier entry. The cast relies on Image_Count being announced by an
    // ImageBase; the recorder must not be attached to other sources of that id.
    void recievePropertyChanged(PropertyId id, Observable* source, Observer*) override {
        if (id == pid::Image_Count) {
            const auto* image = static_cast<ImageBase*>(source);
            counts.emplace_back(*image->getId(), image->getCount());
        }
    }
    std::vector<std::pair<ImageID, int>> counts;
};

// The helpers fetch a new add service for each call, while the slots and use counts they act on
// live in the fixture's model and carry over between calls.
class ImageSlotAddServiceTest : public PreviewServicesTest {
protected:
    std::unique_ptr<service::ImageSlotAddService> add() const {
        auto service = services().imageSlotAddService();
        EXPECT_NE(service, nullptr);
        return service;
    }
    // Taken from the slot's rectangle in the layout's own 100mm coordinates, the same ones a drop
    // point uses. at() throws for an index beyond the current page's slots.
    Point slotCentre(size_t index = 0) const {
        return layout().getCurrentImageSlots().at(index)->getRect_100mm()->centerPoint();
    }
    MQTResult drop(const ImageID& id, const Point& point) {
        return add()->assignThumbnailDropImage(*ThumbnailDataInt::create(id, point));
    }
    // An image imported with all its 100 uses already counted.
    ImageID imageAtItsLimit() {
        std::vector<ImageID> ids;
        // The import runs inside a mediator operation, with 100 as the use count the image starts
        // with. No slot has to show it, so the limit can be tested with an empty layout.
        mediator().operateModel([&] {
            return imageRoot().importFiles(ImportFileData({jpeg("full.jpg")}, nullptr), 100, &ids,
                                           nullptr);
        });
        EXPECT_EQ(ids.size(), 1u);
        // EXPECT_EQ does not stop the helper, so front() is guarded against a failed import.
        return ids.empty() ? ImageID() : ids.front();
    }
};

TEST_F(ImageSlotAddServiceTest, ADroppedThumbnailFillsTheSlotUnderItWithinTheImagesUseLimit) {
    start();
    const auto photo = importJpegs(1).front();
    // A default ImageID stands for no image, both in the dropped data and in what an empty slot
    // shows. The list with one such id therefore means one slot, still empty.
    EXPECT_EQ(drop(ImageID(), slotCentre()), MQTResult::Nothing) << "no image";
    EXPECT_EQ(shownImages(), std::vector<ImageID>{ImageID()});

    const ImageID full = imageAtItsLimit();
    // One more use would make 101, so the drop is refused and neither the count nor the slot
    // changes.
    EXPECT_EQ(drop(full, slotCentre()), MQTResult::NoPageAdded);
    EXPECT_EQ(uses(full), 100);
    EXPECT_EQ(shownImages(), std::vector<ImageID>{ImageID()});

    EXPECT_EQ(drop(photo, slotCentre()), MQTResult::Success);
    EXPECT_EQ(uses(photo), 1);
    EXPECT_EQ(shownImages(), std::vector<ImageID>{photo});
}

// The slot holds the first image with a count of 1 when the second is dropped on it. The
// announcements must then be exactly (first, 0) followed by (second, 1); comparing the whole
// vector checks the order and rules out extra ones.
TEST_F(ImageSlotAddServiceTest, ADropOnASlotOfAnotherImageReleasesThatUseBeforeCountingTheNewOne) {
    start();
    const auto ids = importJpegs(2);
    ASSERT_EQ(drop(ids[0], slotCentre()), MQTResult::Success);
    CountRecorder recorder;
    for (const auto& id : ids) {
        // Attached after the first drop, so that drop's change from 0 to 1 is not in the record.
        imageRoot().getImage(id)->addObserver(&recorder);
    }
    EXPECT_EQ(drop(ids[1], slotCentre()), MQTResult::Success);
    for (const auto& id : ids) {
        // The recorder is a local object and has to be detached before it goes out of scope.
        imageRoot().getImage(id)->removeObserver(&recorder);
    }
    const std::vector<std::pair<ImageID, int>> expected{{ids[0], 0}, {ids[1], 1}};
    EXPECT_EQ(recorder.counts, expected);
    EXPECT_EQ(shownImages(), std::vector<ImageID>{ids[1]});
}

TEST_F(ImageSlotAddServiceTest, AChangedUseCountPlacesOrRemovesTheImagesUses) {
    start();
    const auto photo = importJpegs(1).front();
    auto service = add();
    // An id the image root does not know is answered with an error result, not with a silent
    // success.
    EXPECT_EQ(service->changeThumbnailImageCount(ImageID(4711, 0), 1), MQTResult::ImageCountLimit)
        << "unknown image";
    EXPECT_EQ(service->changeThumbnailImageCount(photo, 0), MQTResult::Success) << "0 to 0";

    ASSERT_EQ(service->changeThumbnailImageCount(photo, 3), MQTResult::Success);
    EXPECT_EQ(uses(photo), 3);
    EXPECT_EQ(layout().getTotalPageCount(), 3u) << "one slot a page in the standard layout";
    const auto items = imageRoot().getImageItemIDs(photo);
    // Stops the test here if the uses are missing, because items.front() is read below.
    ASSERT_EQ(items.size(), 3u);

    // From 3 to 1 the last two uses go.
    ASSERT_EQ(service->changeThumbnailImageCount(photo, 1), MQTResult::Success);
    // Comparing item ids and not just the number shows which use survived: of three items the
    // first remains.
    EXPECT_EQ(imageRoot().getImageItemIDs(photo), std::vector<int>{items.front()});
}

TEST_F(ImageSlotAddServiceTest, RaisingACountBeyondTheLimitKeepsTheCountAndAnswersNineteen) {
    start();
    const ImageID full = imageAtItsLimit();
    // The request is one above the 100 already counted. It is refused as a whole, so the earlier
    // count stays.
    EXPECT_EQ(add()->changeThumbnailImageCount(full, 101), MQTResult::NoPageAdded);
    EXPECT_EQ(uses(full), 100);
}

// The same two files are imported twice, first with a null position and then with one. The second
// import makes new images and does not reuse the first pair, so the ids grow from 2 to 4 and the
// two new ones come last.
TEST_F(ImageSlotAddServiceTest, ImportedFilesArePlacedAsNewSlotsOnlyWithADropPoint) {
    start(kCategoryArrange);
    const size_t slotsBefore = slotCount();
    const std::vector<std::string> paths{jpeg("a.jpg"), jpeg("b.jpg")};
    // Without a position the images only join the image list.
    EXPECT_EQ(add()->importImageFiles(ImportFileData(paths, nullptr), Point(0, 0)),
              MQTResult::Success);
    // Both images are known to the root, yet they have no use and the page has gained no slot.
    EXPECT_EQ(imageRoot().getImageIDs().size(), 2u);
    EXPECT_EQ(slotCount(), slotsBefore);
    for (const auto& id : imageRoot().getImageIDs()) {
        EXPECT_EQ(uses(id), 0);
    }

    const auto at = std::make_shared<PointDouble>(50.0, 50.0);
    EXPECT_EQ(add()->importImageFiles(ImportFileData(paths, at), Point(5000, 5000)),
              MQTResult::Success);
    const auto ids = imageRoot().getImageIDs();
    ASSERT_EQ(ids.size(), 4u);
    // Indexes 2 and 3 are the second import; each image has one use and one new slot, hence
    // slotsBefore + 2.
    EXPECT_EQ(uses(ids[2]), 1);
    EXPECT_EQ(uses(ids[3]), 1);
    EXPECT_EQ(slotCount(), slotsBefore + 2);
}

TEST_F(ImageSlotAddServiceTest, AnEmptySlotTheLayoutRefusesAnswersFalse) {
    struct Case {
        const char* name;
        TypeID category;
        bool added;
    };
    for (const Case& c : {Case{"standard page is fixed", kCategoryStandard, false},
                          Case{"arrange takes it", kCategoryArrange, true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts the model again in its own category, so the slot count is read
        // afterwards as that case's baseline.
        start(c.category);
        const size_t before = slotCount();
        EXPECT_EQ(add()->addEmptyImageSlot(Point(5000, 5000)), c.added);
        EXPECT_EQ(slotCount(), before + (c.added ? 1 : 0));
        // The sorting variant must give the same answer as the plain one. In the arrange case it
        // acts on a page that already has the slot added above.
        EXPECT_EQ(add()->addEmptyImageSlotAndSort(), c.added);
        // Cancels this model's image tasks before the next case starts another one.
        model_->cancelImageTaskAll();
    }
}

TEST_F(ImageSlotAddServiceTest, TheStartUpPlacementGivesUnusedImagesTheirFirstUse) {
    start();
    const auto ids = importJpegs(2);
    auto service = add();
    // Of the two unused images this call reaches just the second: the counts go from 0, 0 to 0, 1.
    EXPECT_EQ(service->assignImageToSlotAtStartup(true, 1), MQTResult::Success);
    EXPECT_EQ(uses(ids[0]), 0);
    EXPECT_EQ(uses(ids[1]), 1);
    // Now the first image is the one without a use, so the counts go from 0, 1 to 1, 1 and not to
    // 1, 2.
    EXPECT_EQ(service->assignImageToSlotAtStartup(false, 0), MQTResult::Success);
    EXPECT_EQ(uses(ids[0]), 1);
    EXPECT_EQ(uses(ids[1]), 1) << "an image with a use keeps it";
}

} // namespace
} // namespace qmk::model::testing
