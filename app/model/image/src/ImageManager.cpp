// The image manager: the loader's queries, thumbnails, previews and the
// correction images.
#include "qmk/image/ImageManager.h"

#include "qmk/analytics/GABuildTimer.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/CacheImageData.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IImageLoader.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageReducer.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"

#include <algorithm>

namespace qmk::model {

namespace {

// A size clamped to the image's: an image smaller in either side is taken whole.
ImageSize clampToImage(const ImageSize& size, const ImageSize& full) {
    return (full.width < size.width || full.height < size.height) ? full : size;
}

bool isIndexSource(const ImageSourceInfo& source) {
    return !source.isFileInput();
}

} // namespace

struct ImageManager::Loaded {
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::Bits8;
    std::vector<std::shared_ptr<AdditionalData>> additionalData;
    ILImageSize size;

    // The delivered pixels as a buffer described by the image's format.
    std::shared_ptr<ImageData> imageData(const Image& image) const {
        if (!pixels || !pixels->data()) {
            return nullptr;
        }
        return std::make_shared<ImageData>(image.imageDataSpec(), rowBytes, pixels->data(),
                                           pixels->dataSize(), ImageSize{size.width, size.height},
                                           ImageRect{});
    }
};

ImageManager::ImageManager()
    : processor_(std::make_unique<ImageProcessor>()) {}

ImageManager::~ImageManager() = default;

bool ImageManager::registerImageLoader(IImageLoader* loader) {
    common::MutexLock lock(mutex_, true);
    loader_.store(loader);
    return loader != nullptr;
}

bool ImageManager::getImageCount(unsigned int* count) const {
    IImageLoader* loader = loader_.load();
    return loader && loader->getImageCount(count) == ILResult::Success;
}

bool ImageManager::createImageName(unsigned int index, std::string* name) {
    IImageLoader* loader = loader_.load();
    return loader && loader->createImageName(index, name) == ILResult::Success;
}

bool ImageManager::createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                       std::shared_ptr<ExifData>* exif,
                                       std::shared_ptr<Resolution>* resolution) {
    IImageLoader* loader = loader_.load();
    if (!loader ||
        loader->createImageDataSpec(index, spec, exif, resolution) != ILResult::Success) {
        return false;
    }
    // A host's RGB document without a profile of its own is taken as sRGB,
    // as an image file without one is (and as its preview shows it), a gray
    // one as gray on sRGB's tone curve: the colour conversions need the
    // image's profile, and would otherwise fail the photo off its page (a
    // CMYK one has no such profile to be taken as and stays without).
    if (spec && *spec && !(*spec)->colorProfile.isFile() && (*spec)->colorProfile.dataSize() == 0) {
        if ((*spec)->colorFormat == ColorFormat::RGB) {
            (*spec)->colorProfile = ColorProfileData(ColorProfileUtils::sRGBProfilePath());
        } else if ((*spec)->colorFormat == ColorFormat::Gray) {
            (*spec)->colorProfile = ColorProfileData(ColorProfileUtils::sGrayProfilePath());
        }
    }
    return true;
}

bool ImageManager::createImageDataSpec(const std::string& path,
                                       std::shared_ptr<ImageDataSpec>* spec,
                                       std::shared_ptr<ExifData>* exif,
                                       std::shared_ptr<Resolution>* resolution) {
    return describeImageFile(path, spec, exif, resolution) == ILResult::Success;
}

unsigned int ImageManager::describeImageFile(const std::string& path,
                                             std::shared_ptr<ImageDataSpec>* spec,
                                             std::shared_ptr<ExifData>* exif,
                                             std::shared_ptr<Resolution>* resolution) {
    IImageLoader* loader = loader_.load();
    return loader ? loader->createImageDataSpec(path, spec, exif, resolution)
                  : ILResult::NotSupported;
}

bool ImageManager::getImageProcMode(unsigned int index, unsigned int* mode) const {
    IImageLoader* loader = loader_.load();
    return loader && loader->getImageProcMode(index, mode) == ILResult::Success;
}

