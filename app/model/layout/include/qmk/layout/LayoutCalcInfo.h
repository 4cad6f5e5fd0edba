// The layout-wide inputs of one slot edit: margin alignment, orientation,
// whether the vertical and horizontal alignments trade places, the aspect
// ratio to keep, the area the slot is limited to and the largest slot size.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

struct LayoutCalcInfo {
    LayoutCalcInfo(MarginAlignmentID marginAlignment, bool switchAlignment,
                   LayoutOrientation orientation, bool keepAspectRatio, double aspectRatio,
                   const Rect& limitArea, const Size& maxSize, bool limitToAreaOrigin = false)
        : marginAlignment(marginAlignment)
        , orientation(orientation)
        , switchAlignment(switchAlignment)
        , keepAspectRatio(keepAspectRatio)
        , aspectRatio(aspectRatio)
        , limitArea(limitArea)
        , maxSize(maxSize.getWidth(), maxSize.getHeight())
        , limitToAreaOrigin(limitToAreaOrigin) {}

    MarginAlignmentID marginAlignment;
    LayoutOrientation orientation;
    // Margin alignments 2 and 3 are read the other way round while set.
    bool switchAlignment;
    bool keepAspectRatio;
    // Width / height to keep.
    double aspectRatio;
    // The paper for one slot; a derived area for a group of selected slots.
    Rect limitArea;
    Size maxSize;
    // A move may not take the slot's origin above or left of the area's.
    bool limitToAreaOrigin;
};

} // namespace qmk::model
