// What the mouse handlers of a window that edits a rectangular selection in
// an image drive: drawing a new selection, resizing it from a handle, moving
// it and dragging it against the image border. Rectangles and points are in
// image pixels.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/RectDouble.h"

namespace qmk::model {

class ISelectedAreaEditor {
public:
    virtual ~ISelectedAreaEditor() = default;
    // The rectangle drawn so far, its fixed corner at anchor; allowSmall is
    // set while the button is down and cleared on release.
    virtual void select(const RectDouble& rect, CornerEdge anchor, bool allowSmall) = 0;
    // The selection as the drag started, handle dragged to point.
    virtual void resize(const RectDouble& rect, CornerEdge handle, const PointDouble& point) = 0;
    // The selection's new origin.
    virtual void move(const PointDouble& origin) = 0;
    // One step of dragging the selection, squeezed against the image border.
    virtual void moveAndResize(const RectDouble& startRect, const PointDouble& startPoint,
                               const PointDouble& point, const PointDouble& referencePoint) = 0;
};

} // namespace qmk::model