bool ImageManager::getCurrentIndex(unsigned int* index) const {
    IImageLoader* loader = loader_.load();
    return loader && loader->getCurrentIndex(index) == ILResult::Success;
}

bool ImageManager::imageProcessingCallback(void*) {
    return true;
}

ContinueCallback ImageManager::continueCallback() {
    return [this](void* userData) { return imageProcessingCallback(userData); };
}

bool ImageManager::load(const Image& image, const ImageID& id, const ImageSize& size,
                        const ImageRect& trim, const ImageProcessSetting& setting,
                        Loaded* loaded) const {
    return loadPixels(image.imageSourceInfo(), id.getSourceIndex(), {size.width, size.height},
                      trim.isZero() ? ILTrimRect{} : toILTrimRect(trim), setting, loaded);
}

bool ImageManager::loadPixels(const ImageSourceInfo& source, unsigned int sourceIndex,
                              const ILImageSize& size, const ILTrimRect& trim,
                              const ImageProcessSetting& setting, Loaded* loaded) const {
    IImageLoader* loader = loader_.load();
    if (!loader) {
        return false;
    }
    const auto mode = static_cast<ILImageMode>(setting.imageMode());
    const unsigned int develop = setting.developMode();
    const common::GABuildTimer timer(common::TIMING_CATEROGY_FILELOAD, common::TIMING_NAME_FILELOAD,
                                     true);
    const unsigned int result =
        isIndexSource(source)
            ? loader->createImageData(sourceIndex, size, trim, mode, develop, &loaded->pixels,
                                      &loaded->rowBytes, &loaded->depth, &loaded->additionalData,
                                      &loaded->size)
            : loader->createImageData(source.filePath, size, trim, mode, develop, &loaded->pixels,
                                      &loaded->rowBytes, &loaded->depth, &loaded->additionalData,
                                      &loaded->size);
    return result == ILResult::Success;
}

std::shared_ptr<CacheImageData>
ImageManager::getPreProcessImageData(Image& image, const ImageID& id, const ImageSize& size,
                                     const IImageCache& cache, const ImageRect& trim,
                                     const std::shared_ptr<ImageProcessSetting>& setting) {
    const bool thumbnail = setting->renderingMode() == RenderingMode::Thumbnail;
    const ImageSize full = image.imageSize();
    const ImageSize loadSize = cache.adjustRequestSizeIfNeeds(size, full, thumbnail);
    const ImageSourceType sourceType = image.imageSourceInfo().type;
    // A high-resolution preview of a file or Lightroom image is made from
    // the whole image, reduced.
    const bool reduce =
        static_cast<ILImageMode>(setting->imageMode()) == ILImageMode::HighResolutionPreview &&
        (sourceType == ImageSourceType::LightroomFolder || sourceType == ImageSourceType::File) &&
        !(loadSize == full);
    Loaded loaded;
    if (!load(image, id, reduce ? full : loadSize, trim, *setting, &loaded)) {
        return nullptr;
    }
    if (sourceType == ImageSourceType::RawDevelopmentHost &&
        isIndexSource(image.imageSourceInfo())) {
        image.setDepth(loaded.depth);
    }
    std::shared_ptr<ImageData> pixels;
    if (reduce) {
        if (!loaded.pixels) {
            return nullptr;
        }
        ImageDataSpec delivered = image.imageDataSpec();
        delivered.width = loaded.size.width;
        delivered.height = loaded.size.height;
        pixels = ImageReducer::reduce(delivered, loaded.rowBytes, *loaded.pixels, loadSize);
    } else {
        pixels = loaded.imageData(image);
    }
    if (!pixels) {
        return nullptr;
    }
    return std::make_shared<CacheImageData>(std::move(pixels), setting, CacheType::Loaded,
                                            std::move(loaded.additionalData));
}

