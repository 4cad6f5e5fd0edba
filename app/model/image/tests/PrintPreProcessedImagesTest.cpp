// The results of print pre-processing: requests, cached images and the list
// of a print run.
#include "qmk/image/PrintPreProcessedImages.h"
#include "PixelFixture.h"
#include "PreProcessSettingDouble.h"
#include "RecipeFixture.h"
#include "qmk/image/PrintPreProcessedImagesList.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using Type = PrintPreProcessedImageDataType;

// Tests how finished pre-processing results are matched to print requests, stored by type and read
// back. The fixture builds requests that share one setting over an empty image root, and cached
// images that may lack pixels or carry additional data. A request identifies a set of results, the
// list looks sets up by request, and each set then serves whole images, cut-outs and the engines'
// process information.
struct PreProcessedImages : ::testing::Test, RecipeModels {
    EmptyImageRoot root;
    std::shared_ptr<ImageID> id = ImageID::create(0);
    // Built from root and id, so it must stay declared after them: members are initialised in the
    // order of declaration.
    std::shared_ptr<PreProcessSettingDouble> setting =
        std::make_shared<PreProcessSettingDouble>(root, id, *colorManagement);

    // All requests share the fixture's setting, so two of them differ only in the arguments a test
    // passes.
    std::shared_ptr<PrintPreProcessingRequestParam> request(int32_t item = 0, int32_t filter = 3,
                                                            BitDepth depth = BitDepth::Bits16,
                                                            Size size = Size(2400, 1600),
                                                            Resolution res = {600, 600}) {
        return std::make_shared<PrintPreProcessingRequestParam>(*id, item, size, res, filter, depth,
                                                                setting);
    }
    static std::shared_ptr<AdditionalData> entry(AdditionalDataType type,
                                                 std::vector<uint8_t> metadata) {
        auto data = std::make_shared<AdditionalData>(type);
        // Empty input leaves the entry without any metadata, a state that the process information
        // lookup has to skip.
        if (!metadata.empty()) {
            data->setMetaData(metadata.data(), metadata.size());
        }
        return data;
    }
    // A null image still gets a holder here. A cached image with no holder at all is a different
    // case, which a test must build by hand.
    static std::shared_ptr<PrintPreProcessedCacheImageData>
    cached(Type type, std::shared_ptr<ImageData> image,
           std::vector<std::shared_ptr<AdditionalData>> data = {}) {
        return std::make_shared<PrintPreProcessedCacheImageData>(
            std::make_shared<ImageDataHolder>(image, false), std::move(data), type);
    }
};

TEST_F(PreProcessedImages, OnePreProcessingServesEveryItemOfTheImage) {
    const auto base = request();
    struct Case {
        const char* what;
        std::shared_ptr<PrintPreProcessingRequestParam> other;
        bool same;
    };
    // Each row changes one input against the base request, so a wrong answer points to one part of
    // the comparison. Only the item may differ.
    const Case cases[] = {
        {"another item", request(4), true},
        {"another filter id", request(0, 5), false},
        {"another print depth", request(0, 3, BitDepth::Bits8), false},
        {"another size", request(0, 3, BitDepth::Bits16, Size(2400, 1601)), false},
        {"another vertical resolution",
         request(0, 3, BitDepth::Bits16, Size(2400, 1600), {600, 300}), false},
        {"another image",
         std::make_shared<PrintPreProcessingRequestParam>(ImageID(id->getId() + 1, 0), 0,
                                                          Size(2400, 1600), Resolution{600, 600}, 3,
                                                          BitDepth::Bits16, setting),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base->isSame(*c.other), c.same) << c.what;
    }
    // Other whole-image needs make another pre-processing.
    auto hdr = std::make_shared<PreProcessSettingDouble>(root, id, *colorManagement);
    hdr->hdr = true;
    EXPECT_FALSE(base->isSame(PrintPreProcessingRequestParam(*id, 0, Size(2400, 1600), {600, 600},
                                                             3, BitDepth::Bits16, hdr)));

    PrintPreProcessedImagesList list;
    EXPECT_FALSE(list.findPreProcessedImages(*base));
    auto first = std::make_shared<PrintPreProcessedImages>(base);
    auto second = std::make_shared<PrintPreProcessedImages>(request(0, 5));
    // The non-matching set goes in first and a duplicate of the wanted one last. The lookup for
    // item 9 must therefore pass over the first entry and return the earlier of two equal matches.
    list.addPreProcessedImages(second);
    list.addPreProcessedImages(first);
    list.addPreProcessedImages(std::make_shared<PrintPreProcessedImages>(request(2)));
    EXPECT_EQ(list.findPreProcessedImages(*request(9)), first);
    EXPECT_EQ(list.findPreProcessedImages(*request(0, 5)), second);
    EXPECT_FALSE(list.findPreProcessedImages(*request(0, 6)));
    EXPECT_EQ(first->imagePreProcessSetting(), setting);
}

