// Stored properties of the image root: every image in the order obtained,
// the images the current filter lets through, and whether one more file may
// be imported.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ImagePropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Image;

class ImageRootBase : public Observable {
    QMK_MODEL_BASE(ImageRootBase)
    // Lists are equal when they hold the same image objects in the same order.
    QMK_PROPERTY_VSTORE(std::vector<std::shared_ptr<Image>>, MasterImages, ImageRoot_MasterImages)
    QMK_PROPERTY(std::vector<std::shared_ptr<Image>>, MainImages, ImageRoot_MainImages)
    QMK_PROPERTY(bool, CanAddImageFile, ImageRoot_CanAddImageFile, true)
};

} // namespace qmk::model