ImResult ImageManager::getImageData(ImageCacheSystemID system, const ImageID& id,
                                    const ImageSize& requestSize,
                                    const std::shared_ptr<ImageProcessSetting>& setting,
                                    const std::shared_ptr<Image>& image,
                                    std::shared_ptr<ImageData>* out, const ImageRect&,
                                    const Resolution&, int imageItemId, int) {
    if (!out || !setting || !image) {
        return ImResult::Failure;
    }
    const RenderingMode mode = setting->renderingMode();
    const bool thumbnail = mode == RenderingMode::Thumbnail;
    const ImageSize full = image->imageSize();
    ImageSize size = thumbnail ? full.getInscribedSize(requestSize) : requestSize;
    size = clampToImage(size, full);
    const auto cache = caches_.getCacheStrage(system, id, mode);
    std::shared_ptr<CacheImageData> found = cache->getImage(imageItemId, size, *setting, thumbnail);
    // A finished stage needs no lock.
    if (found && ((thumbnail && found->is2ndCache()) ||
                  (mode == RenderingMode::MainPreview && found->is3rdCache()))) {
        *out = found->imageData();
        return ImResult::Success;
    }
    common::MutexLock lock(mutex_, true);
    if (!found) {
        found = getPreProcessImageData(*image, id, size, *cache, ImageRect{}, setting);
        if (!found) {
            return ImResult::Failure;
        }
    }
    std::shared_ptr<ImageData> processed;
    int code = 3;
    if (thumbnail) {
        code = processor_->processThumbnailImage(setting, cache.get(), size, imageItemId,
                                                 found->additionalDataList(), found,
                                                 continueCallback(), this, &processed);
    } else if (mode != RenderingMode::Print) {
        code = processor_->processMainPreviewImage(
            setting, cache.get(), size, imageItemId, found->additionalDataList(), found,
            continueCallback(), this, image->isHRPAvailable(), &processed);
    }
    *out = (code == 0 && processed) ? processed : found->imageData();
    return ImResult::Success;
}

bool ImageManager::getCorrectionImageData(const ImageID& id, const ImageSize& requestSize,
                                          const std::shared_ptr<ImageProcessSetting>& setting,
                                          const HRPState& state,
                                          const std::shared_ptr<Image>& image,
                                          std::shared_ptr<ImageData>* out) {
    if (!setting || !image || !out) {
        return false;
    }
    setting->setHRPState(state);
    common::MutexLock lock(mutex_, true);
    const ImageSize full = image->imageSize();
    const ImageSize size = clampToImage(full.getInscribedSize(requestSize), full);
    Loaded loaded;
    if (!load(*image, id, size, ImageRect{}, *setting, &loaded)) {
        return false;
    }
    if (isIndexSource(image->imageSourceInfo())) {
        image->setDepth(loaded.depth);
    }
    auto pixels = loaded.imageData(*image);
    if (!pixels) {
        return false;
    }
    const auto source = std::make_shared<CacheImageData>(
        pixels, setting, CacheType::Loaded, std::vector<std::shared_ptr<AdditionalData>>{});
    std::shared_ptr<ImageData> processed;
    const int code = processor_->processHRPPreviewImage(setting, loaded.additionalData, source,
                                                        continueCallback(), this, &processed);
    *out = (code == 0 && processed) ? processed : pixels;
    return true;
}

ImageSize ImageManager::reductionImageSize(const ImageSize& full) {
    const uint32_t longSide = std::max(full.width, full.height);
    if (longSide == 0) {
        return {};
    }
    // In whole numbers: dividing by the scale max / 1200 in floating point
    // made some long sides 1199 (4960 / (4960 / 1200.0) is 1199.99...), which
    // the depth analysis refuses.
    const auto share = [longSide](uint32_t side) {
        return static_cast<uint32_t>(uint64_t{side} * kReductionLongSide / longSide);
    };
    return {share(full.width), share(full.height)};
}

