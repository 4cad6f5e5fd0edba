// An ImageData seen as an IImageData; no copy, so the image data must
// outlive the wrapper.
#pragma once

#include "qmk/image/IImageData.h"
#include "qmk/image/ImageData.h"

namespace qmk::model {

class ImageDataWrapper : public IImageData {
public:
    explicit ImageDataWrapper(const ImageData& image)
        : image_(image) {}

    uint64_t dataSize() const override { return image_.dataSize(); }
    const uint8_t* data() const override { return image_.data(); }
    const ImageDataSpec& imageDataSpec() const override { return image_.imageDataSpec(); }
    uint32_t bytesPerRow() const override { return image_.rowBytes(); }
    ImageSize size() const override { return image_.imageSize(); }
    const std::string& uniqueIdStr() const override { return image_.uuid(); }

private:
    const ImageData& image_;
};

} // namespace qmk::model
