// One image of the image root described.
#include "qmk/imagemodel/ImageRootQueries.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/Image.h"

namespace qmk::model {

// Describes one image by name, size and resolution, looking it up through context_ on each call.
// The bool methods check the image and the output pointers before writing, so on false the
// caller's variables are unchanged.
bool ImageRootQueries::imageName(const ImageID& id, std::string* name) const {
    const auto image = context_.findImage(id);
    if (image == nullptr || name == nullptr) {
        return false;
    }
    *name = image->getName();
    return true;
}

bool ImageRootQueries::imageSize(const ImageID& id, ImageSize* size) const {
    const auto image = context_.findImage(id);
    if (image == nullptr || size == nullptr) {
        return false;
    }
    *size = image->imageSize();
    return true;
}

// An unknown id gives a default ImageSize; callers that must tell it from a real size should use
// imageSize, which reports failure.
ImageSize ImageRootQueries::getImageSize(const ImageID& id) const {
    const auto image = context_.findImage(id);
    return image ? image->imageSize() : ImageSize();
}

std::shared_ptr<Size100mm> ImageRootQueries::originalImageSize_100mm(const ImageID& id) const {
    const auto image = context_.findImage(id);
    return image ? image->imageSize_100mm() : Size100mm::create(0, 0);
}

bool ImageRootQueries::imageResolution(const ImageID& id, uint32_t* horizontal,
                                       uint32_t* vertical) const {
    const auto image = context_.findImage(id);
    // One null pointer refuses the whole call, even if the other value could have been delivered.
    if (image == nullptr || horizontal == nullptr || vertical == nullptr) {
        return false;
    }
    *horizontal = image->resolutionX_1000dpi();
    *vertical = image->resolutionY_1000dpi();
    return true;
}

} // namespace qmk::model
