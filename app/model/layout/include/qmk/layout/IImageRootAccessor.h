// Read access to the image root: the images, their names, items, sizes and
// trimming rectangles. Implemented by the image model.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/image/ImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class Image;
class Size100mm;

class IImageRootAccessor {
public:
    virtual ~IImageRootAccessor() = default;
    // The identifier of the image at the index; unset when there is none.
    virtual ImageID imageID(int index) const = 0;
    virtual std::shared_ptr<Image> getImage(const ImageID& id) const = 0;
    // The images currently shown, in order.
    virtual std::vector<std::shared_ptr<Image>> mainImages() const = 0;
    virtual void imageName(const ImageID& id, std::string* name) const = 0;
    virtual std::vector<ImageID> getImageIDs() const = 0;
    virtual std::vector<int> getImageItemIDs(const ImageID& id) const = 0;
    virtual bool removeImageCount(const ImageID& id, int itemID) const = 0;
    // The full size in 1/100 mm; 0 x 0 when the root has no such image.
    virtual std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const = 0;
    // Fills the trimming rectangle in pixels; false when it is not known.
    virtual bool imageTrimRect(const ImageID& id, int itemID, Rect* result) const = 0;
};

} // namespace qmk::model