std::shared_ptr<ImageData>
ImageManager::imageDataForPrint(Image& image, const ImageProcessSetting& setting,
                                const ImageSourceInfo& source, const ILImageSize& size,
                                const ILTrimRect& trim, AdditionalDataList* additionalData,
                                unsigned int sourceIndex) const {
    Loaded loaded;
    if (isIndexSource(source)) {
        if (!loadPixels(source, sourceIndex, size, trim, setting, &loaded)) {
            return nullptr;
        }
        if (source.type == ImageSourceType::RawDevelopmentHost) {
            image.setDepth(loaded.depth);
        }
        if (additionalData) {
            *additionalData = loaded.additionalData;
        }
        return loaded.imageData(image);
    }
    // A file is read at its own size and reduced.
    const ImageDataSpec& spec = image.imageDataSpec();
    if (!loadPixels(source, sourceIndex, {spec.width, spec.height}, trim, setting, &loaded) ||
        !loaded.pixels) {
        return nullptr;
    }
    ImageDataSpec delivered = spec;
    delivered.width = loaded.size.width;
    delivered.height = loaded.size.height;
    auto reduced =
        ImageReducer::reduce(delivered, loaded.rowBytes, *loaded.pixels, {size.width, size.height});
    if (reduced && additionalData) {
        *additionalData = loaded.additionalData;
    }
    return reduced;
}

bool ImageManager::executePrintPreProcess(const PrintPreProcessingRequestParam& request,
                                          const ImageProcessSetting& setting,
                                          const std::shared_ptr<Image>& image,
                                          std::shared_ptr<PrintPreProcessedImages>* out) {
    const auto pre = request.imagePreProcessSetting();
    if (!pre || !pre->needPrintPreProcess()) {
        return false;
    }
    if (!image || !out) {
        return true;
    }
    const ImageSize full = image->imageSize();
    const Size& requested = request.requestSize_px();
    const ImageSize size = clampToImage({static_cast<uint32_t>(std::max(0, requested.getWidth())),
                                         static_cast<uint32_t>(std::max(0, requested.getHeight()))},
                                        full);
    const unsigned int sourceIndex = request.imageID().getSourceIndex();
    common::MutexLock lock(mutex_, true);
    const ImageSourceInfo source = image->imageSourceInfo();
    AdditionalDataList additional;
    std::shared_ptr<ImageData> main;
    if (pre->needMainImageCache() || pre->needHDR(nullptr)) {
        main = imageDataForPrint(*image, setting, source, {size.width, size.height}, {},
                                 &additional, sourceIndex);
        if (!main) {
            return true;
        }
    }
    BandHdrInfo band;
    for (const auto& entry : additional) {
        if (entry && entry->hasBandHdrInfo()) {
            band = entry->bandHdrInfo();
            break;
        }
    }
    if (pre->needLUMEQ()) {
        const uint8_t* drpInfo = nullptr;
        uint64_t drpInfoSize = 0;
        for (const auto& entry : additional) {
            if (entry && entry->type() == AdditionalDataType::DepthCapableRaw &&
                entry->metaData() && entry->metaData()->data()) {
                drpInfo = entry->metaData()->data();
                drpInfoSize = entry->metaData()->dataSize();
                break;
            }
        }
        if (!processor_->canApplyDrp(drpInfo, drpInfoSize)) {
            pre->setAvairableLUMEQ(false);
        }
    }
    std::shared_ptr<ImageData> reduction;
    if (pre->needReductionImage()) {
        const ImageSize reduced = reductionImageSize(full);
        // A failure leaves the reduction empty; the processor says whether
        // it was needed.
        reduction = imageDataForPrint(*image, setting, source, {reduced.width, reduced.height}, {},
                                      nullptr, sourceIndex);
    }
    if (!*out) {
        *out = std::make_shared<PrintPreProcessedImages>(
            std::make_shared<PrintPreProcessingRequestParam>(request));
    }
    const int code = processor_->processPrePrintImage(
        *pre, setting, size, request.imageID(), request.imageItemId(), main, reduction, additional,
        band, request.outputResolution(), continueCallback(), this, out);
    return code != 0;
}

