// Stored properties of a frame's place in the split grid.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <cstdint>

namespace qmk::model {

class GridPosBase : public Observable {
    QMK_MODEL_BASE(GridPosBase)
    QMK_PROPERTY(int32_t, Column, GridPos_Column, 0)
    QMK_PROPERTY(int32_t, Row, GridPos_Row, 0)
};

} // namespace qmk::model
