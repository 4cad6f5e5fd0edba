// The cached results of one print pre-processing.
#include "qmk/image/PrintPreProcessedImages.h"

namespace qmk::model {

// Holds the images produced for one pre-processing request, together with that request, and
// answers questions about them by image type. The image, presence and process-info queries all go
// through cacheImageDataAtType, so a type that was not added comes out as null or false. Request
// comparison and the settings come from request_, which may be null.
PrintPreProcessedImages::PrintPreProcessedImages(
    std::shared_ptr<PrintPreProcessingRequestParam> request)
    : request_(std::move(request)) {}

void PrintPreProcessedImages::addImageData(std::shared_ptr<PrintPreProcessedCacheImageData> image) {
    images_.push_back(std::move(image));
}

std::shared_ptr<PrintPreProcessedCacheImageData>
PrintPreProcessedImages::cacheImageDataAtType(PrintPreProcessedImageDataType type) const {
    // Null entries are passed over and the first match wins, so a second image added with the same
    // type stays hidden behind the first.
    for (const auto& image : images_) {
        if (image && image->type() == type) {
            return image;
        }
    }
    return nullptr;
}

bool PrintPreProcessedImages::hasMainImageCache() const {
    return cacheImageDataAtType(PrintPreProcessedImageDataType::MainImageCache) != nullptr;
}

std::shared_ptr<ImageData>
PrintPreProcessedImages::fullImageData(PrintPreProcessedImageDataType type) const {
    const auto image = cacheImageDataAtType(type);
    if (!image || !image->imageDataHolder()) {
        return nullptr;
    }
    return image->imageDataHolder()->imageData();
}

std::shared_ptr<ImageData>
PrintPreProcessedImages::partImageData(PrintPreProcessedImageDataType type, const ImageRect& rect,
                                       ImageSize* size) const {
    const auto image = cacheImageDataAtType(type);
    if (!image || !image->imageDataHolder()) {
        return nullptr;
    }
    const ImageDataHolder& holder = *image->imageDataHolder();
    // The size is written only when the holder has its full image; otherwise the caller's value
    // stays as it was, while the part is still asked for.
    if (size && holder.imageData()) {
        *size = holder.imageSize_px();
    }
    return holder.partImageData(rect);
}

bool PrintPreProcessedImages::hasImageData(PrintPreProcessedImageDataType type) const {
    return fullImageData(type) != nullptr;
}

bool PrintPreProcessedImages::isSame(const PrintPreProcessingRequestParam& request) const {
    // Without a request nothing matches, so a search over several results passes this one over.
    return request_ && request_->isSame(request);
}

std::shared_ptr<ImagePreProcessSetting> PrintPreProcessedImages::imagePreProcessSetting() const {
    return request_ ? request_->imagePreProcessSetting() : nullptr;
}

const MetaData* PrintPreProcessedImages::processInfo(AdditionalDataType kind) const {
    const auto main = cacheImageDataAtType(PrintPreProcessedImageDataType::MainImageCache);
    if (!main) {
        return nullptr;
    }
    for (const auto& entry : main->additionalData()) {
        if (entry && entry->type() == kind && entry->metaData()) {
            // The pointer carries no ownership and must not be used after the metadata behind it
            // is gone.
            return entry->metaData().get();
        }
    }
    return nullptr;
}

const uint8_t* PrintPreProcessedImages::drpProcessInfo() const {
    const MetaData* info = processInfo(AdditionalDataType::DepthCapableRaw);
    return info ? info->data() : nullptr;
}

const uint8_t* PrintPreProcessedImages::hrpProcessInfo(uint64_t* size) const {
    const MetaData* info = processInfo(AdditionalDataType::HDR);
    if (!info) {
        return nullptr;
    }
    // Reached only when there is metadata: on a null result the caller's size is left untouched.
    if (size) {
        *size = info->dataSize();
    }
    return info->data();
}

} // namespace qmk::model
