// The image root's operations through its interfaces: item counting at the
// limit, neutral answers for unknown ids, positions, the HRP switches, trims
// and the gallery-wrap target.
#include "ImageModelFixture.h"

#include "qmk/color/CorrectionImageData.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/Image.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::HostImage;
using testing::ImageRootFixture;

TEST(ImageRootCounts, AnImageTakesAtMostOneHundredItems) {
    ImageRootFixture f;
    f.holdHostImages(1);
    const ImageID id = f.root->imageID(0);
    const IImageRootModifier& modifier = *f.root;
    std::shared_ptr<ImageIDSet> set;
    // A host image starts with one item, numbered 0. The 98 rounds of this loop therefore bring
    // the count to 99, one below the limit.
    for (int i = 1; i < 99; ++i) {
        ASSERT_EQ(f.root->countUpImage(id, &set), MQTResult::Success);
    }
    ASSERT_EQ(f.root->getImageCount(id), 99);
    EXPECT_TRUE(f.root->canCountUpImage(id, 1));
    EXPECT_FALSE(f.root->canCountUpImage(id, 2));
    EXPECT_FALSE(modifier.isMaxCount(id, false));

    EXPECT_EQ(f.root->countUpImage(id, &set), MQTResult::Success);
    EXPECT_EQ(set->getImageID(), id);
    // Numbering starts at 0, so the hundredth item is number 99.
    EXPECT_EQ(set->getImageItemID(), 99);
    EXPECT_TRUE(modifier.isMaxCount(id, false));
    EXPECT_FALSE(modifier.isMaxCount(id, true));
    // At the limit the call is refused with its own result code, and the count below stays at 100.
    EXPECT_EQ(f.root->countUpImage(id, &set), MQTResult::ImageCountLimit);
    EXPECT_EQ(f.root->getImageCount(id), 100);

    // Ending a placement frees its item; numbers are not given again.
    EXPECT_TRUE(f.root->removeImageCount(id, 5));
    // Item 5 is already gone, so a second removal reports that nothing was removed.
    EXPECT_FALSE(f.root->removeImageCount(id, 5));
    EXPECT_EQ(f.root->countUpImage(id, &set), MQTResult::Success);
    // Numbers 0 to 99 have been used, so the new item is 100 even though 5 is free. The count is
    // back at 100, which shows that the limit applies to items held and not to the highest number.
    EXPECT_EQ(set->getImageItemID(), 100);
    f.root->clearAllImageCount();
    // A known image without items counts 0; the -1 of the next test is kept for ids that name no
    // image.
    EXPECT_EQ(f.root->getImageCount(id), 0);
    EXPECT_TRUE(f.root->getImageItemIDs(id).empty());
}

TEST(ImageRootCounts, UnknownIdsGetNeutralAnswers) {
    ImageRootFixture f;
    f.holdHostImages(1);
    const ImageID unknown(f.root->imageID(0).getId() + 50, 0);
    std::shared_ptr<ImageIDSet> set;
    // The outputs start with recognisable values, so the checks further down can tell whether a
    // failed call wrote to them.
    std::string name = "kept";
    ImageSize size{7, 7};
    Rect trim;
    uint32_t h = 1;
    uint32_t v = 1;
    bool flag = true;

    EXPECT_EQ(f.root->getImageCount(unknown), -1);
    EXPECT_FALSE(f.root->isMaxCount(unknown, false));
    // Even a request for zero more items is refused, because there is no image to hold them.
    EXPECT_FALSE(f.root->canCountUpImage(unknown, 0));
    EXPECT_EQ(f.root->countUpImage(unknown, &set), MQTResult::InvalidParameter);
    EXPECT_FALSE(set);
    EXPECT_FALSE(f.root->getImage(unknown));
    EXPECT_FALSE(f.root->imageName(unknown, &name));
    EXPECT_FALSE(f.root->imageSize(unknown, &size));
    EXPECT_FALSE(f.root->getImageItemSize(unknown, 0, &size));
    EXPECT_FALSE(f.root->imageTrimRect(unknown, 0, &trim));
    EXPECT_FALSE(f.root->imageResolution(unknown, &h, &v));
    EXPECT_FALSE(f.root->getIsHRPAvailable(unknown, &flag));
    EXPECT_FALSE(f.root->imageFilterState(unknown, kImageFilterHRP));
    EXPECT_FALSE(f.root->setImageFilterState(unknown, kImageFilterHRP, true));
    EXPECT_FALSE(f.root->setTrimRect(unknown, 0, Rect(1, 1, 2, 2)));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(size.width, 7u);
    // The getters that return by value have no way to report failure, so they answer with a zero
    // size.
    EXPECT_EQ(f.root->getImageSize(unknown).width, 0u);
    EXPECT_EQ(f.root->originalImageSize_100mm(unknown)->getWidth()->getValue(), 0);
    f.root->setInvalidOfImageID(unknown);
    // Marking an unknown id invalid must not fall back on the one image that is held.
    EXPECT_FALSE(f.root->getMasterImages()[0]->getIsInvalid());

    // Null outputs give false for a known image too.
    const ImageID known = f.root->imageID(0);
    EXPECT_FALSE(f.root->imageName(known, nullptr));
    // One missing output is enough to fail the call, even though the other pointer is usable.
    EXPECT_FALSE(f.root->imageResolution(known, &h, nullptr));
    EXPECT_FALSE(f.root->imageTrimRect(known, 0, nullptr));
    EXPECT_EQ(f.root->countUpImage(known, nullptr), MQTResult::InvalidParameter);
}

