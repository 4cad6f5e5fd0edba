// Stored properties of an image's identifier: its number, unique in the
// process (-1 unset), and the index of the image in its source, the host's
// image list or the imported batch (0xFFFFFFFF unset).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ImagePropertyIds.h"

#include <cstdint>

namespace qmk::model {

class ImageIDBase : public Observable {
    QMK_MODEL_BASE(ImageIDBase)
    QMK_PROPERTY(int32_t, Id, ImageID_Id, -1)
    QMK_PROPERTY(uint32_t, SourceIndex, ImageID_SourceIndex, 0xFFFFFFFFu)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~ImageIDBase() override;
};

} // namespace qmk::model
