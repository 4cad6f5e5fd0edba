// The locked entry lists, the size ladder and the cache systems.
#include "qmk/image/ImageCache.h"
#include "PixelFixture.h"
#include "RecipeFixture.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/PrinterAppFilter.h"

#include <gtest/gtest.h>

#include <thread>

namespace qmk::model {
namespace {

using test::patternImage;

struct CacheEntries : ::testing::Test, RecipeModels {
    std::shared_ptr<ImageProcessSetting> preview = makeSetting(RenderingMode::MainPreview);
    std::shared_ptr<ImageProcessSetting> thumbnail = makeSetting(RenderingMode::Thumbnail);

    std::shared_ptr<ImageProcessSetting> makeSetting(RenderingMode mode) const {
        return ImageProcessSettingFactory::createSetting(mode, adjust(), ImageSetting(), nullptr,
                                                         false, BitDepth::Bits8);
    }
    std::shared_ptr<CacheImageData> entry(CacheType type,
                                          std::shared_ptr<ImageData> image = patternImage(4, 4)) {
        return std::make_shared<CacheImageData>(std::move(image), preview, type,
                                                std::vector<std::shared_ptr<AdditionalData>>{});
    }
};

TEST_F(CacheEntries, AddingAStageReplacesOnlyThatStageAndKeepsTheOrder) {
    CacheImageDataList list;
    const auto first2 = entry(CacheType::Stage1);
    const auto stage3 = entry(CacheType::Stage2);
    const auto second2 = entry(CacheType::Stage1);
    list.add(first2);
    list.add(stage3);
    list.add(second2);
    const auto entries = list.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], stage3);
    EXPECT_EQ(entries[1], second2);
    // The most advanced stage the recipe may reuse.
    list.add(entry(CacheType::Stage3));
    EXPECT_EQ(list.find(*preview)->cacheType(), CacheType::Stage3);
    list.remove(CacheType::Stage3);
    EXPECT_EQ(list.find(*preview), stage3);
    list.remove(RenderingMode::MainPreview);
    EXPECT_TRUE(list.entries().empty());
}

TEST_F(CacheEntries, AnEntryStillShownStaysFindableUntilItsHolderLetsGo) {
    CacheImageDataList list;
    auto shown = patternImage(4, 4);
    const auto kept = entry(CacheType::Stage3, shown);
    list.add(kept);
    EXPECT_TRUE(kept->isImageDataUsing());
    list.remove(CacheType::Stage3);
    EXPECT_TRUE(list.entries().empty());
    EXPECT_EQ(list.find(*preview), kept);
    // A later change sees the preview has let go.
    shown.reset();
    EXPECT_FALSE(kept->isImageDataUsing());
    list.removeUnusedCache();
    EXPECT_EQ(list.find(*preview), nullptr);
    // An entry without image data is never in use.
    EXPECT_FALSE(entry(CacheType::Stage3, nullptr)->isImageDataUsing());
}

TEST_F(CacheEntries, TheLoadedImageIsNeverFoundAndOtherRecipesOnlyWhereTheyMatch) {
    CacheImageDataList list;
    list.add(entry(CacheType::Loaded));
    EXPECT_EQ(list.find(*preview), nullptr);
    list.add(entry(CacheType::Stage1));
    EXPECT_EQ(list.find(*thumbnail), nullptr); // a preview's stage is not a thumbnail's
    EXPECT_EQ(list.find(*preview)->cacheType(), CacheType::Stage1);
}

