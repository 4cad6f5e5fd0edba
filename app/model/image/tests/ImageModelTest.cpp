// The imported image: items, sizes, its description and the main-image filters.
#include "qmk/gallerywrap/GWImageFilter.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/MainImageFilter.h"

#include <gtest/gtest.h>

#include <set>

namespace qmk::model {
namespace {

// Resolution is stored in thousandths of a dpi, so the default 300 becomes 300000 for both
// directions. The physical-size test below depends on this unit: 3000 px at 300000 come out as 10
// inches.
ImageSpec imageSpecOf(uint32_t width, uint32_t height, uint32_t dpi = 300) {
    ImageSpec spec;
    spec.name = "photo.jpg";
    spec.dataSpec.width = width;
    spec.dataSpec.height = height;
    spec.dataSpec.bitDepth = BitDepth::Bits16;
    spec.resolution = {dpi * 1000, dpi * 1000};
    return spec;
}

// The last argument of create is the initial HRP switch, off here. The second part of the ID, 2,
// is what the gallery wrap test later expects to find again in the record.
std::shared_ptr<Image> newImage(int32_t number = 7) {
    return Image::create(ImageID(number, 2), imageSpecOf(3000, 2000), false);
}

// Item IDs come from a counter that only moves forward, while getCount follows the items present.
// After adding 0 and 1 and removing 0, the next ID is 2, not the freed 0; even removing all items
// does not restart the counter, so the next one is 3. Code holding an old ID can therefore not hit
// a newer item by mistake.
TEST(ImageItems, AreNumberedOnceAndCountedByEveryOperation) {
    auto image = newImage();
    EXPECT_EQ(image->addImageItem()->getImageItemID(), 0);
    EXPECT_EQ(image->addImageItem()->getImageItemID(), 1);
    EXPECT_EQ(image->getCount(), 2);
    EXPECT_TRUE(image->removeImageItem(0));
    // A second removal of the same ID finds nothing, returns false and must leave the count at 1.
    EXPECT_FALSE(image->removeImageItem(0));
    EXPECT_EQ(image->getCount(), 1);
    EXPECT_EQ(image->addImageItem()->getImageItemID(), 2);
    EXPECT_EQ(image->getCount(), 2);
    EXPECT_EQ(image->getImageItemIDs(), (std::vector<int32_t>{1, 2}));
    image->removeAllImageItems();
    EXPECT_EQ(image->getCount(), 0);
    EXPECT_EQ(image->addImageItem()->getImageItemID(), 3);
}

// Growing from one item to three gives the trim rectangle to the new items 1 and 2 only; item 0
// was there before and stays untrimmed. Shrinking to one removes items from the end, so the oldest
// ID survives.
TEST(ImageItems, MakeImageItemCountAddsTrimmedItemsOrDropsTheTail) {
    auto image = newImage();
    image->addImageItem();
    const Rect trim(10, 20, 300, 200);
    image->makeImageItemCount(3, trim);
    EXPECT_EQ(image->getImageItemIDs(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(image->getCount(), 3);
    EXPECT_FALSE(image->isTrimmed(0));
    EXPECT_TRUE(image->isTrimmed(1));
    EXPECT_EQ(image->getTrimRect_px(2), trim);
    // An ID without an item answers with an empty rectangle instead of failing.
    EXPECT_EQ(image->getTrimRect_px(9), Rect());
    image->makeImageItemCount(1, trim);
    EXPECT_EQ(image->getImageItemIDs(), (std::vector<int32_t>{0}));
    EXPECT_EQ(image->getCount(), 1);
}

// Both setters return whether the state really changed, so clearing an untrimmed item or setting
// an equal rectangle gives false. A caller can use the result to decide if anything needs
// updating.
TEST(ImageItems, TrimChangesAreReported) {
    ImageItem item(0);
    EXPECT_FALSE(item.clearTrimRect());
    EXPECT_TRUE(item.setTrimRect(Rect(1, 2, 3, 4)));
    EXPECT_FALSE(item.setTrimRect(Rect(1, 2, 3, 4)));
    EXPECT_TRUE(item.isTrimmed());
    EXPECT_TRUE(item.clearTrimRect());
    EXPECT_FALSE(item.isTrimmed());
}

// The size is scaled by the smaller of the two side ratios. For 4000x3000 in 160x160 these are
// 0.04 and 0.053, so 0.04 wins and gives 160x120. An empty size stays empty, and an empty bound
// leaves the size as it is.
TEST(ImageSizes, InscribedSizeAndAspectRatio) {
    struct Case {
        ImageSize size, bound, expected;
    };
    const Case cases[] = {
        {{4000, 3000}, {160, 160}, {160, 120}}, {{3000, 4000}, {160, 160}, {120, 160}},
        {{3000, 2000}, {100, 100}, {100, 67}}, // 66.67 rounds up
        {{0, 0}, {160, 160}, {0, 0}},           {{4000, 3000}, {0, 0}, {4000, 3000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size.getInscribedSize(c.bound), c.expected)
            << c.size.width << "x" << c.size.height;
    }
    // A zero height gives a ratio of 0.0, so the division by the height must not take place. Such
    // a size also counts as invalid.
    EXPECT_EQ((ImageSize{400, 0}).getAspectRatio(), 0.0);
    EXPECT_DOUBLE_EQ((ImageSize{400, 200}).getAspectRatio(), 2.0);
    EXPECT_FALSE((ImageSize{400, 0}).isValid());
    EXPECT_TRUE((ImageSize{1, 1}).isValid());
}

// The result is in hundredths of a millimetre. 3000 px at 300 dpi are 10 inches or 254 mm, thus
// 25400; 2000 px give 169.33 mm, thus 16933. Had the vertical 150 dpi been used, the second side
// would be 33867.
TEST(ImageDescription, PhysicalSizeUsesTheHorizontalResolutionForBothSides) {
    auto spec = imageSpecOf(3000, 2000);
    spec.resolution.vertical = 150000;
    auto image = Image::create(ImageID(1, 0), spec, false);
    EXPECT_EQ(*image->imageSize_100mm(), Size100mm(25400, 16933));
    // A horizontal resolution of zero cannot be divided by, so both sides become 0, although the
    // vertical one is still set.
    spec.resolution.horizontal = 0;
    EXPECT_EQ(*Image::create(ImageID(1, 0), spec, false)->imageSize_100mm(), Size100mm(0, 0));
}

// None means that the depth is unknown, so it must not overwrite the 16 bits from the spec. A real
// depth such as 8 bits replaces it.
TEST(ImageDescription, SetDepthKeepsAKnownDepthForNone) {
    auto image = newImage();
    image->setDepth(BitDepth::None);
    EXPECT_EQ(image->imageDataSpec().bitDepth, BitDepth::Bits16);
    image->setDepth(BitDepth::Bits8);
    EXPECT_EQ(image->imageDataSpec().bitDepth, BitDepth::Bits8);
    EXPECT_FALSE(image->isNecessaryToProcessWith16Bits());
    // The contrast switch alone is enough to ask for 16-bit processing, even though the image data
    // now has 8 bits.
    image->setFilterState(kImageFilterContrastReproduction, true);
    EXPECT_TRUE(image->isNecessaryToProcessWith16Bits());
}

// Copy construction and assignment differ on purpose of this check: the constructor drops the path
// for every listed type except File, while assignment keeps it for all four.
TEST(ImageDescription, OnlyAFileSourceKeepsItsPathWhenCopied) {
    for (auto type : {ImageSourceType::Photoshop, ImageSourceType::RawDevelopmentHost,
                      ImageSourceType::LightroomFolder, ImageSourceType::File}) {
        const ImageSourceInfo source(type, "/srv/photos/a.jpg");
        const ImageSourceInfo copy(source);
        EXPECT_EQ(copy.filePath, type == ImageSourceType::File ? source.filePath : "")
            << static_cast<int>(type);
        // Declared first and assigned on the next line, because writing both in one statement
        // would call the copy constructor and lose the path for three of the types.
        ImageSourceInfo assigned;
        assigned = source;
        EXPECT_EQ(assigned.filePath, source.filePath);
    }
}

TEST(ImageDescription, PhotoInformationIsEmptyWithoutExifAndDeepCopied) {
    auto image = newImage();
    EXPECT_EQ(image->getDate(), "");
    EXPECT_EQ(image->getPictureStyle(), "");
    auto spec = imageSpecOf(10, 10);
    spec.exifInfo = std::make_unique<ExifInfo>();
    spec.exifInfo->model = "TENZO R5";
    spec.exifInfo->iso = "400";
    auto withExif = Image::create(ImageID(2, 0), spec, true);
    // The spec still owns its own ExifInfo. Changing it after create must not reach the image,
    // which shows that create copied the object and not just the pointer.
    spec.exifInfo->model = "changed";
    EXPECT_EQ(withExif->getModel(), "TENZO R5");
    EXPECT_EQ(withExif->clone()->getIso(), "400");
}

// The clone takes over the ID, the invalid flag and the filter settings. Items, the gallery wrap
// record and the target flag stay behind, and its item numbers start at 0 again.
TEST(ImageCreation, CreateAndCloneShareWhatTheyShould) {
    const ImageID id(5, 3);
    auto image = Image::create(id, imageSpecOf(30, 20), true);
    EXPECT_EQ(image->getName(), "photo.jpg");
    // hasImageID compares only the first number: 5 matches although the source index is 3 in one
    // ID and 0 in the other.
    EXPECT_TRUE(image->hasImageID(ImageID(5, 0)));
    EXPECT_EQ(image->sourceIndex(), 3u);
    EXPECT_TRUE(image->imageSetting().filterState(kImageFilterHRP));
    image->addImageItem();
    image->setIsInvalid(true);
    image->makeGWImage();
    image->setIsGWTarget(true);
    auto copy = image->clone();
    EXPECT_EQ(copy->getId(), image->getId());
    EXPECT_TRUE(copy->getIsInvalid());
    EXPECT_EQ(copy->imageSetting(), image->imageSetting());
    EXPECT_EQ(copy->getCount(), 0);
    EXPECT_EQ(copy->addImageItem()->getImageItemID(), 0);
    EXPECT_FALSE(copy->getGWImageInfo());
    EXPECT_FALSE(copy->isGWTarget());
}

// The frame set starts in the middle of the image, 3000x2000 giving (1500, 1000), and the single
// split is marked for printing.
TEST(ImageCreation, GalleryWrapRecordIsMadeOnceWithOnePrintedSplit) {
    auto image = newImage();
    image->makeGWImage();
    auto info = image->getGWImageInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->imageID(), ImageID(7, 2));
    EXPECT_EQ(info->displayName(), "photo.jpg");
    EXPECT_EQ(info->splitImageCount(), 1);
    EXPECT_TRUE(info->isPrintTarget(0));
    ASSERT_TRUE(info->frameSetPositionData());
    EXPECT_EQ(info->frameSetPositionData()->frameSetCenter_px(), Point(1500, 1000));
    // A second call must keep the existing record. The pointers are compared, so a new record with
    // equal values would fail here; replacing it would lose changes made to the first one.
    image->makeGWImage();
    EXPECT_EQ(image->getGWImageInfo(), info);
    image->releaseGWImageInfo();
    EXPECT_FALSE(image->getGWImageInfo());
}

// The return value reports a real change, so setting the same state twice gives true and then
// false. The indexes 3 and -1 name no filter: writing is refused and reading answers false.
TEST(ImageSetting, ReportsOnlyRealChanges) {
    ImageSetting setting;
    EXPECT_TRUE(setting.setFilterState(kImageFilterDepthReproduction, true));
    EXPECT_FALSE(setting.setFilterState(kImageFilterDepthReproduction, true));
    EXPECT_FALSE(setting.setFilterState(3, true));
    EXPECT_FALSE(setting.filterState(3));
    EXPECT_FALSE(setting.filterState(-1));
    EXPECT_TRUE(setting.filterState(kImageFilterDepthReproduction));
}

TEST(AdditionalDataBlocks, KeepTheirOwnCopies) {
    AdditionalData plain(AdditionalDataType::HDR);
    EXPECT_FALSE(plain.hasBandHdrInfo());
    EXPECT_FALSE(plain.metaData());
    EXPECT_FALSE(plain.additionalImageData());
    {
        // Both buffers end with this block, before the metadata is read. The check on size 2 and
        // first byte 9 therefore needs a copy inside AdditionalData, and shows that the second
        // call replaces the first instead of appending to it.
        std::vector<uint8_t> first{1, 2, 3};
        std::vector<uint8_t> second{9, 8};
        plain.setMetaData(first.data(), first.size());
        plain.setMetaData(second.data(), second.size());
    }
    ASSERT_EQ(plain.metaData()->dataSize(), 2u);
    EXPECT_EQ(plain.metaData()->data()[0], 9);
    // Band information exists only through the constructor that takes the gamma type and the
    // values; the one with just a type leaves hasBandHdrInfo false.
    const AdditionalData band(AdditionalDataType::DepthCapableRaw, 2, 0.5f, 1.5f);
    EXPECT_TRUE(band.hasBandHdrInfo());
    EXPECT_EQ(band.bandHdrInfo().gammaType, 2);
    EXPECT_FLOAT_EQ(band.bandHdrInfo().value2, 1.5f);
}

// ---- filters -----------------------------------------------------------------------------

struct FakeColorManagement : IColorManagementCorrectionAccessor {
    // Tests flip this after the filter has been created, so a filter has to ask for the mode on
    // each call and not remember it.
    bool lrp = false;
    bool isLRP() const override { return lrp; }
    bool isLRP(ColorModeID) const override { return lrp; }
};

// Answers the images' own HRP switches, as the image root does.
struct SwitchesAccessor : IImageCorrectionSettingAccessor {
    std::vector<std::shared_ptr<Image>> images;
    // An ID that belongs to none of the images answers false, so a filter treats it like an image
    // without HRP.
    bool isHRPImage(const ImageID& id) const override {
        for (const auto& image : images) {
            if (image->hasImageID(id)) {
                return image->imageSetting().filterState(kImageFilterHRP);
            }
        }
        return false;
    }
    bool hasHRPAvailableImage() const override { return false; }
    int32_t hrpSettingImageCount() const override { return 0; }
    int32_t hrpAvailableImageCount() const override { return 0; }
    std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const override {
        return {};
    }
    SelectionStateID getUseHRPStateID() const override { return SelectionStateID::Off; }
};

// Four images with the numbers 0 to 3. Only 1 and 3 start with the HRP switch on, so a filter that
// keeps HRP images must return exactly these two, in this order.
struct FilterFixture : ::testing::Test {
    FakeColorManagement colorManagement;
    SwitchesAccessor root;
    void SetUp() override {
        for (int32_t i = 0; i < 4; ++i) {
            root.images.push_back(
                Image::create(ImageID(i, 0), imageSpecOf(40, 30), i == 1 || i == 3));
        }
    }
};

TEST_F(FilterFixture, MainFilterHidesImagesWithoutHRPOnlyInLRPMode) {
    auto filter = ImageFilterFactory::create(colorManagement, false, false);
    // Outside LRP mode the list passes through unchanged, including the images without HRP.
    EXPECT_EQ(filter->filterImages(root.images, &root), root.images);
    EXPECT_TRUE(filter->filterImages({}, &root).empty());
    colorManagement.lrp = true;
    const auto kept = filter->filterImages(root.images, &root);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], root.images[1]);
    EXPECT_EQ(kept[1], root.images[3]);
    // With every switch off, nothing qualifies in LRP mode. The result is an empty list, not a
    // fallback to the full one.
    for (const auto& image : root.images) {
        image->setFilterState(kImageFilterHRP, false);
    }
    EXPECT_TRUE(filter->filterImages(root.images, &root).empty());
    EXPECT_EQ(root.images.size(), 4u); // the master list stays
}

TEST_F(FilterFixture, GalleryWrapFilterOrdersTheWholePreviewOrKeepsTheTarget) {
    for (size_t i = 0; i < root.images.size(); ++i) {
        root.images[i]->makeGWImage();
        // The orders run against the list: image 0 gets 4 and image 3 gets 1. Sorting by ascending
        // order thus puts image 3 first and image 0 last.
        root.images[i]->getGWImageInfo()->setOrder(static_cast<int32_t>(4 - i));
    }
    // Two images carry the target flag, yet the single filter returns one: the first in list
    // order, image 0. Image 3 takes over once image 0 drops out.
    root.images[0]->setIsGWTarget(true);
    root.images[3]->setIsGWTarget(true);
    auto whole = ImageFilterFactory::create(colorManagement, true, true);
    const auto ordered = whole->filterImages(root.images, &root);
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered.front(), root.images[3]);
    EXPECT_EQ(ordered.back(), root.images[0]);
    auto single = ImageFilterFactory::create(colorManagement, true, false);
    EXPECT_EQ(single->filterImages(root.images, &root),
              (std::vector<std::shared_ptr<Image>>{root.images[0]}));
    colorManagement.lrp = true; // image 0 has no HRP: it drops out and stops being the target
    EXPECT_EQ(single->filterImages(root.images, &root),
              (std::vector<std::shared_ptr<Image>>{root.images[3]}));
    // Filtering has a side effect on the images themselves: an image hidden by the LRP mode loses
    // its target flag.
    EXPECT_FALSE(root.images[0]->isGWTarget());
}

// The flag passed to changeSplitCount applies to all splits only when the count changes. Going
// from 3 to 3 keeps the one chosen split, so the count of targets is 1; going to 2 sets both
// splits to true and gives 2.
TEST(GalleryWrapRecord, SplitCountKeepsFlagsOnlyForAnUnchangedCount) {
    GWImageInfo info;
    info.initialize(ImageID(1, 0), "a", 1, {200, 100});
    info.changeSplitCount(3, false);
    info.setAllPrintTargets(false);
    info.splitImageInfoAt(1)->setPrintTarget(true);
    info.changeSplitCount(3, true);
    EXPECT_EQ(info.printTargetCount(), 1);
    EXPECT_TRUE(info.isPrintTarget(1));
    info.changeSplitCount(2, true);
    EXPECT_EQ(info.printTargetCount(), 2);
    // Indexes outside 0 to 1 give a null split and count as not printed, so callers can ask
    // without checking the range first.
    EXPECT_FALSE(info.splitImageInfoAt(2));
    EXPECT_FALSE(info.splitImageInfoAt(-1));
    EXPECT_FALSE(info.isPrintTarget(5));
}

// Each of the first three calls lacks one requirement: the ID, the name, or a width above zero.
// They leave the record without position data, and a later complete call still succeeds.
TEST(GalleryWrapRecord, InitializeNeedsAValidIdANameAndASize) {
    GWImageInfo info;
    info.initialize(ImageID(), "a", 0, {200, 100});
    info.initialize(ImageID(1, 0), "", 0, {200, 100});
    info.initialize(ImageID(1, 0), "a", 0, {0, 100});
    EXPECT_FALSE(info.frameSetPositionData());
    info.changeFrameSetPosition(2.0, Point(1, 1)); // nothing to change
    info.initialize(ImageID(1, 0), "a", 2, {201, 101});
    ASSERT_TRUE(info.frameSetPositionData());
    // The centre uses whole-number division, so 201x101 gives (100, 50) and the half pixel is
    // dropped.
    EXPECT_EQ(info.frameSetPositionData()->frameSetCenter_px(), Point(100, 50));
    EXPECT_EQ(info.rotate(), 2);
    info.changeFrameSetPosition(2.0, Point(7, 8));
    EXPECT_DOUBLE_EQ(info.frameSetPositionData()->imageScale(), 2.0);
}

} // namespace
} // namespace qmk::model
