// What one image of the image root is: its name, pixel size, size in 1/100
// mm and resolution. An unknown id gives a neutral answer (false with the
// output untouched, 0 x 0).
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageID.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class Size100mm;

class ImageRootQueries {
public:
    // The context outlives the queries.
    explicit ImageRootQueries(const ImageRootContext& context)
        : context_(context) {}

    // True and the name stored; false for a null pointer.
    bool imageName(const ImageID& id, std::string* name) const;
    // True and the pixel size stored; false for a null pointer.
    bool imageSize(const ImageID& id, ImageSize* size) const;
    ImageSize getImageSize(const ImageID& id) const;
    // The full size in 1/100 mm from the horizontal resolution.
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const;
    // Thousandths of a dot per inch; false when either pointer is null.
    bool imageResolution(const ImageID& id, uint32_t* horizontal, uint32_t* vertical) const;

private:
    const ImageRootContext& context_;
};

} // namespace qmk::model