TEST(ImageRootCounts, PositionsOutsideTheListGiveTheUnsetId) {
    ImageRootFixture f;
    f.holdHostImages(2);
    // With two images the valid positions are 0 and 1, so -1 and 2 are the nearest ones outside on
    // either side.
    for (int position : {-1, 2}) {
        const ImageID id = f.root->imageID(position);
        EXPECT_EQ(id.getId(), ImageID::kUnset);
        EXPECT_EQ(id.getSourceIndex(), ImageID::kUnsetSourceIndex);
    }
    EXPECT_TRUE(f.root->getMasterImages()[1]->hasImageID(f.root->imageID(1)));
    EXPECT_EQ(f.root->getImageIDs().size(), 2u);
}

TEST(ImageRootCounts, AnItemKeepsItsOwnTrimAndTheImageDescribesItself) {
    ImageRootFixture f;
    f.holdHostImages(1);
    const ImageID id = f.root->imageID(0);
    const Rect trim(10, 20, 300, 200);
    EXPECT_TRUE(f.root->setTrimRect(id, 0, trim));
    // The result tells whether the trim changed and not whether the item has it, so setting the
    // same rectangle again gives false.
    EXPECT_FALSE(f.root->setTrimRect(id, 0, trim));
    // The image has only item 0, so item 1 can be neither trimmed here nor read below.
    EXPECT_FALSE(f.root->setTrimRect(id, 1, trim));
    Rect out;
    ASSERT_TRUE(f.root->imageTrimRect(id, 0, &out));
    EXPECT_EQ(out, trim);
    EXPECT_FALSE(f.root->imageTrimRect(id, 1, &out));

    ImageSize size;
    // The item number plays no part in the size: item 7 does not exist, yet the call succeeds with
    // the full size of the image.
    ASSERT_TRUE(f.root->getImageItemSize(id, 7, &size));
    EXPECT_EQ(size.width, 640u);
    EXPECT_EQ(size.height, 480u);
    uint32_t h = 0;
    uint32_t v = 0;
    ASSERT_TRUE(f.root->imageResolution(id, &h, &v));
    // Resolution is kept in thousandths of a dpi, so 300000 is 300 dpi. The width checked next
    // follows from it: 640 / 300 inches x 25.4 is 54.187 mm, which rounds to 5419 hundredths of a
    // millimetre.
    EXPECT_EQ(h, 300000u);
    // 640 pixels at 300 dpi.
    EXPECT_EQ(f.root->originalImageSize_100mm(id)->getWidth()->getValue(), 5419);
    std::string name;
    ASSERT_TRUE(f.root->getImageName(id, &name));
    EXPECT_EQ(name, "host.jpg");
}

// ---- HRP switches ----------------------------------------------------------------------------