bool ImageManager::getPrintImageData(const std::shared_ptr<PrintPreProcessedImages>& pre,
                                     const ImageID& id, const ImageSize& printSize,
                                     const std::shared_ptr<ImageProcessSetting>& setting,
                                     Image& image, std::shared_ptr<ImageData>* out,
                                     const ImageRect& trim, const Resolution& resolution,
                                     int imageItemId, int filterId, ImageRotate rotate) {
    if (!pre || !setting || !out) {
        return true;
    }
    const auto preSetting = pre->imagePreProcessSetting();
    if (!preSetting) {
        return true;
    }
    const bool mainCache = pre->hasMainImageCache();
    const void* drpInfo = mainCache ? pre->drpProcessInfo() : nullptr;
    const ImageSize full = image.imageSize();
    const auto calc =
        ImageDataCalc::create(*processor_, *preSetting, setting, id.getId(), imageItemId, filterId,
                              printSize, trim, full, resolution, drpInfo, rotate);
    if (!calc) {
        return true;
    }
    const ImageRect sourceTrim = *calc->getSrcTrim_px();
    ImageRect hdrTrim;
    ImageRect validRect;
    calc->getHrpSrcTrim_px(sourceTrim, rotate, &hdrTrim, &validRect);

    std::shared_ptr<ImageData> main;
    ImageSize mainSize;
    BandHdrInfo band;
    if (!mainCache) {
        mainSize = clampToImage(printSize, full);
        Loaded loaded;
        if (!loadPixels(image.imageSourceInfo(), id.getSourceIndex(),
                        {mainSize.width, mainSize.height}, toILTrimRect(hdrTrim), *setting,
                        &loaded)) {
            return true;
        }
        main = loaded.imageData(image);
        if (setting->needHRP()) {
            for (const auto& entry : loaded.additionalData) {
                if (entry && entry->hasBandHdrInfo()) {
                    band = entry->bandHdrInfo();
                    break;
                }
            }
        }
    } else {
        main =
            pre->partImageData(PrintPreProcessedImageDataType::MainImageCache, hdrTrim, &mainSize);
    }
    if (!main) {
        return true;
    }
    std::shared_ptr<ImageData> second;
    if (pre->hasImageData(PrintPreProcessedImageDataType::DAMask)) {
        second = pre->fullImageData(PrintPreProcessedImageDataType::DAMask);
    } else if (pre->cacheImageDataAtType(PrintPreProcessedImageDataType::LumeqMask)) {
        second = pre->partImageData(PrintPreProcessedImageDataType::LumeqMask, sourceTrim);
    }
    std::shared_ptr<ImageData> made;
    const int code = processor_->processPrintImage(
        *preSetting, *setting, id, imageItemId, second, main, hdrTrim, mainSize, validRect,
        continueCallback(), this, calc, drpInfo, band, resolution, &made);
    if (code != 0 || !made) {
        return true;
    }
    made->setSourceRect(calc->getImageValidRect(made->imageSize()));
    *out = std::move(made);
    return false;
}

bool ImageManager::clearCache(ImageCacheSystemID system, const ImageID& id) {
    caches_.clear(system, id);
    return true;
}

bool ImageManager::clearPreviewCache(ImageCacheSystemID system, const ImageID& id) {
    caches_.clearPreviewCache(system, id);
    return true;
}

void ImageManager::clearPreviewCache(ImageCacheSystemID system) {
    caches_.clearPreviewCache(system);
}

void ImageManager::clearGWEffectCache(ImageCacheSystemID system, const ImageID& id) {
    caches_.clearGWEffectCache(system, id);
}

void ImageManager::clearUnusedCache() {
    caches_.clearUnusedCache();
}

void ImageManager::releaseHandle(const ImageID& id, int imageItemId, ImageProcessingType type) {
    processor_->releaseHandle(id.getId(), imageItemId, type);
}

} // namespace qmk::model
