// The size ladder, the per-image caches and the two cache systems.
#include "qmk/image/ImageCache.h"

#include "qmk/image/ImageData.h"

#include <algorithm>
#include <cmath>

namespace qmk::model {

namespace {

// Indexed by the numeric value of CacheSizeTable, so the order and the number of entries must
// follow that enum.
constexpr uint32_t kLevelLength[] = {160, 400, 800, 1600, 3200, 6400};

// There is no range check: the level has to be one of the six in the table.
uint32_t levelLength(CacheSizeTable level) {
    return kLevelLength[static_cast<int32_t>(level)];
}

// Ensures that lock_ is never null, so the methods can dereference it without a test.
std::shared_ptr<common::Mutex> ownLockIfNone(std::shared_ptr<common::Mutex> lock) {
    return lock ? std::move(lock) : std::make_shared<common::Mutex>();
}

} // namespace

std::map<CacheSizeTable, uint32_t> getRequestSizeMap() {
    std::map<CacheSizeTable, uint32_t> map;
    for (int32_t level = 0; level < 6; ++level) {
        map.emplace(static_cast<CacheSizeTable>(level), kLevelLength[level]);
    }
    return map;
}

ImageCache::ImageCache(const ImageID& id, std::shared_ptr<common::Mutex> lock)
    : id_(id)
    , lock_(ownLockIfNone(std::move(lock))) {}

// The shorter side picks the smallest level that covers it: 800 gives Size800 and 801 gives
// Size1600. Size160 is reserved for thumbnails, so even a tiny preview lands in Size400, and sides
// beyond 6400 share the top level.
CacheSizeTable ImageCache::calcCacheSizeTable(const ImageSize& size, bool thumbnail) const {
    if (thumbnail) {
        return CacheSizeTable::Size160;
    }
    const uint32_t shorter = std::min(size.width, size.height);
    if (shorter > 3200) {
        return CacheSizeTable::Size6400;
    }
    if (shorter > 1600) {
        return CacheSizeTable::Size3200;
    }
    if (shorter > 800) {
        return CacheSizeTable::Size1600;
    }
    if (shorter > 400) {
        return CacheSizeTable::Size800;
    }
    return CacheSizeTable::Size400;
}

// Gives the size to load so that the image fits its cache level. A 900 x 600 request for a 6000 x
// 4000 image has the shorter side 600, hence level 800 and ratio 1.5, and loads 1200 x 800.
ImageSize ImageCache::adjustRequestSizeIfNeeds(const ImageSize& requestSize,
                                               const ImageSize& imageSize, bool thumbnail) const {
    const uint32_t length = levelLength(calcCacheSizeTable(requestSize, thumbnail));
    // A ratio error of 1 / length shifts the other side by one pixel at this level, so smaller
    // differences count as rounding.
    const double tolerance = 1.0 / length;
    const bool landscape = requestSize.width >= requestSize.height;
    // The longer side over the shorter, of the request and of the image.
    const double requestRatio = landscape
                                    ? static_cast<double>(requestSize.width) / requestSize.height
                                    : static_cast<double>(requestSize.height) / requestSize.width;
    // Measured along the request's orientation, so it drops below 1 if the image lies the other
    // way. A 600 x 900 request for a 6000 x 4000 image gives 0.667 and loads 800 x 533.
    const double imageRatio = landscape ? static_cast<double>(imageSize.width) / imageSize.height
                                        : static_cast<double>(imageSize.height) / imageSize.width;
    double ratio = requestRatio;
    // A side of 0 makes the floating-point division infinite or NaN, and the image's ratio is used
    // instead. A thumbnail keeps the requested ratio even where it differs from the image's.
    if (!std::isfinite(requestRatio) ||
        (!thumbnail && std::fabs(requestRatio - imageRatio) > tolerance)) {
        ratio = imageRatio;
    }
    if (!std::isfinite(ratio)) {
        // A side of 0 in the request and the image: nothing to scale by.
        return imageSize;
    }
    const auto longer = static_cast<uint32_t>(length * ratio);
    const ImageSize load = landscape ? ImageSize{longer, length} : ImageSize{length, longer};
    // Images are not enlarged for the cache: if either side would exceed the original, the
    // original size is used.
    if (load.width > imageSize.width || load.height > imageSize.height) {
        return imageSize;
    }
    return load;
}

// Creates the level on first use, whereas findList only looks and may return null.
std::shared_ptr<CacheImageDataList> ImageCache::getCacheList(CacheSizeTable level) {
    common::MutexLock lock(*lock_, true);
    auto& list = lists_[level];
    if (!list) {
        list = std::make_shared<CacheImageDataList>();
    }
    return list;
}

std::shared_ptr<CacheImageDataList> ImageCache::findList(CacheSizeTable level) const {
    common::MutexLock lock(*lock_, true);
    const auto it = lists_.find(level);
    return it == lists_.end() ? nullptr : it->second;
}

// The level comes from the same calculation as in getImage, so a later lookup finds the entry.
// Requests for 900 x 600 and 1000 x 700 both map to Size800 and share one list.
void ImageCache::add(int32_t, const ImageSize& requestSize,
                     const std::shared_ptr<ImageData>& imageData,
                     const std::vector<std::shared_ptr<AdditionalData>>& additionalData,
                     const std::shared_ptr<ImageProcessSetting>& setting, CacheType type,
                     bool thumbnail) {
    getCacheList(calcCacheSizeTable(requestSize, thumbnail))
        ->add(std::make_shared<CacheImageData>(imageData, setting, type, additionalData));
}

std::shared_ptr<CacheImageData> ImageCache::getImage(int32_t, const ImageSize& requestSize,
                                                     const ImageProcessSetting& setting,
                                                     bool thumbnail) const {
    const auto list = findList(calcCacheSizeTable(requestSize, thumbnail));
    return list ? list->find(setting) : nullptr;
}

void ImageCache::remove(int32_t, CacheSizeTable level, CacheType type) {
    // Going through getCacheList means that a level not used before is created empty here and then
    // appears in levels().
    getCacheList(level)->remove(type);
}

// Drops all levels except the thumbnails. The lists move into a local declared before the lock, so
// their images are freed after the mutex is released and other threads don't wait for it.
void ImageCache::clearPreviewCache() {
    std::map<CacheSizeTable, std::shared_ptr<CacheImageDataList>> dropped;
    common::MutexLock lock(*lock_, true);
    for (auto it = lists_.begin(); it != lists_.end();) {
        if (it->first == CacheSizeTable::Size160) {
            ++it;
        } else {
            // The iterator has to step on before extract() takes the node out, because extraction
            // would leave it pointing outside the map.
            dropped.insert(lists_.extract(it++));
        }
    }
    lock.unlock();
}

// The lists are collected under the lock and cleared after it is released. The shared pointers
// keep them alive even if another thread drops the level in between. Thumbnails are left out.
void ImageCache::clearGWEffectCache() {
    std::vector<std::shared_ptr<CacheImageDataList>> lists;
    {
        common::MutexLock lock(*lock_, true);
        for (const auto& [level, list] : lists_) {
            if (level != CacheSizeTable::Size160) {
                lists.push_back(list);
            }
        }
    }
    for (const auto& list : lists) {
        list->clearGWEffectImage();
    }
}

// Works like clearGWEffectCache, but includes the thumbnail level.
void ImageCache::clearUnusedCache() {
    std::vector<std::shared_ptr<CacheImageDataList>> lists;
    {
        common::MutexLock lock(*lock_, true);
        for (const auto& [level, list] : lists_) {
            lists.push_back(list);
        }
    }
    for (const auto& list : lists) {
        list->removeUnusedCache();
    }
}

std::vector<CacheSizeTable> ImageCache::levels() const {
    common::MutexLock lock(*lock_, true);
    std::vector<CacheSizeTable> levels;
    for (const auto& [level, list] : lists_) {
        levels.push_back(level);
    }
    return levels;
}

ImageCacheManager::ImageCacheManager(std::shared_ptr<common::Mutex> lock)
    : lock_(ownLockIfNone(std::move(lock))) {}

// The search and the insertion happen under one lock, so two threads asking for the same new ID
// get the same cache. Each cache receives the manager's own mutex.
std::shared_ptr<ImageCache> ImageCacheManager::getCacheRef(const ImageID& id) {
    common::MutexLock lock(*lock_, true);
    for (const auto& cache : caches_) {
        if (cache->getImageID() == id) {
            return cache;
        }
    }
    caches_.push_back(std::make_shared<ImageCache>(id, lock_));
    return caches_.back();
}

std::shared_ptr<ImageCache> ImageCacheManager::findCache(const ImageID& id) const {
    common::MutexLock lock(*lock_, true);
    for (const auto& cache : caches_) {
        if (cache->getImageID() == id) {
            return cache;
        }
    }
    return nullptr;
}

void ImageCacheManager::clear(const ImageID& id) {
    std::vector<std::shared_ptr<ImageCache>> dropped;
    common::MutexLock lock(*lock_, true);
    std::erase_if(caches_, [&](const std::shared_ptr<ImageCache>& cache) {
        if (cache->getImageID() != id) {
            return false;
        }
        // Keeps a reference past the erase, so the last owner lets go only after the unlock. Code
        // that still holds this cache can go on using it, but new lookups no longer find it.
        dropped.push_back(cache);
        return true;
    });
    lock.unlock();
}

// Uses findCache instead of getCacheRef, so clearing an unknown ID does nothing and creates no
// empty cache.
void ImageCacheManager::clearPreviewCache(const ImageID& id) {
    if (const auto cache = findCache(id)) {
        cache->clearPreviewCache();
    }
}

void ImageCacheManager::clearPreviewGWEffectCache(const ImageID& id) {
    if (const auto cache = findCache(id)) {
        cache->clearGWEffectCache();
    }
}

void ImageCacheManager::clearAll() {
    std::vector<std::shared_ptr<ImageCache>> dropped;
    common::MutexLock lock(*lock_, true);
    dropped.swap(caches_);
    lock.unlock();
}

// Walks over a copy of the list, so the mutex is not held for the whole round and caches may come
// and go meanwhile.
void ImageCacheManager::clearUnusedCache() {
    for (const auto& cache : caches()) {
        cache->clearUnusedCache();
    }
}

std::vector<std::shared_ptr<ImageCache>> ImageCacheManager::caches() const {
    common::MutexLock lock(*lock_, true);
    return caches_;
}

// Both systems share one mutex. lock_ has to be initialised before systems_; if it were still null
// at that point, each manager would make a mutex of its own.
CacheManager::CacheManager()
    : lock_(std::make_shared<common::Mutex>())
    , systems_{ImageCacheManager(lock_), ImageCacheManager(lock_)} {}

// The ID is used directly as an index without a check, so it must be 0 or 1.
ImageCacheManager& CacheManager::previewCacheManager(ImageCacheSystemID system) {
    return systems_[static_cast<size_t>(system)];
}

// The rendering mode plays no part in the choice of cache.
std::shared_ptr<ImageCache> CacheManager::getCacheStrage(ImageCacheSystemID system,
                                                         const ImageID& id, RenderingMode) {
    return previewCacheManager(system).getCacheRef(id);
}

void CacheManager::clear(ImageCacheSystemID system, const ImageID& id) {
    previewCacheManager(system).clear(id);
}

void CacheManager::clearPreviewCache(ImageCacheSystemID system, const ImageID& id) {
    previewCacheManager(system).clearPreviewCache(id);
}

// This overload removes whole caches, thumbnails included, whereas the one that takes an ID keeps
// the Size160 level.
void CacheManager::clearPreviewCache(ImageCacheSystemID system) {
    previewCacheManager(system).clearAll();
}

void CacheManager::clearGWEffectCache(ImageCacheSystemID system, const ImageID& id) {
    previewCacheManager(system).clearPreviewGWEffectCache(id);
}

void CacheManager::clearUnusedCache() {
    for (auto& system : systems_) {
        system.clearUnusedCache();
    }
}

} // namespace qmk::model