TEST(ImageRootHRP, SelectionStateCountsTheSwitchesOfAbleImages) {
    // Declared before the fixture, the launch kind is in place when the images are made and is
    // reset only after the root is gone.
    testing::LaunchKind raw(LaunchAppType::RawDevelopmentHost);
    ImageRootFixture f;
    HostImage able;
    // This mode makes an image able to take the HRP switch under this launch kind. The fourth
    // image keeps mode 0 and is not able, hence the count of 3 below.
    able.procMode = 0x1;
    f.manager->host = {able, able, able, HostImage{}};
    ASSERT_TRUE(f.root->setupImages(false, false));
    const auto id = [&](int i) { return f.root->imageID(i); };

    EXPECT_EQ(f.root->hrpAvailableImageCount(), 3);
    EXPECT_EQ(f.root->getUseHRPStateID(), SelectionStateID::Off);
    // Switching all on passes over the image that is not able, so three switches are on out of
    // four images.
    f.root->updateAllImageIsHRP(true);
    EXPECT_EQ(f.root->hrpSettingImageCount(), 3);
    EXPECT_FALSE(f.root->isHRPImage(id(3)));
    // The state is On because the three switches match the three able images; the fourth image
    // does not turn it into Mixed.
    EXPECT_EQ(f.root->getUseHRPStateID(), SelectionStateID::On);
    EXPECT_TRUE(f.root->setImageFilterState(id(1), kImageFilterHRP, false));
    EXPECT_TRUE(f.root->setImageFilterState(id(2), kImageFilterHRP, false));
    // Only image 0 is still on, one of three able images, which gives Mixed.
    EXPECT_EQ(f.root->getUseHRPStateID(), SelectionStateID::Mixed);

    // The correction dialog's rows: the able images with their switches.
    const auto rows = f.root->getHRPImageSettings();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->getIsHRP());
    EXPECT_FALSE(rows[1]->getIsHRP());
    EXPECT_EQ(*rows[2]->getImageID(), id(2));
    EXPECT_EQ(rows[2]->getImageName(), "host.jpg");
    // The edited rows reach the images through updateImageIsHRP, which finds each image by the id
    // in its row.
    rows[0]->setIsHRP(false);
    rows[2]->setIsHRP(true);
    auto stranger = CorrectionImageData::create();
    // This id names no image in the root. Its row and the null one are passed over, and the valid
    // rows still take effect.
    stranger->setImageID(std::make_shared<ImageID>(id(3).getId() + 50, 0));
    f.root->updateImageIsHRP({rows[0], rows[2], stranger, nullptr});
    EXPECT_FALSE(f.root->isHRPImage(id(0)));
    EXPECT_TRUE(f.root->isHRPImage(id(2)));
}

// ---- gallery wrap ------------------------------------------------------------------------------

TEST(ImageRootGalleryWrap, RotationTurnsAQuarterEitherWay) {
    struct Case {
        ImageRotate current;
        RotateOperation operation;
        ImageRotate expected;
    };
    // Operation 0 adds a quarter turn and wraps from 3 to 0. Any other operation listed, 5
    // included, takes one away and wraps from 0 to 3. A current value outside 0 to 3 comes back
    // unchanged, as with 4 and 7.
    const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 0}, {0, 1, 3},
                          {1, 1, 0}, {2, 5, 1}, {3, 1, 2}, {4, 0, 4}, {7, 1, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImageRoot::rotateAngle(c.current, c.operation), c.expected)
            << c.current << " by " << c.operation;
    }
}

// Four images in gallery-wrap mode, each with its record.
struct GalleryWrapRoot : ImageRootFixture {
    fakes::FakeCategory category;
    GalleryWrapRoot() {
        category.category = kCategoryGalleryWrap;
        // The base fixture started the root without a category, so it is started again with one.
        // This has to come before the images are loaded, since they get their records when the
        // main list is derived in gallery wrap.
        root->initializeAtStartup(nullptr, manager, &category);
        holdHostImages(4);
    }
    std::shared_ptr<Image> image(int i) const { return root->getMasterImages()[size_t(i)]; }
};

