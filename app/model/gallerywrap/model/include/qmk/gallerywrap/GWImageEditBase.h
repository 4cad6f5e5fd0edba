// Stored properties of the gallery-wrap image edit: the whole image shown in
// the window and the part of it the frame set covers (image pixels). The
// covered part's store step may be overridden.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>

namespace qmk::model {

class ImageDraw;
class RectDouble;

class GWImageEditBase : public Observable {
    QMK_MODEL_BASE(GWImageEditBase)
    QMK_PROPERTY(std::shared_ptr<ImageDraw>, ImageDraw_px, GWImageEdit_ImageDraw_px)
    QMK_PROPERTY_VSTORE(std::shared_ptr<RectDouble>, EdittableRect_px, GWImageEdit_EdittableRect_px)
};

} // namespace qmk::model
