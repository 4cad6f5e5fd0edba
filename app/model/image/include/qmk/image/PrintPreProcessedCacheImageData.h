// One result of a print pre-processing: an image in its holder (in memory or
// in a cache file), the additional data that goes with it and what kind of
// image it is.
#pragma once

#include "qmk/image/AdditionalData.h"
#include "qmk/image/ImageDataHolder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

enum class PrintPreProcessedImageDataType : int32_t {
    // The prepared whole image; its additional data carries the engines'
    // process information.
    MainImageCache = 0,
    // The depth mask of depth-capable RAW data.
    LumeqMask = 1,
    // The depth-analysis mask, computed on the reduced image.
    DAMask = 3,
};

class PrintPreProcessedCacheImageData {
public:
    PrintPreProcessedCacheImageData(std::shared_ptr<ImageDataHolder> holder,
                                    std::vector<std::shared_ptr<AdditionalData>>&& additionalData,
                                    PrintPreProcessedImageDataType type)
        : holder_(std::move(holder))
        , additionalData_(std::move(additionalData))
        , type_(type) {}

    // May be empty.
    const std::shared_ptr<ImageDataHolder>& imageDataHolder() const { return holder_; }
    const std::vector<std::shared_ptr<AdditionalData>>& additionalData() const {
        return additionalData_;
    }
    PrintPreProcessedImageDataType type() const { return type_; }

private:
    std::shared_ptr<ImageDataHolder> holder_;
    std::vector<std::shared_ptr<AdditionalData>> additionalData_;
    PrintPreProcessedImageDataType type_;
};

} // namespace qmk::model
