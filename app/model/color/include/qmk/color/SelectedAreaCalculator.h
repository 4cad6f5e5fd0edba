// The geometry of a rectangular selection inside an image (image pixels, the
// image being (0, 0, width, height), aspect ratios width ÷ height): a drawn
// rectangle becomes a selection inside the image, with a fixed aspect ratio
// when asked; a selection moves without leaving the image, resizes from its
// handles above a minimum size, and shrinks against the image border instead
// of leaving it, growing back when dragged away. Stateless and reentrant;
// every result is a new value.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/SizeDouble.h"

namespace qmk::common {

class SelectedAreaCalculator {
public:
    using CornerEdge = model::CornerEdge;
    using ContactEdge = model::ContactEdge;
    using PointDouble = model::PointDouble;
    using RectDouble = model::RectDouble;
    using SizeDouble = model::SizeDouble;

    // The drawn rectangle, its fixed corner at anchor, as a selection inside
    // the image; the empty rectangle for a rectangle without extent.
    static RectDouble select(const RectDouble& rect, CornerEdge anchor, const SizeDouble& imageSize,
                             double aspectRatio, bool keepAspectRatio);
    // The rectangle at origin, its size kept, moved back inside bound.
    static RectDouble move(const RectDouble& rect, const PointDouble& origin,
                           const RectDouble& bound);
    // The rectangle as the drag started, handle dragged to point; the
    // opposite handle stays, the result keeps the minimum size and lies in
    // the image.
    static RectDouble resize(const RectDouble& rect, CornerEdge handle, const PointDouble& point,
                             const SizeDouble& imageSize, const SizeDouble& minimumSize,
                             double aspectRatio, bool keepAspectRatio);
    // One step of dragging rect: against a border it is squeezed instead of
    // leaving the image, never beyond its size at the start of the drag.
    // contact is the border it is held against, kept by the caller between
    // the steps of one drag.
    static RectDouble moveAndResize(const RectDouble& rect, ContactEdge& contact,
                                    const SizeDouble& imageSize, const SizeDouble& minimumSize,
                                    double aspectRatio, bool keepAspectRatio,
                                    const RectDouble& startRect, const PointDouble& startPoint,
                                    const PointDouble& point, const PointDouble& referencePoint);

    // ---- the steps
    // The handle's point; (left, top) for a value outside the eight.
    static PointDouble getCornerEdgePoint(const RectDouble& rect, CornerEdge handle);
    // TopLeft for a value outside the eight.
    static CornerEdge getOppositeCornerEdge(CornerEdge handle);
    // The edge handle on the border's side; false (handle unchanged) for None.
    static bool tryContactEdgeToCornerEdge(ContactEdge contact, CornerEdge& handle);
    // The handle's edges moved to point, never closer to the opposite edges
    // than the minimum size.
    static RectDouble resizeRect(const RectDouble& rect, const PointDouble& point,
                                 const SizeDouble& minimumSize, CornerEdge handle);
    static SizeDouble calcAspectRatioSize(const RectDouble& rect, CornerEdge handle,
                                          double aspectRatio, const SizeDouble& maximumSize,
                                          const SizeDouble& minimumSize);
    // The size of calcAspectRatioSize placed with its handle at anchor.
    static RectDouble calcAspectRatioRect(const RectDouble& rect, CornerEdge handle,
                                          const PointDouble& anchor, double aspectRatio,
                                          const SizeDouble& maximumSize,
                                          const SizeDouble& minimumSize);
    // calcAspectRatioRect, moved (never resized) into bound when shiftInside.
    static RectDouble getAspectRatioRect(const RectDouble& rect, CornerEdge handle,
                                         const PointDouble& anchor, double aspectRatio,
                                         const SizeDouble& maximumSize,
                                         const SizeDouble& minimumSize, const RectDouble& bound,
                                         bool shiftInside);
    static RectDouble createSelectRect(const RectDouble& rect, CornerEdge handle,
                                       const PointDouble& anchor, const SizeDouble& maximumSize,
                                       const SizeDouble& minimumSize, double aspectRatio,
                                       bool keepAspectRatio, bool shiftInside);
    static RectDouble createResizeRect(const RectDouble& rect, CornerEdge handle,
                                       const PointDouble& point, const SizeDouble& imageSize,
                                       const SizeDouble& minimumSize, double aspectRatio,
                                       bool keepAspectRatio);
    // contact: on entry the border held against (its axis stays unless
    // free), on return the border touched (touching counts).
    static RectDouble createMoveRect(const RectDouble& rect, const PointDouble& origin,
                                     ContactEdge& contact, const RectDouble& bound, bool free);
    static PointDouble calcMoveOrigin(const RectDouble& rect, ContactEdge contact,
                                      const RectDouble& startRect, const PointDouble& startPoint,
                                      const PointDouble& point, const PointDouble& referencePoint);
    static PointDouble calcResizeKnobPoint(const RectDouble& rect, CornerEdge handle,
                                           const RectDouble& startRect,
                                           const PointDouble& startPoint, const PointDouble& point,
                                           const PointDouble& referencePoint);
};

} // namespace qmk::common
