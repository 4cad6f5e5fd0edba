// The read-only view of a pixel buffer that the platform image bridge takes.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageDataFormat.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class IImageData {
public:
    virtual uint64_t dataSize() const = 0;
    // Null when the pixels are not in memory.
    virtual const uint8_t* data() const = 0;
    virtual const ImageDataSpec& imageDataSpec() const = 0;
    virtual uint32_t bytesPerRow() const = 0;
    // Pixel width and height of the buffer.
    virtual ImageSize size() const = 0;
    // The identity of the buffer (a UUID text).
    virtual const std::string& uniqueIdStr() const = 0;
    // Last, after the operations.
    virtual ~IImageData() = default;
};

} // namespace qmk::model
