// Stored properties of one frame of a frame set.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>

namespace qmk::model {

class GridPos;
class Rect;
class Size;

class GWFrameInfoBase : public Observable {
    QMK_MODEL_BASE(GWFrameInfoBase)
    // 1-based, in creation order.
    QMK_PROPERTY(int32_t, FrameNo, GWFrameInfo_FrameNo, 0)
    // The front face within the union of all frames.
    QMK_PROPERTY(std::shared_ptr<Rect>, FrameRect_100mm, GWFrameInfo_FrameRect_100mm)
    // The frame with its sides and folds.
    QMK_PROPERTY(std::shared_ptr<Size>, OuterSize_100mm, GWFrameInfo_OuterSize_100mm)
    QMK_PROPERTY(std::shared_ptr<GridPos>, GridPos, GWFrameInfo_GridPos)
};

} // namespace qmk::model
