// The image root as the gallery wrap reads it.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Size100mm;

class IGWImageRootAccessor {
public:
    virtual ~IGWImageRootAccessor() = default;
    virtual std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const = 0;
    virtual std::vector<ImageID> getImageIDs() const = 0;
    // The rotation of the target's gallery-wrap record; 0 without one.
    virtual ImageRotate gwRotate() const = 0;
};

} // namespace qmk::model