TEST_F(CacheEntries, UnusedEntriesGoAndTheRemovalCallbackRunsUnderTheLock) {
    CacheImageDataList list;
    auto shown = patternImage(4, 4);
    list.add(entry(CacheType::Stage1, shown));
    list.add(entry(CacheType::Stage2));
    list.removeUnusedCache();
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0]->cacheType(), CacheType::Stage1);
    bool called = false;
    list.remove([](const CacheImageData&) { return false; }, [&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(CacheEntries, TheMetaDataIsTheFirstDepthBlockWithoutAnImage) {
    const uint8_t bytes[] = {7, 8};
    auto withImage = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    withImage->setMetaData(bytes, 1);
    withImage->setAdditionalImageData(bytes, 2);
    auto hdr = std::make_shared<AdditionalData>(AdditionalDataType::HDR);
    hdr->setMetaData(bytes, 2);
    auto plain = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    plain->setMetaData(bytes + 1, 1);
    CacheImageData data(nullptr, preview, CacheType::Stage1, {withImage, hdr, plain});
    ASSERT_NE(data.getMetaDataRef(), nullptr);
    EXPECT_EQ(*data.getMetaDataRef(), 8);
    EXPECT_EQ(CacheImageData(nullptr, preview, CacheType::Stage1, {hdr}).getMetaDataRef(), nullptr);
}

TEST(CacheLadder, RequestsMapToLevelsByTheirShorterSide) {
    const ImageCache cache(ImageID(1, 0));
    struct Case {
        ImageSize size;
        bool thumbnail;
        CacheSizeTable level;
    };
    const Case cases[] = {
        {{6000, 4000}, true, CacheSizeTable::Size160},
        {{0, 0}, false, CacheSizeTable::Size400},
        {{400, 9000}, false, CacheSizeTable::Size400},
        {{401, 5000}, false, CacheSizeTable::Size800},
        {{800, 800}, false, CacheSizeTable::Size800},
        {{801, 900}, false, CacheSizeTable::Size1600},
        {{3200, 4000}, false, CacheSizeTable::Size3200},
        {{3201, 4000}, false, CacheSizeTable::Size6400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cache.calcCacheSizeTable(c.size, c.thumbnail), c.level)
            << c.size.width << " x " << c.size.height;
    }
    const auto ladder = getRequestSizeMap();
    ASSERT_EQ(ladder.size(), 6u);
    EXPECT_EQ(ladder.at(CacheSizeTable::Size160), 160u);
    EXPECT_EQ(ladder.at(CacheSizeTable::Size6400), 6400u);
}

TEST(CacheLadder, TheLoadSizeKeepsTheRequestsShapeUnlessItIsOffByMoreThanAPixel) {
    const ImageCache cache(ImageID(1, 0));
    struct Case {
        ImageSize request;
        ImageSize image;
        bool thumbnail;
        ImageSize load;
    };
    const Case cases[] = {
        {{1000, 667}, {6000, 4000}, false, {1199, 800}},
        {{2000, 1333}, {6000, 4000}, false, {2400, 1600}},
        {{1000, 500}, {6000, 4000}, false, {1200, 800}},
        {{160, 107}, {6000, 4000}, true, {239, 160}},
        {{160, 80}, {6000, 4000}, true, {320, 160}}, // thumbnails keep the request's shape
        {{667, 1000}, {4000, 6000}, false, {800, 1199}},
        {{300, 200}, {300, 200}, false, {300, 200}},
        {{0, 0}, {600, 400}, false, {600, 400}},
        {{0, 0}, {0, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cache.adjustRequestSizeIfNeeds(c.request, c.image, c.thumbnail), c.load)
            << c.request.width << " x " << c.request.height;
    }
}

TEST_F(CacheEntries, AnImageCacheFilesByLevelAndKeepsThumbnailsWhenPreviewsAreCleared) {
    ImageCache cache(ImageID(3, 0));
    EXPECT_EQ(cache.getImage(0, {1000, 667}, *preview, false), nullptr);
    EXPECT_TRUE(cache.levels().empty()); // a lookup creates nothing
    cache.add(0, {1000, 667}, patternImage(4, 4), {}, preview, CacheType::Stage3, false);
    cache.add(0, {160, 120}, patternImage(4, 4), {}, thumbnail, CacheType::Stage2, true);
    EXPECT_NE(cache.getImage(0, {900, 500}, *preview, false), nullptr); // same level
    EXPECT_EQ(cache.getImage(0, {2000, 1333}, *preview, false), nullptr);
    EXPECT_EQ(cache.levels(),
              (std::vector<CacheSizeTable>{CacheSizeTable::Size160, CacheSizeTable::Size800}));
    cache.remove(0, CacheSizeTable::Size3200, CacheType::Stage3);
    EXPECT_EQ(cache.levels().size(), 3u); // a removal makes the level's list
    cache.clearPreviewCache();
    EXPECT_EQ(cache.levels(), std::vector<CacheSizeTable>{CacheSizeTable::Size160});
    EXPECT_NE(cache.getImage(0, {160, 120}, *thumbnail, true), nullptr);
}

TEST_F(CacheEntries, TheTwoCacheSystemsAreClearedApart) {
    CacheManager manager;
    const ImageID id(5, 0);
    const auto main =
        manager.getCacheStrage(ImageCacheSystemID::Main, id, RenderingMode::Thumbnail);
    EXPECT_EQ(
        manager.getCacheStrage(ImageCacheSystemID::Main, ImageID(5, 9), RenderingMode::MainPreview),
        main); // identifiers compare by number
    const auto pattern =
        manager.getCacheStrage(ImageCacheSystemID::PatternPrint, id, RenderingMode::Thumbnail);
    EXPECT_NE(main, pattern);
    main->add(0, {160, 120}, patternImage(4, 4), {}, thumbnail, CacheType::Stage2, true);
    main->add(0, {800, 600}, patternImage(4, 4), {}, preview, CacheType::Stage3, false);
    pattern->add(0, {800, 600}, patternImage(4, 4), {}, preview, CacheType::Stage3, false);

    manager.clearPreviewCache(ImageCacheSystemID::Main, id);
    EXPECT_EQ(main->levels().size(), 1u);
    EXPECT_EQ(pattern->levels().size(), 1u);
    EXPECT_NE(pattern->getImage(0, {800, 600}, *preview, false), nullptr);

    manager.clearPreviewCache(ImageCacheSystemID::Main);
    EXPECT_TRUE(manager.previewCacheManager(ImageCacheSystemID::Main).caches().empty());
    // A cache handed out stays usable after its removal.
    EXPECT_NE(main->getImage(0, {160, 120}, *thumbnail, true), nullptr);
    EXPECT_EQ(manager.previewCacheManager(ImageCacheSystemID::PatternPrint).caches().size(), 1u);
    manager.clear(ImageCacheSystemID::PatternPrint, id);
    EXPECT_TRUE(manager.previewCacheManager(ImageCacheSystemID::PatternPrint).caches().empty());
}

TEST_F(CacheEntries, LookupsAndClearingOnTwoThreadsDoNotRace) {
    CacheManager manager;
    const ImageID id(8, 0);
    std::thread worker([&] {
        for (int i = 0; i < 300; ++i) {
            auto cache =
                manager.getCacheStrage(ImageCacheSystemID::Main, id, RenderingMode::MainPreview);
            cache->add(0, {800, 600}, patternImage(2, 2), {}, preview, CacheType::Stage3, false);
            static_cast<void>(cache->getImage(0, {800, 600}, *preview, false));
        }
    });
    for (int i = 0; i < 300; ++i) {
        manager.clearPreviewCache(ImageCacheSystemID::Main, id);
        manager.clearUnusedCache();
        if (i % 50 == 0) {
            manager.clearPreviewCache(ImageCacheSystemID::Main);
        }
    }
    worker.join();
    SUCCEED();
}

} // namespace
} // namespace qmk::model
