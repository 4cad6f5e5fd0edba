// The prepared drawing of a slot's image: which image, its rotation and the
// untrimmed source rectangle.
//
// The least the layout model reads of the page rendering's image drawing;
// the page rendering extends it when it is built.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/image/ImageID.h"
#include "qmk/layout/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class ImageDraw {
public:
    ImageDraw(std::shared_ptr<ImageID> imageID, ImageRotate rotate, const Rect& originalSrcRect)
        : imageID_(std::move(imageID))
        , rotate_(rotate)
        , originalSrcRect_(originalSrcRect) {}
    virtual ~ImageDraw() = default;

    std::shared_ptr<ImageID> getImageID() const { return imageID_; }
    ImageRotate getRotate() const { return rotate_; }
    Rect getOriginalSrcRect() const { return originalSrcRect_; }

private:
    std::shared_ptr<ImageID> imageID_;
    ImageRotate rotate_;
    Rect originalSrcRect_;
};

} // namespace qmk::model
