// The thumbnail strip: items kept or made anew on a refill, gallery-wrap
// splits, pictures only for valid images, the mirrors of an image in both
// directions, the use-count summary, and the drop data of a dragged
// thumbnail.
#include "ImageModelFixture.h"
#include "PixelFixture.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/imagemodel/ThumbnailData.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Answers every request with a small picture and notes what was asked.
struct PictureCreator : IThumbnailImageCreator {
    // The size is kept with each request because the returned picture does not follow it: the
    // answer is 8 by 6 whatever was asked, so size checks must read the requests.
    struct Request {
        ImageCacheSystemID system;
        int32_t id;
        uint32_t width;
        uint32_t height;
    };
    std::vector<Request> requests;
    std::shared_ptr<ImageData> createThumbnail(ImageCacheSystemID system, const ImageID& id,
                                               uint32_t width, uint32_t height) override {
        requests.push_back({system, id.getId(), width, height});
        return test::patternImage(8, 6);
    }
};

// Ids are kept in order of arrival with repeats, so a test can check both the sequence and that
// nothing was announced twice.
struct StripObserver : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
};

// Each test starts with three host images and an empty request list. The tests address the images
// as all()[0] to all()[2].
struct StripFixture : ::testing::Test {
    void SetUp() override {
        images.holdHostImages(3);
        strip->initializeAtStartup(ImageRoot::getMaxCountPerImage());
    }
    std::vector<std::shared_ptr<Image>> all() const { return images.root->getMasterImages(); }
    // The same creator serves each fill of a test, so its request count adds up over several
    // calls. The defaults give a plain strip: standard category, no image list, one split.
    void fill(const std::vector<std::shared_ptr<Image>>& list, bool recreate,
              TypeID category = kCategoryStandard, bool listImages = false, int splits = 1) {
        strip->updateImges(ImageCacheSystemID::Main, list, creator, category, listImages, splits,
                           recreate);
    }

    // Members are destroyed in reverse order, so the strip goes before the creator and the images
    // it was filled from.
    testing::ImageRootFixture images;
    std::shared_ptr<PictureCreator> creator = std::make_shared<PictureCreator>();
    std::shared_ptr<Thumbnail> strip = Thumbnail::create();
};

TEST_F(StripFixture, ARefillKeepsTheItemsOfTheSameImagesUnlessRecreating) {
    EXPECT_EQ(strip->getMaxCountPerImage(), 100u);
    fill(all(), false);
    const auto first = strip->getThumbnailItems();
    // An assertion that stops the test, since the loop below indexes three items and two of the
    // requests.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(creator->requests.size(), 3u);
    EXPECT_EQ(creator->requests[0].width, 80u);
    EXPECT_EQ(creator->requests[0].height, 80u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->getModel(), all()[i]);
        EXPECT_EQ(first[i]->getName(), "host.jpg");
        EXPECT_TRUE(first[i]->getThumbnail());
    }

    // The same images in another order and one left out: the same objects.
    fill({all()[2], all()[0]}, false);
    const auto kept = strip->getThumbnailItems();
    // Shared pointers compare by address, so this proves the same objects came back in the new
    // order, not merely equal ones.
    EXPECT_EQ(kept, (std::vector<std::shared_ptr<ThumbnailItem>>{first[2], first[0]}));
    // Three requests from the first fill plus two from this one: a kept item still has its picture
    // asked for again.
    EXPECT_EQ(creator->requests.size(), 5u);

    // The old items are still held by first, so a new item cannot reuse an old address and the
    // inequality checks below are reliable.
    fill({all()[2], all()[0]}, true);
    const auto renewed = strip->getThumbnailItems();
    ASSERT_EQ(renewed.size(), 2u);
    EXPECT_NE(renewed[0], first[2]);
    EXPECT_NE(renewed[1], first[0]);
    EXPECT_EQ(renewed[0]->getModel(), all()[2]);
}

TEST_F(StripFixture, GalleryWrapShowsTheSplitsOfTheOneCanvasImage) {
    const auto canvas = all()[1];
    canvas->makeGWImage();
    canvas->getGWImageInfo()->changeSplitCount(3, false);
    // The middle split is switched off before the fill, so its item has to take the print flag
    // from the split information.
    canvas->getGWImageInfo()->splitImageInfoAt(1)->setPrintTarget(false);

    fill({canvas}, false, kCategoryGalleryWrap, false, 3);
    const auto splits = strip->getThumbnailItems();
    ASSERT_EQ(splits.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(splits[size_t(i)]->getSplitIndex(), i);
        EXPECT_EQ(splits[size_t(i)]->getModel(), canvas);
    }
    EXPECT_TRUE(splits[0]->getIsPrint());
    EXPECT_FALSE(splits[1]->getIsPrint());
    strip->setPrintTarget(1, true);
    EXPECT_TRUE(splits[1]->getIsPrint());
    // With three splits the valid indexes are 0 to 2. One below and one above must be ignored,
    // leaving splits 0 and 2 printing.
    strip->setPrintTarget(-1, false);
    strip->setPrintTarget(3, false);
    EXPECT_TRUE(splits[0]->getIsPrint() && splits[2]->getIsPrint());

    // Two images without the image list, or no split, give an empty strip.
    fill({canvas, all()[0]}, false, kCategoryGalleryWrap, false, 3);
    EXPECT_TRUE(strip->getThumbnailItems().empty());
    fill({canvas}, false, kCategoryGalleryWrap, false, 0);
    EXPECT_TRUE(strip->getThumbnailItems().empty());
    // With the image list, one item per image.
    fill({canvas, all()[0]}, false, kCategoryGalleryWrap, true, 3);
    // The split count of 3 has no effect here: two images give two items.
    EXPECT_EQ(strip->getThumbnailItems().size(), 2u);
}

