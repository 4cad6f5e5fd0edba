/*
 * Builds an entry whose new position starts at the rectangle's own left and top.
 */
#include "qmk/layout/ArrangementLayoutSlotInfo.h"

namespace qmk::model {

ArrangementLayoutSlotInfo::ArrangementLayoutSlotInfo(size_t srcSlotIndex, const Rect& rect)
    : srcSlotIndex_(srcSlotIndex)
    , rect_(rect)
    , newPosition_(rect.getLeft(), rect.getTop()) {}

} // namespace qmk::model
