// The results of one print pre-processing: the request they answer and the
// cached images in the order they were added. Filled once by the pre-print
// processing, then only read by the print bands of the same job; it holds
// no lock. Missing types, holders or additional data give empty answers.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageRect.h"
#include "qmk/image/PrintPreProcessedCacheImageData.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class ImagePreProcessSetting;

class PrintPreProcessedImages {
public:
    explicit PrintPreProcessedImages(std::shared_ptr<PrintPreProcessingRequestParam> request);

    void addImageData(std::shared_ptr<PrintPreProcessedCacheImageData> image);
    // The first cached image of the type; null when none.
    std::shared_ptr<PrintPreProcessedCacheImageData>
    cacheImageDataAtType(PrintPreProcessedImageDataType type) const;
    // A cached image of type 0 exists (with or without image data).
    bool hasMainImageCache() const;
    // The holder's whole image; null without a cached image of the type or
    // without a holder.
    std::shared_ptr<ImageData> fullImageData(PrintPreProcessedImageDataType type) const;
    // The holder's part for the rectangle (read from the cache file for a
    // file-backed image); *size, when given, receives the holder's image
    // size first. Null, *size untouched, without the type or its holder.
    std::shared_ptr<ImageData> partImageData(PrintPreProcessedImageDataType type,
                                             const ImageRect& rect,
                                             ImageSize* size = nullptr) const;
    // The cached image of the type exists and its holder holds an image.
    bool hasImageData(PrintPreProcessedImageDataType type) const;
    bool isSame(const PrintPreProcessingRequestParam& request) const;
    const std::shared_ptr<PrintPreProcessingRequestParam>& request() const { return request_; }
    std::shared_ptr<ImagePreProcessSetting> imagePreProcessSetting() const;
    // The metadata bytes of the first entry of the depth-capable RAW kind
    // with metadata in the main image cache's additional data; null when
    // there is none.
    const uint8_t* drpProcessInfo() const;
    // Likewise of the HDR kind; *size, when given, receives the byte count.
    // Null, *size untouched, when there is none.
    const uint8_t* hrpProcessInfo(uint64_t* size = nullptr) const;

private:
    const MetaData* processInfo(AdditionalDataType kind) const;

    std::shared_ptr<PrintPreProcessingRequestParam> request_;
    std::vector<std::shared_ptr<PrintPreProcessedCacheImageData>> images_;
};

} // namespace qmk::model