TEST_F(StripFixture, AnInvalidImageHasNoPicture) {
    all()[1]->setIsInvalid(true);
    fill(all(), false);
    const auto items = strip->getThumbnailItems();
    EXPECT_TRUE(items[1]->getIsInvalid());
    EXPECT_FALSE(items[1]->getThumbnail());
    EXPECT_TRUE(items[0]->getThumbnail());
    // Three images less the invalid one: the creator is not even asked for a picture that would
    // not be shown.
    EXPECT_EQ(creator->requests.size(), 2u);

    // Marking an image invalid reaches its item at once.
    StripObserver watch;
    items[2]->addObserver(&watch);
    all()[2]->setIsInvalid(true);
    EXPECT_TRUE(items[2]->getIsInvalid());
    // Comparing the whole list also proves that the change is announced exactly once.
    EXPECT_EQ(watch.ids, std::vector<PropertyId>{pid::ThumbnailItem_IsInvalid});
    // The observer is a local and the item lives on in the fixture's strip, so it is taken off
    // before it goes out of scope.
    items[2]->removeObserver(&watch);
}

TEST_F(StripFixture, TheUseCountSummaryFollowsTheImagesItems) {
    // Host images start with one item each.
    fill(all(), false);
    EXPECT_TRUE(strip->getIsExistImageCount());
    // No refill follows, so the summary has to change through the items already in the strip.
    images.root->clearAllImageCount();
    EXPECT_FALSE(strip->getIsExistImageCount());
    const auto item = all()[0]->addImageItem();
    EXPECT_EQ(strip->getThumbnailItems()[0]->getCount(), 1);
    EXPECT_TRUE(strip->getIsExistImageCount());
    // The count of the first image goes from 1 back to 0, and with no other image in use the
    // summary turns false again.
    all()[0]->removeImageItem(item->getImageItemID());
    EXPECT_FALSE(strip->getIsExistImageCount());

    // A refill with an image already in use says so at once.
    all()[2]->addImageItem();
    // Recreating makes a new item after the count was raised, so the summary must come from the
    // image's present count and not from a change notice.
    fill({all()[2]}, true);
    EXPECT_TRUE(strip->getIsExistImageCount());
}

TEST_F(StripFixture, AnItemAndItsImageStayEqualBothWays) {
    fill(all(), false);
    const auto item = strip->getThumbnailItems()[0];
    const auto image = all()[0];
    StripObserver onItem;
    StripObserver onImage;
    item->addObserver(&onItem);
    image->addObserver(&onImage);

    item->setName("renamed.jpg");
    EXPECT_EQ(image->getName(), "renamed.jpg");
    // One notice on each side: the item's change reaches the image and does not come back as a
    // second round.
    EXPECT_EQ(onImage.ids, std::vector<PropertyId>{pid::Image_Name});
    EXPECT_EQ(onItem.ids, std::vector<PropertyId>{pid::ThumbnailItem_Name});

    image->setName("again.jpg");
    EXPECT_EQ(item->getName(), "again.jpg");
    EXPECT_EQ(onItem.ids.back(), pid::ThumbnailItem_Name);

    // Dropping the image clears the mirrors and announces them, Model last.
    onItem.ids.clear();
    item->setModel(nullptr);
    EXPECT_EQ(item->getName(), "");
    EXPECT_FALSE(item->getImageID());
    EXPECT_EQ(onItem.ids,
              (std::vector<PropertyId>{pid::ThumbnailItem_Name, pid::ThumbnailItem_Count,
                                       pid::ThumbnailItem_ImageID, pid::ThumbnailItem_IsInvalid,
                                       pid::ThumbnailItem_Model}));
    // The image is still alive and still in the root, so an unchanged item name shows that the
    // link was cut.
    image->setName("unseen.jpg");
    EXPECT_EQ(item->getName(), "");
    EXPECT_EQ(item->getOriginalSize().width, 0u);
    EXPECT_EQ(item->getDate(), "");
    item->removeObserver(&onItem);
    image->removeObserver(&onImage);
}

// ---- drop data ------------------------------------------------------------------------------

TEST(ThumbnailDropData, TheViewPointIsSharedAndThePagePointCopied) {
    const ImageID id(41, 3);
    // Without a point the id is left out too, although a valid one was passed.
    const auto missing = ThumbnailDataDouble::create(id, nullptr);
    EXPECT_FALSE(missing->getImageID());
    EXPECT_FALSE(missing->getPosition_gunit());

    const auto viewPoint = PointDouble::create(12.5, 7.25);
    const auto dragged = ThumbnailDataDouble::create(id, viewPoint);
    ASSERT_TRUE(dragged->getImageID());
    EXPECT_EQ(*dragged->getImageID(), id);
    // This compares pointers: the drop data holds the caller's point itself, so the move to 99
    // below shows through it.
    EXPECT_EQ(dragged->getPosition_gunit(), viewPoint);
    viewPoint->setX(99.0);
    EXPECT_EQ(dragged->getPosition_gunit()->getX(), 99.0);

    Point pagePoint(1200, 3400);
    const auto dropped = ThumbnailDataInt::create(id, pagePoint);
    EXPECT_EQ(*dropped->getImageID(), id);
    EXPECT_EQ(dropped->getImageID()->getSourceIndex(), 3u);
    // The caller's point changes after the call, yet the drop data must still read 1200.
    pagePoint.setX(1);
    EXPECT_EQ(dropped->getPosition_100mm()->getX(), 1200);
    EXPECT_EQ(dropped->getPosition_100mm()->getY(), 3400);

    const auto empty = ThumbnailDataInt::create();
    EXPECT_FALSE(empty->getImageID());
    EXPECT_FALSE(empty->getPosition_100mm());
}

} // namespace
} // namespace qmk::model
