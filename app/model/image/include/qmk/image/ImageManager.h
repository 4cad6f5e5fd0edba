// The one gateway between the image model and pixels: the registered image
// loader, the image processor and the caches of both cache systems. A
// thumbnail or preview is answered from the cache when a finished stage
// exists; otherwise the image is loaded at its size level and the processor
// runs the remaining steps, filing its stages in the cache. The manager also
// makes the images of the HDR-print correction window (always loaded anew),
// forwards the loader's queries for the image root, and clears caches.
//
// Locks: the manager's lock serialises every load and processing run of
// thumbnails, previews, correction images and print pre-processing; cache
// lookups, cache clearing and print bands run without it. It is always
// taken before a cache lock, never inside one.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Mutex.h"
#include "qmk/image/ImResult.h"
#include "qmk/image/ImageCache.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/image/ImageLoaderTypes.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/ImageRect.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class AdditionalData;
class CacheImageData;
class ExifData;
class HRPState;
class IImageLoader;
class Image;
class ImageData;
class ImageProcessSetting;
class PrintPreProcessedImages;
class PrintPreProcessingRequestParam;

class ImageManager {
public:
    using AdditionalDataList = std::vector<std::shared_ptr<AdditionalData>>;

    ImageManager();
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;
    ~ImageManager();

    // Replaces any earlier loader; false for null. The caller keeps it alive.
    bool registerImageLoader(IImageLoader* loader);

    // The loader's queries; true when it answered 0, false without a loader.
    bool getImageCount(unsigned int* count) const;
    bool createImageName(unsigned int index, std::string* name);
    bool createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                             std::shared_ptr<ExifData>* exif,
                             std::shared_ptr<Resolution>* resolution);
    bool createImageDataSpec(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                             std::shared_ptr<ExifData>* exif,
                             std::shared_ptr<Resolution>* resolution);
    // As createImageDataSpec by path, answering the loader's result code
    // (ILResult) so that a caller can tell why a file was refused;
    // NotSupported without a loader.
    unsigned int describeImageFile(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                   std::shared_ptr<ExifData>* exif,
                                   std::shared_ptr<Resolution>* resolution);
    bool getImageProcMode(unsigned int index, unsigned int* mode) const;
    bool getCurrentIndex(unsigned int* index) const;

    // A thumbnail (rendering mode 0) or preview. Success also when
    // processing fails: the output then gets the best stage at hand. The
    // rectangle, the resolution and the last integer do not matter; the
    // first integer goes to the cache and the processor (callers pass 0).
    ImResult getImageData(ImageCacheSystemID system, const ImageID& id,
                          const ImageSize& requestSize,
                          const std::shared_ptr<ImageProcessSetting>& setting,
                          const std::shared_ptr<Image>& image, std::shared_ptr<ImageData>* out,
                          const ImageRect& rect, const Resolution& resolution, int imageItemId,
                          int unused);
    // The image of the HDR-print correction window, loaded at the request's
    // size within the image; false only when loading fails.
    bool getCorrectionImageData(const ImageID& id, const ImageSize& requestSize,
                                const std::shared_ptr<ImageProcessSetting>& setting,
                                const HRPState& state, const std::shared_ptr<Image>& image,
                                std::shared_ptr<ImageData>* out);

    // The image at that size and trim for printing: a file is read whole
    // and reduced, an index source delivers the size itself. additionalData
    // (may be null) receives the delivered additional data. Null on failure.
    std::shared_ptr<ImageData> imageDataForPrint(Image& image, const ImageProcessSetting& setting,
                                                 const ImageSourceInfo& source,
                                                 const ILImageSize& size, const ILTrimRect& trim,
                                                 AdditionalDataList* additionalData,
                                                 unsigned int sourceIndex) const;
    // The whole-image work of a placement before its bands; *out is made
    // for the request when empty. False when it succeeded or was not
    // needed, true when it failed.
    bool executePrintPreProcess(const PrintPreProcessingRequestParam& request,
                                const ImageProcessSetting& setting,
                                const std::shared_ptr<Image>& image,
                                std::shared_ptr<PrintPreProcessedImages>* out);
    // One print band of the trim, from the pre-processed main image or
    // loaded for exactly its source area. Takes no lock of the manager, so
    // it runs beside previews. False when the band was made, true when not.
    bool getPrintImageData(const std::shared_ptr<PrintPreProcessedImages>& pre, const ImageID& id,
                           const ImageSize& printSize,
                           const std::shared_ptr<ImageProcessSetting>& setting, Image& image,
                           std::shared_ptr<ImageData>* out, const ImageRect& trim,
                           const Resolution& resolution, int imageItemId, int filterId,
                           ImageRotate rotate);
    // The size of the copy the whole-image analyses (HDR pre-print, depth
    // mask) are made on: a long side of exactly kReductionLongSide pixels,
    // the largest the HDR analysis takes and the only one the depth analysis
    // takes, and the other side in proportion, truncated (smaller images are
    // enlarged).
    static constexpr uint32_t kReductionLongSide = 1200;
    static ImageSize reductionImageSize(const ImageSize& full);

    bool clearCache(ImageCacheSystemID system, const ImageID& id);
    // The image's preview levels; its thumbnails stay.
    bool clearPreviewCache(ImageCacheSystemID system, const ImageID& id);
    // Every cache of the system, thumbnails included.
    void clearPreviewCache(ImageCacheSystemID system);
    void clearGWEffectCache(ImageCacheSystemID system, const ImageID& id);
    // In both systems, every entry whose image nobody else holds.
    void clearUnusedCache();

    void releaseHandle(const ImageID& id, int imageItemId, ImageProcessingType type);

    // The continue callback of every processing run: always go on.
    bool imageProcessingCallback(void* userData);

    // Set when a running request is cancelled; nothing reads it yet.
    void setCancel(bool cancel) { cancel_.store(cancel); }
    bool isCancel() const { return cancel_.load(); }

    ImageProcessor& imageProcessor() { return *processor_; }
    CacheManager& cacheManager() { return caches_; }

protected:
    // The stage-0 entry of a thumbnail or preview: the image loaded at the
    // load size of the request's level. Null when loading fails.
    std::shared_ptr<CacheImageData>
    getPreProcessImageData(Image& image, const ImageID& id, const ImageSize& size,
                           const IImageCache& cache, const ImageRect& trim,
                           const std::shared_ptr<ImageProcessSetting>& setting);

private:
    struct Loaded;
    // Asks the loader by path for a file, else by the source index; 8 bits
    // unless the loader says otherwise.
    bool load(const Image& image, const ImageID& id, const ImageSize& size, const ImageRect& trim,
              const ImageProcessSetting& setting, Loaded* loaded) const;
    bool loadPixels(const ImageSourceInfo& source, unsigned int sourceIndex,
                    const ILImageSize& size, const ILTrimRect& trim,
                    const ImageProcessSetting& setting, Loaded* loaded) const;
    ContinueCallback continueCallback();

    std::atomic<IImageLoader*> loader_{nullptr};
    std::unique_ptr<ImageProcessor> processor_;
    common::Mutex mutex_;
    CacheManager caches_;
    std::atomic<bool> cancel_{false};
};

} // namespace qmk::model