TEST(ImageRootGalleryWrap, SortingNumbersOnlyImagesWithARecord) {
    GalleryWrapRoot f;
    // Releasing the record leaves a known image without one, a different case from the unknown id
    // added below.
    f.image(1)->releaseGWImageInfo();
    std::vector<std::shared_ptr<ImageID>> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(f.image(i)->getId());
    }
    ids.push_back(std::make_shared<ImageID>(ids.back()->getId() + 50, 0));
    f.root->sortImages(ids);
    EXPECT_EQ(f.image(0)->getGWImageInfo()->order(), 1);
    EXPECT_FALSE(f.image(1)->getGWImageInfo());
    // Skipped images use up no number: image 1 has no record, so image 2 follows image 0 directly
    // with order 2.
    EXPECT_EQ(f.image(2)->getGWImageInfo()->order(), 2);
    EXPECT_EQ(f.image(3)->getGWImageInfo()->order(), 3);
}

TEST(ImageRootGalleryWrap, TheTargetCarriesRotationSplitsAndFramePosition) {
    GalleryWrapRoot f;
    // Nothing happens without a target.
    f.root->changeGWImageRotate(0);
    EXPECT_EQ(f.root->gwRotate(), 0);
    // The values of -1 show that the position query leaves its outputs alone while there is no
    // target.
    double scale = -1;
    Point center(-1, -1);
    f.root->getFrameSetPosition(&scale, &center);
    EXPECT_EQ(scale, -1);

    const ImageID second = *f.image(2)->getId();
    f.root->changeGWTarget(second);
    EXPECT_EQ(f.root->currentImage(), f.image(2));
    EXPECT_TRUE(f.root->isEqualCurrentImageID(second));
    f.root->changeGWImageRotate(1);
    // Operation 1 turns back from 0, which wraps to 3.
    EXPECT_EQ(f.root->gwRotate(), 3);
    f.root->changeSplitCount(3, false);
    // All splits are switched off first, so the count below reflects only the calls that follow.
    // With three splits, index 1 is switched on and index 9 is ignored, leaving one print target.
    f.root->setPrintTargetToAllSplitImages(false);
    f.root->setPrintTargetToSplitImage(1, true);
    f.root->setPrintTargetToSplitImage(9, true);
    const auto info = f.image(2)->getGWImageInfo();
    EXPECT_EQ(info->printTargetCount(), 1);
    EXPECT_TRUE(info->isPrintTarget(1));
    f.root->changeFrameSetPosition(2.5, Point(30, 40), 0.5, 0.25, 2);
    f.root->getFrameSetPosition(&scale, &center);
    EXPECT_EQ(scale, 2.5);
    EXPECT_EQ(center, Point(30, 40));
    // The last argument of changeFrameSetPosition sets the rotation outright: it goes from 3 to 2,
    // where adding two quarter turns would have given 1.
    EXPECT_EQ(f.root->gwRotate(), 2);
    double tx = 0;
    double ty = 0;
    // The record was fetched before the frame position changed and still shows the new scales, so
    // the target's record is changed in place.
    info->getTrimImageScale(&tx, &ty);
    EXPECT_EQ(tx, 0.5);
    EXPECT_EQ(ty, 0.25);

    // Another target takes over; an unknown one leaves no target at all.
    f.root->changeGWTarget(*f.image(0)->getId());
    EXPECT_FALSE(f.image(2)->isGWTarget());
    // The old target loses its flag even though the new id matches no image, so image 0 does not
    // stay selected.
    f.root->changeGWTarget(ImageID(second.getId() + 50, 0));
    EXPECT_FALSE(f.root->currentImage());
    EXPECT_FALSE(f.root->isEqualCurrentImageID(second));

    // A target is chosen again so that clearing has a flag to remove.
    f.root->changeGWTarget(second);
    f.root->clearGWTargetAll();
    EXPECT_FALSE(f.root->currentImage());
    // No filter is set, so all four images are main images and the release reaches each of them.
    // The images stay in the master list; only their records go.
    f.root->releaseGWImageInfoAll();
    EXPECT_FALSE(f.image(2)->getGWImageInfo());
}

} // namespace
} // namespace qmk::model
