// The synchronous thumbnail request the strip's items make (the image data
// creator answers it).
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class IThumbnailImageCreator {
public:
    virtual ~IThumbnailImageCreator() = default;
    // The image's thumbnail at most width x height pixels; null when it
    // cannot be made.
    virtual std::shared_ptr<ImageData> createThumbnail(ImageCacheSystemID cacheSystem,
                                                       const ImageID& id, uint32_t width,
                                                       uint32_t height) = 0;
};

} // namespace qmk::model
