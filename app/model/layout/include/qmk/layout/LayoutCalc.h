// The geometry rules every slot edit obeys. A slot is at least 254 x 254 and at
// most the maximum slot size, and it always touches the paper: its right edge
// never goes left of the paper's left edge, its left edge never past the
// paper's width, and likewise vertically. Requests outside the limits are
// clamped, never refused. All functions are stateless; lengths are in
// hundredths of a millimetre and every result is a new value.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class LayoutCalc {
public:
    static Size getMinSlotSize_100mm();
    // 18 m, the largest slot on roll paper.
    static Size getMaxSlotSize_100mm();

    // Bounds for left, top, width and height: the slot's right and bottom edges
    // stay at or beyond 0, its size at least 254 x 254.
    static Rect getMinImageSlotRect(const Rect& slot);
    // Bounds for left, top, width and height: the origin up to the area's
    // width and height, the size up to the maximum.
    static Rect getMaxImageSlotRect(const Size& area, const Size& maxSize);
    // Raised to the smallest bound, then lowered to the largest (which wins).
    static int32_t limitRectValue(int32_t value, RectType type, const Rect& smallest,
                                  const Rect& largest);
    // Size into [254, max], then the origin so that the slot touches the area.
    static Rect limitRect(const Rect& rect, const Rect& area, const Size& maxSize);

    static Rect moveRect(const Rect& rect, const Point& point, const LayoutCalcInfo& info);
    static Rect moveRect(const Rect& rect, int32_t value, RectOriginType type,
                         const LayoutCalcInfo& info);
    static Rect moveRectCore(const Rect& rect, int32_t value, RectOriginType type,
                             const LayoutCalcInfo& info);
    static Rect moveRectByRightMargin(const Rect& rect, int32_t margin, const LayoutCalcInfo& info);
    static Rect moveRectByBottomMargin(const Rect& rect, int32_t margin,
                                       const LayoutCalcInfo& info);
    static Rect moveRectToCenter(const Rect& rect, const LayoutCalcInfo& info);

    // One extent; the corner names the corner that stays put (0 top-left,
    // 1 top-right keeps the right edge, 3 bottom-left keeps the bottom edge).
    static Rect resizeRect(const Rect& rect, int32_t value, RectSizeType type,
                           const LayoutCalcInfo& info, Corner corner);
    // One extent, keeping the given centre point.
    static Rect resizeRect(const Rect& rect, int32_t value, RectSizeType type,
                           const LayoutCalcInfo& info, const Point& center);
    // Both extents; with keep-aspect only the first type is applied.
    static Rect resizeRect(const Rect& rect, const Size& size, const LayoutCalcInfo& info,
                           RectSizeType first, Corner corner);
    static Rect resizeRect(const Rect& rect, const Size& size, const LayoutCalcInfo& info,
                           RectSizeType first, const Point& center);
    static Rect resizeRectCore(const Rect& rect, int32_t value, RectSizeType type,
                               const LayoutCalcInfo& info, Corner corner);
    static Rect resizeRectCore(const Rect& rect, int32_t value, RectSizeType type,
                               const LayoutCalcInfo& info, const Point& center);

    // Resized to the new size, then moved to the new origin.
    static Rect moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                  const LayoutCalcInfo& info, RectSizeType first);
    // A corner drag: the corner names the dragged corner, the opposite edges
    // stay where they were.
    static Rect moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                  const LayoutCalcInfo& info, Corner dragged);
    // An edge drag; the corner says which side stays along the other axis.
    static Rect moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                  const LayoutCalcInfo& info, Edge edge, Corner corner);

    // A quarter turn about the centre, clamped like any edit; a square comes
    // back unchanged.
    static Rect rotateRect(const Rect& slot, const Rect& paper, const Size& maxSize);

    static Rect changeCurrentImageSlotMargin(const Rect& slot, const Rect& paper, int32_t margin,
                                             MarginType type, const LayoutCalcInfo& info);
    static Margin getMinImageSlotMargin(const Rect& slot, const Size& paper, const Size& maxSize);
    static Margin getMaxImageSlotMargin(const Size& paper);
    static Margin getMinImageSlotMarginPosition(const Rect& slot, const Size& paper,
                                                const Size& maxSize);
    static Margin getMaxImageSlotMarginPosition(const Rect& slot, const Size& paper,
                                                const Size& maxSize);

    // 1 when exactly one of the two sizes is portrait or square, else 0.
    static ImageRotate getDefaultRotate(LayoutOrientation orientation, const Size& a,
                                        const Size& b);
    // Width and height exchanged for odd quarter turns.
    static Size rotatedImageSize(const Size& size, ImageRotate rotate);
    // 1 for a clockwise command, 3 for any other.
    static RelativeImageRotate rotateRelativedAngle(RotateOperation operation);

    static Rect getMaxImageSlotRectUseAspectRatio(const Size& paper, const Size& maxSize,
                                                  bool useAspectRatio, double aspectRatio);
    // The slot size with the image's proportions: shrunk into the slot when
    // inside is set, grown around it (and then held to the maximum) otherwise.
    // An image without a width or height (an unknown image is 0 x 0) gives the
    // slot's own size.
    static Size calculateSlotSizeWithImageSize(const Size& image, const Rect& slot, bool inside,
                                               const Size& maxSize);
};

} // namespace qmk::model
