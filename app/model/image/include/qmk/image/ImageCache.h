// The processed previews of the images, filed by size level. A request is
// mapped to one of six levels by its shorter side and loaded at that level's
// length, so every later request of the same level may start from its
// results. ImageCache holds one image's levels, ImageCacheManager the
// caches of one cache system, CacheManager the two systems (the main
// window's and the pattern-print window's).
//
// Locks: one per CacheManager guards the vectors of caches and every
// cache's map of levels; each entry list has its own. No code holds both:
// a list is taken out under the first and used after it is released.
// Nothing evicts: entries leave only when cleared or replaced.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Mutex.h"
#include "qmk/image/CacheImageData.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageProcessSetting.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qmk::model {

class AdditionalData;
class ImageData;

// The size level of a request; level 0 holds thumbnails only.
enum class CacheSizeTable : int32_t {
    Size160 = 0,
    Size400 = 1,
    Size800 = 2,
    Size1600 = 3,
    Size3200 = 4,
    Size6400 = 5,
};

// Each level's length in pixels: 160, 400, 800, 1600, 3200, 6400.
std::map<CacheSizeTable, uint32_t> getRequestSizeMap();

class IImageCache {
public:
    virtual ~IImageCache() = default;
    // Files the stage at the level of the request size.
    virtual void add(int32_t unused, const ImageSize& requestSize,
                     const std::shared_ptr<ImageData>& imageData,
                     const std::vector<std::shared_ptr<AdditionalData>>& additionalData,
                     const std::shared_ptr<ImageProcessSetting>& setting, CacheType type,
                     bool thumbnail) = 0;
    // The most advanced reusable stage at the request's level; empty when none.
    virtual std::shared_ptr<CacheImageData> getImage(int32_t unused, const ImageSize& requestSize,
                                                     const ImageProcessSetting& setting,
                                                     bool thumbnail) const = 0;
    // The size to load the image at for the request.
    virtual ImageSize adjustRequestSizeIfNeeds(const ImageSize& requestSize,
                                               const ImageSize& imageSize,
                                               bool thumbnail) const = 0;
    virtual void remove(int32_t unused, CacheSizeTable level, CacheType type) = 0;
    virtual ImageID getImageID() const = 0;
};

class ImageCache : public IImageCache {
public:
    // The lock guards the map of levels; a cache of its own when null.
    explicit ImageCache(const ImageID& id, std::shared_ptr<common::Mutex> lock = nullptr);

    void add(int32_t unused, const ImageSize& requestSize,
             const std::shared_ptr<ImageData>& imageData,
             const std::vector<std::shared_ptr<AdditionalData>>& additionalData,
             const std::shared_ptr<ImageProcessSetting>& setting, CacheType type,
             bool thumbnail) override;
    // Creates no level.
    std::shared_ptr<CacheImageData> getImage(int32_t unused, const ImageSize& requestSize,
                                             const ImageProcessSetting& setting,
                                             bool thumbnail) const override;
    // The level's length on the shorter side; the longer side follows the
    // request's shape, or the image's when the request's ratio is off by
    // more than 1 / length; an image smaller than that is loaded whole.
    ImageSize adjustRequestSizeIfNeeds(const ImageSize& requestSize, const ImageSize& imageSize,
                                       bool thumbnail) const override;
    // Creates the level's list when it had none.
    void remove(int32_t unused, CacheSizeTable level, CacheType type) override;
    ImageID getImageID() const override { return id_; }

    // Thumbnails 0; else by the shorter side: above 3200 level 5, above 1600
    // 4, above 800 3, above 400 2, else 1.
    CacheSizeTable calcCacheSizeTable(const ImageSize& size, bool thumbnail) const;
    // Created empty on first use.
    std::shared_ptr<CacheImageDataList> getCacheList(CacheSizeTable level);
    // Drops levels 1 to 5; the thumbnails stay.
    void clearPreviewCache();
    void clearGWEffectCache();
    void clearUnusedCache();
    // The levels that have a list.
    std::vector<CacheSizeTable> levels() const;

private:
    std::shared_ptr<CacheImageDataList> findList(CacheSizeTable level) const;

    ImageID id_;
    std::map<CacheSizeTable, std::shared_ptr<CacheImageDataList>> lists_;
    std::shared_ptr<common::Mutex> lock_;
};

class ImageCacheManager {
public:
    explicit ImageCacheManager(std::shared_ptr<common::Mutex> lock = nullptr);

    // The image's cache, created and appended when there is none.
    std::shared_ptr<ImageCache> getCacheRef(const ImageID& id);
    void clear(const ImageID& id);
    void clearPreviewCache(const ImageID& id);
    void clearPreviewGWEffectCache(const ImageID& id);
    void clearAll();
    void clearUnusedCache();
    std::vector<std::shared_ptr<ImageCache>> caches() const;

private:
    std::shared_ptr<ImageCache> findCache(const ImageID& id) const;

    std::vector<std::shared_ptr<ImageCache>> caches_;
    std::shared_ptr<common::Mutex> lock_;
};

class CacheManager {
public:
    CacheManager();
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

    std::shared_ptr<ImageCache> getCacheStrage(ImageCacheSystemID system, const ImageID& id,
                                               RenderingMode unused);
    ImageCacheManager& previewCacheManager(ImageCacheSystemID system);
    void clear(ImageCacheSystemID system, const ImageID& id);
    // The image's preview levels.
    void clearPreviewCache(ImageCacheSystemID system, const ImageID& id);
    // Every cache of the system, thumbnails included.
    void clearPreviewCache(ImageCacheSystemID system);
    void clearGWEffectCache(ImageCacheSystemID system, const ImageID& id);
    void clearUnusedCache();

private:
    std::shared_ptr<common::Mutex> lock_;
    std::array<ImageCacheManager, 2> systems_;
};

} // namespace qmk::model