TEST_F(PreProcessedImages, AnEmptyHolderCountsAsMainImageCacheWithoutImageData) {
    PrintPreProcessedImages images(request());
    EXPECT_FALSE(images.hasMainImageCache());
    images.addImageData(std::make_shared<PrintPreProcessedCacheImageData>(
        nullptr, std::vector<std::shared_ptr<AdditionalData>>{}, Type::DAMask));
    // The holder is present but has no pixels. The check for a main image cache looks only for
    // this holder, while the calls for image data need an image inside it.
    images.addImageData(cached(Type::MainImageCache, nullptr));
    EXPECT_TRUE(images.hasMainImageCache());
    EXPECT_FALSE(images.hasImageData(Type::MainImageCache));
    EXPECT_FALSE(images.fullImageData(Type::MainImageCache));
    // The size starts at a value no call would produce, to show that a failed cut leaves the
    // caller's variable alone.
    ImageSize size{5, 5};
    EXPECT_FALSE(images.partImageData(Type::MainImageCache, {0, 0, 2, 2}, &size));
    EXPECT_EQ(size, (ImageSize{5, 5}));
    // A cached image without a holder.
    EXPECT_FALSE(images.hasImageData(Type::DAMask));
    EXPECT_FALSE(images.partImageData(Type::DAMask, {0, 0, 2, 2}, &size));
    EXPECT_FALSE(images.cacheImageDataAtType(Type::LumeqMask));
}

TEST_F(PreProcessedImages, ImagesAreFoundByTypeAndCutByRectangle) {
    PrintPreProcessedImages images(request());
    const auto main = test::patternImage(40, 30);
    const auto mask = test::patternImage(40, 30, ColorFormat::Gray);
    images.addImageData(cached(Type::LumeqMask, mask));
    images.addImageData(cached(Type::MainImageCache, main));
    // A second mask of another size is added so that the lookup by type has to choose.
    images.addImageData(cached(Type::LumeqMask, test::patternImage(4, 4, ColorFormat::Gray)));
    EXPECT_TRUE(images.hasImageData(Type::MainImageCache));
    EXPECT_EQ(images.fullImageData(Type::LumeqMask), mask); // the first of the type
    ImageSize size;
    // The rectangle is x, y, width and height. The returned size is that of the whole image, 40 by
    // 30, and not of the 8 by 6 part.
    const auto part = images.partImageData(Type::MainImageCache, {10, 5, 8, 6}, &size);
    ASSERT_TRUE(part);
    EXPECT_EQ(size, (ImageSize{40, 30}));
    EXPECT_EQ(part->imageSize(), (ImageSize{8, 6}));
    // The first byte proves the offset: (10 * 7 + 5 * 13) & 0xFF is 135, while a cut from the
    // corner would start with 0.
    EXPECT_EQ(part->data()[0], test::patternSample(10, 5, 0));
    EXPECT_TRUE(images.partImageData(Type::LumeqMask, {0, 0, 3, 3}));
    EXPECT_FALSE(images.hasImageData(Type::DAMask));
}

TEST_F(PreProcessedImages, ProcessInformationComesFromTheMainImageCache) {
    PrintPreProcessedImages images(request());
    // 99 is a marker: it must survive both failed lookups, because the size is written only when
    // information is found.
    uint64_t size = 99;
    EXPECT_EQ(images.drpProcessInfo(), nullptr);
    EXPECT_EQ(images.hrpProcessInfo(&size), nullptr);
    // Another type's additional data is not the engines' process information.
    images.addImageData(
        cached(Type::LumeqMask, nullptr, {entry(AdditionalDataType::DepthCapableRaw, {9, 9})}));
    // The first entry has no metadata and is passed over, so the second one answers with its first
    // byte 1 and the third is not reached. The missing image does not matter, as the information
    // hangs on the cached entry.
    images.addImageData(cached(Type::MainImageCache, nullptr,
                               {entry(AdditionalDataType::DepthCapableRaw, {}),
                                entry(AdditionalDataType::DepthCapableRaw, {1, 2, 3}),
                                entry(AdditionalDataType::DepthCapableRaw, {4, 5})}));
    const uint8_t* drp = images.drpProcessInfo();
    ASSERT_NE(drp, nullptr);
    EXPECT_EQ(drp[0], 1);
    EXPECT_EQ(images.hrpProcessInfo(&size), nullptr);
    EXPECT_EQ(size, 99u);

    // A new set holds only the HDR entry, which shows that each of the two lookups accepts its own
    // data type and ignores the other's.
    PrintPreProcessedImages hdr(request());
    hdr.addImageData(
        cached(Type::MainImageCache, nullptr, {entry(AdditionalDataType::HDR, {7, 8, 9, 10, 11})}));
    const uint8_t* hrp = hdr.hrpProcessInfo(&size);
    ASSERT_NE(hrp, nullptr);
    EXPECT_EQ(hrp[4], 11);
    EXPECT_EQ(size, 5u);
    // The size argument may be left out. The same address comes back, so the pointer leads to the
    // stored bytes and not to a new copy for each call.
    EXPECT_EQ(hdr.hrpProcessInfo(), hrp);
    EXPECT_EQ(hdr.drpProcessInfo(), nullptr);
}

} // namespace
} // namespace qmk::model
