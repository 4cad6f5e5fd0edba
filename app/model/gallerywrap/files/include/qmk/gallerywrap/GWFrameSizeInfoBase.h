// Stored properties of one frame-size entry.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameSizeType.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

// Declares the observable properties of a frame-size entry, each tied to an identifier from the
// gallery-wrap list. The size is held by shared pointer, so a forward declaration is enough. Type
// starts as custom although IsCustom starts false.
class Size100mm;

class GWFrameSizeInfoBase : public Observable {
    QMK_MODEL_BASE(GWFrameSizeInfoBase)
    QMK_PROPERTY(GWFrameSizeType, Type, GWFrameSizeInfo_Type, GWFrameSizeTypeCustom)
    QMK_PROPERTY(std::string, Id, GWFrameSizeInfo_Id)
    QMK_PROPERTY(std::string, Name, GWFrameSizeInfo_Name)
    QMK_PROPERTY(std::shared_ptr<Size100mm>, Size_100mm, GWFrameSizeInfo_Size_100mm)
    QMK_PROPERTY(bool, IsCustom, GWFrameSizeInfo_IsCustom, false)
};

} // namespace qmk::model
