// One processed stage of an image kept for later requests, and the locked
// list of the stages of one image at one size level. The image worker
// thread adds and looks up entries while the main thread clears them, so
// the list guards itself; image buffers are freed outside its lock.
#pragma once

#include "qmk/common/Mutex.h"
#include "qmk/image/ImageProcessSetting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class AdditionalData;
class ImageData;

// Never changed after construction.
class CacheImageData {
public:
    CacheImageData(std::shared_ptr<ImageData> imageData,
                   std::shared_ptr<ImageProcessSetting> setting, CacheType cacheType,
                   std::vector<std::shared_ptr<AdditionalData>> additionalData);

    const std::shared_ptr<ImageData>& imageData() const { return imageData_; }
    const std::shared_ptr<ImageProcessSetting>& imageProcessSetting() const { return setting_; }
    std::vector<std::shared_ptr<AdditionalData>> additionalDataList() const {
        return additionalData_;
    }
    CacheType cacheType() const { return cacheType_; }
    bool is0thCache() const { return cacheType_ == CacheType::Stage0; }
    bool is1stCache() const { return cacheType_ == CacheType::Stage1; }
    bool is2ndCache() const { return cacheType_ == CacheType::Stage2; }
    bool is3rdCache() const { return cacheType_ == CacheType::Stage3; }

    // This stage, made under a recipe that lets the other recipe reuse it.
    bool isSame(CacheType type, const ImageProcessSetting& setting) const;
    // The metadata bytes of the first depth-capable RAW block that carries no
    // image; null when there is none.
    const uint8_t* getMetaDataRef() const;
    // Someone besides this entry holds the image data.
    bool isImageDataUsing() const;

private:
    std::shared_ptr<ImageData> imageData_;
    std::vector<std::shared_ptr<AdditionalData>> additionalData_;
    std::shared_ptr<ImageProcessSetting> setting_;
    CacheType cacheType_;
};

class CacheImageDataList {
public:
    using Predicate = std::function<bool(const CacheImageData&)>;

    CacheImageDataList() = default;
    CacheImageDataList(const CacheImageDataList&) = delete;
    CacheImageDataList& operator=(const CacheImageDataList&) = delete;

    // Replaces the entry of the same stage, whatever its recipe.
    void add(const std::shared_ptr<CacheImageData>& entry);
    // Takes out the entries the predicate picks (those still shown elsewhere
    // stay findable until their holder lets go), then calls the callback, if
    // any, under the lock; it must not call into this list.
    void remove(const Predicate& predicate, const std::function<void()>& callback);
    void remove(CacheType type);
    void remove(RenderingMode mode);
    void removeUnusedCache();
    // Gallery-wrap effect images are made after the lookup and never stored
    // here, so there is nothing to drop.
    void clearGWEffectImage() {}

    // The most advanced reusable stage (3rd, 2nd, 1st, 0th); never the image
    // as loaded. Empty when none.
    std::shared_ptr<CacheImageData> find(const ImageProcessSetting& setting) const;
    // The current entries, oldest first.
    std::vector<std::shared_ptr<CacheImageData>> entries() const;

private:
    // The first entry of that stage the recipe may reuse, current entries
    // before retired ones, under the list's lock.
    std::shared_ptr<CacheImageData> findCacheImageData(CacheType type,
                                                       const ImageProcessSetting& setting,
                                                       const common::MutexLock& held) const;

    std::vector<std::shared_ptr<CacheImageData>> entries_;
    // Removed while their image was still shown; dropped once it is not.
    std::vector<std::shared_ptr<CacheImageData>> retired_;
    mutable common::Mutex mutex_;
};

} // namespace qmk::model
