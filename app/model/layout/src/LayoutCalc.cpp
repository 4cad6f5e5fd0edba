/*
 * Computes where a slot rectangle ends up when it is moved, resized, turned or given a new margin.
 * An edit first clamps the requested value, then lets a strategy chosen from the LayoutCalcInfo
 * work out the new rectangle, and finally passes the result through limitRect. The compound edits
 * are chains of these single-value moves and resizes, so the limits are applied again at each
 * link. No state is kept between calls: everything comes in through the arguments, and a new
 * rectangle is returned.
 */
#include "qmk/layout/LayoutCalc.h"

#include "NormalRectAdjustmentStrategy.h"
#include "RectAdjustmentStrategyFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace qmk::model {

namespace {

// Smallest width and height a slot may have. limitRectValue and limitRect receive it as the lower
// bound, and changeCurrentImageSlotMargin stops shrinking here for the bottom and right margins.
constexpr int32_t kMinSlotExtent = 254;
// Only handed out through getMaxSlotSize_100mm. The clamps below use the maxSize they are given,
// not this value.
constexpr int32_t kMaxSlotExtent = 1800000;

// Margin and edge arithmetic runs in 64 bits and saturates to 32, so a slot
// however far out gives far-out margins rather than wrapped ones.
int32_t saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Used on the first operand so that the rest of the sum is promoted too: 2000000000 + 2000000000
// overflows in 32 bits, which is undefined for signed integers, but not in 64.
int64_t wide(int32_t value) {
    return value;
}

// Raised to lo, then lowered to hi, so hi wins when the two cross.
int32_t clampUpperWins(int32_t value, int32_t lo, int32_t hi) {
    // std::clamp would need lo <= hi, which a small maxSize can break. A value of 100 with lo 254
    // and hi 200 gives 200 here.
    return std::min(std::max(value, lo), hi);
}

// Picks the strategy that carries out a move or resize. With switchAlignment set, alignments 2 and
// 3 change places, while other identifiers pass through as they are.
std::shared_ptr<RectAdjustmentStrategy> createRectAdjustmentStrategy(const LayoutCalcInfo& info) {
    MarginAlignmentID id = info.marginAlignment;
    if (info.switchAlignment) {
        if (id == 2) {
            id = 3;
        } else if (id == 3) {
            id = 2;
        }
    }
    auto strategy = RectAdjustmentStrategyFactory::createRectAdjustmentStrategy(
        id, info.orientation, info.aspectRatio, LayoutCalc::getMinSlotSize_100mm(), info.maxSize);
    if (!strategy) {
        // An identifier no alignment has: edit freely rather than not at all.
        strategy = std::make_shared<NormalRectAdjustmentStrategy>(
            info.orientation, info.aspectRatio, LayoutCalc::getMinSlotSize_100mm(), info.maxSize);
    }
    return strategy;
}

// Applies the same swap of 2 and 3 as createRectAdjustmentStrategy. The two must stay in step,
// because changeCurrentImageSlotMargin plans its target with this identifier and the strategy then
// carries it out.
MarginAlignmentID effectiveAlignment(const LayoutCalcInfo& info) {
    MarginAlignmentID id = info.marginAlignment;
    if (info.switchAlignment && (id == 2 || id == 3)) {
        id = id == 2 ? 3 : 2;
    }
    return id;
}

// Moves r so that its right edge is back where old's was.
Rect repinRight(const Rect& r, const Rect& old, const LayoutCalcInfo& info) {
    // An old right edge at 5000 and a new one at 4000 give dx 1000, so the left edge moves 1000 to
    // the right. The move goes through moveRect, so the limits still have the last word.
    const int32_t dx = old.getRight() - r.getRight();
    return dx != 0 ? LayoutCalc::moveRect(r, r.getLeft() + dx, RectOriginLeft, info) : r;
}

Rect repinBottom(const Rect& r, const Rect& old, const LayoutCalcInfo& info) {
    const int32_t dy = old.getBottom() - r.getBottom();
    return dy != 0 ? LayoutCalc::moveRect(r, r.getTop() + dy, RectOriginTop, info) : r;
}

// The resize itself, before anchoring.
Rect resizeUnanchored(const Rect& rect, int32_t value, RectSizeType type,
                      const LayoutCalcInfo& info) {
    // These two rectangles are sets of bounds, one per field, not areas on the paper.
    const Rect smallest = LayoutCalc::getMinImageSlotRect(rect);
    const Rect largest = LayoutCalc::getMaxImageSlotRect(info.limitArea.getSize(), info.maxSize);
    // Clamped before the strategy sees it, so that a dependent dimension is worked out from a
    // permitted value.
    value = LayoutCalc::limitRectValue(
        value, type == RectSizeWidth ? RectTypeWidth : RectTypeHeight, smallest, largest);
    auto strategy = createRectAdjustmentStrategy(info);
    auto resized =
        strategy->resizeRect(Rect::create(rect), value, type, info.keepAspectRatio, largest);
    // Limited again because the strategy may change more than the one dimension that was asked
    // for.
    return LayoutCalc::limitRect(*resized, info.limitArea, info.maxSize);
}

// A double extent held within [0, limit] before it becomes an integer, so a
// huge quotient never overflows the conversion.
int32_t truncateWithin(double value, int32_t limit) {
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // at the limit instead of reaching the cast.
    if (!(value < static_cast<double>(limit))) {
        return limit;
    }
    return value > 0.0 ? static_cast<int32_t>(value) : 0;
}

} // namespace

Size LayoutCalc::getMinSlotSize_100mm() {
    return Size(kMinSlotExtent, kMinSlotExtent);
}

Size LayoutCalc::getMaxSlotSize_100mm() {
    return Size(kMaxSlotExtent, kMaxSlotExtent);
}

// Packs the lower bounds for limitRectValue into a Rect: left and top may go down to minus the
// slot's own extent. A slot of 3000 by 2000 gives -3000, -2000, 254, 254.
Rect LayoutCalc::getMinImageSlotRect(const Rect& slot) {
    return Rect(-slot.getWidth(), -slot.getHeight(), kMinSlotExtent, kMinSlotExtent);
}

// The upper counterpart: left and top may go up to the area's extent, width and height up to
// maxSize.
Rect LayoutCalc::getMaxImageSlotRect(const Size& area, const Size& maxSize) {
    return Rect(area.getWidth(), area.getHeight(), maxSize.getWidth(), maxSize.getHeight());
}

// Clamps one value between the matching fields of the two bound rectangles. A type outside the
// four cases returns the value unchanged.
int32_t LayoutCalc::limitRectValue(int32_t value, RectType type, const Rect& smallest,
                                   const Rect& largest) {
    switch (type) {
    case RectTypeLeft:
        return clampUpperWins(value, smallest.getLeft(), largest.getLeft());
    case RectTypeTop:
        return clampUpperWins(value, smallest.getTop(), largest.getTop());
    case RectTypeWidth:
        return clampUpperWins(value, smallest.getWidth(), largest.getWidth());
    case RectTypeHeight:
        return clampUpperWins(value, smallest.getHeight(), largest.getHeight());
    }
    return value;
}

Rect LayoutCalc::limitRect(const Rect& rect, const Rect& area, const Size& maxSize) {
    // The size is settled first because the lowest permitted left and top depend on it. A slot
    // 1000 wide may have its left edge from -1000, just beyond the near edge, up to the area's
    // width.
    const int32_t w = clampUpperWins(rect.getWidth(), kMinSlotExtent, maxSize.getWidth());
    const int32_t h = clampUpperWins(rect.getHeight(), kMinSlotExtent, maxSize.getHeight());
    const int32_t left = clampUpperWins(rect.getLeft(), -w, area.getWidth());
    const int32_t top = clampUpperWins(rect.getTop(), -h, area.getHeight());
    return Rect(left, top, w, h);
}

// Moves along x first and then along y, starting the second move from the result of the first, so
// anything the strategy changed on the way is carried over.
Rect LayoutCalc::moveRect(const Rect& rect, const Point& point, const LayoutCalcInfo& info) {
    if (rect.getOrigin() == point) {
        return rect;
    }
    const Rect movedX = moveRect(rect, point.getX(), RectOriginLeft, info);
    return moveRect(movedX, point.getY(), RectOriginTop, info);
}

Rect LayoutCalc::moveRect(const Rect& rect, int32_t value, RectOriginType type,
                          const LayoutCalcInfo& info) {
    // A value that is already in place returns the rectangle untouched, without strategy or
    // limits. A slot outside the limits is therefore not pulled back by a move that changes
    // nothing.
    if ((type == RectOriginTop && rect.getTop() == value) ||
        (type == RectOriginLeft && rect.getLeft() == value)) {
        return rect;
    }
    return moveRectCore(rect, value, type, info);
}

Rect LayoutCalc::moveRectCore(const Rect& rect, int32_t value, RectOriginType type,
                              const LayoutCalcInfo& info) {
    const Rect least = getMinImageSlotRect(rect);
    // With limitToAreaOrigin the slot may not start before the area's origin. For a slot 3000 wide
    // and an origin at 0, a request for -500 becomes 0; without the flag the bound is -3000 and
    // -500 stands.
    const Rect smallest =
        info.limitToAreaOrigin ? Rect(info.limitArea.getOrigin(), least.getSize()) : least;
    const Rect largest = getMaxImageSlotRect(info.limitArea.getSize(), info.maxSize);
    value = limitRectValue(value, type == RectOriginLeft ? RectTypeLeft : RectTypeTop, smallest,
                           largest);
    auto strategy = createRectAdjustmentStrategy(info);
    auto moved = strategy->moveRect(Rect::create(rect), value, type);
    return limitRect(*moved, info.limitArea, info.maxSize);
}

Rect LayoutCalc::moveRectByRightMargin(const Rect& rect, int32_t margin,
                                       const LayoutCalcInfo& info) {
    // Turns the margin into a left edge: an area 21000 wide, a margin of 500 and a slot 10000 wide
    // give 10500. Top is passed unchanged, so the vertical step has nothing to do unless the
    // strategy shifted it.
    const Point target(saturate(wide(info.limitArea.getWidth()) - margin - rect.getWidth()),
                       rect.getTop());
    return moveRect(rect, target, info);
}

Rect LayoutCalc::moveRectByBottomMargin(const Rect& rect, int32_t margin,
                                        const LayoutCalcInfo& info) {
    const Point target(rect.getLeft(),
                       saturate(wide(info.limitArea.getHeight()) - margin - rect.getHeight()));
    return moveRect(rect, target, info);
}

Rect LayoutCalc::moveRectToCenter(const Rect& rect, const LayoutCalcInfo& info) {
    // The area's own left and top are included, so an area that does not start at 0 is centred on
    // correctly. Halves are integer divisions: widths 21001 and 1001 with left 0 give 10500 - 500
    // = 10000.
    const int64_t cx = wide(info.limitArea.getLeft()) + info.limitArea.getWidth() / 2;
    const int64_t cy = wide(info.limitArea.getTop()) + info.limitArea.getHeight() / 2;
    const Point target(saturate(cx - rect.getWidth() / 2), saturate(cy - rect.getHeight() / 2));
    return moveRect(rect, target, info);
}

Rect LayoutCalc::resizeRect(const Rect& rect, int32_t value, RectSizeType type,
                            const LayoutCalcInfo& info, Corner corner) {
    return resizeRectCore(rect, value, type, info, corner);
}

Rect LayoutCalc::resizeRect(const Rect& rect, int32_t value, RectSizeType type,
                            const LayoutCalcInfo& info, const Point& center) {
    return resizeRectCore(rect, value, type, info, center);
}

Rect LayoutCalc::resizeRectCore(const Rect& rect, int32_t value, RectSizeType type,
                                const LayoutCalcInfo& info, Corner corner) {
    // The anchoring uses the height or width actually reached, not the one requested, since limits
    // or a kept ratio may have changed it. With CornerBottomLeft, a bottom at 4000 and a reached
    // height of 2000 put the top at 2000.
    const Rect result = resizeUnanchored(rect, value, type, info);
    if (corner == CornerBottomLeft) {
        return moveRect(result, rect.getBottom() - result.getHeight(), RectOriginTop, info);
    }
    if (corner == CornerTopRight) {
        return moveRect(result, rect.getRight() - result.getWidth(), RectOriginLeft, info);
    }
    return result;
}

Rect LayoutCalc::resizeRectCore(const Rect& rect, int32_t value, RectSizeType type,
                                const LayoutCalcInfo& info, const Point& center) {
    Rect result = resizeUnanchored(rect, value, type, info);
    // The offsets are measured after the resize, from the centre it produced to the wanted one. An
    // axis that is already centred is skipped.
    const Point resultCentre = result.centerPoint();
    const int32_t dx = center.getX() - resultCentre.getX();
    const int32_t dy = center.getY() - resultCentre.getY();
    if (dx != 0) {
        result = moveRect(result, result.getLeft() + dx, RectOriginLeft, info);
    }
    if (dy != 0) {
        result = moveRect(result, result.getTop() + dy, RectOriginTop, info);
    }
    return result;
}

namespace {
// Shared by the corner and centre versions of resizeRect; the type of anchor selects the
// resizeRectCore overload at compile time.
template <class Anchor>
Rect resizeToSize(Rect rect, const Size& size, const LayoutCalcInfo& info, RectSizeType first,
                  const Anchor& anchor) {
    // With a kept ratio only the dimension named by first is applied, and the other is left to the
    // strategy; applying both would let the second resize override the first. Without it, both are
    // applied, width before height whatever first says.
    if (first == RectSizeWidth || !info.keepAspectRatio) {
        if (rect.getWidth() != size.getWidth()) {
            rect = LayoutCalc::resizeRectCore(rect, size.getWidth(), RectSizeWidth, info, anchor);
        }
    }
    if (first == RectSizeHeight || !info.keepAspectRatio) {
        if (rect.getHeight() != size.getHeight()) {
            rect = LayoutCalc::resizeRectCore(rect, size.getHeight(), RectSizeHeight, info, anchor);
        }
    }
    return rect;
}
} // namespace

Rect LayoutCalc::resizeRect(const Rect& rect, const Size& size, const LayoutCalcInfo& info,
                            RectSizeType first, Corner corner) {
    return resizeToSize(rect, size, info, first, corner);
}

Rect LayoutCalc::resizeRect(const Rect& rect, const Size& size, const LayoutCalcInfo& info,
                            RectSizeType first, const Point& center) {
    return resizeToSize(rect, size, info, first, center);
}

Rect LayoutCalc::moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                   const LayoutCalcInfo& info, RectSizeType first) {
    if (oldRect == newRect) {
        return oldRect;
    }
    // Resizing comes before moving, so the final position is judged against the size really
    // reached. That size may differ from newRect's when the ratio is kept or a limit applies.
    const Rect resized = resizeRect(oldRect, newRect.getSize(), info, first, CornerTopLeft);
    return moveRect(resized, newRect.getOrigin(), info);
}

Rect LayoutCalc::moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                   const LayoutCalcInfo& info, Corner dragged) {
    if (oldRect == newRect) {
        return oldRect;
    }
    // Only newRect's size is used. The position follows from oldRect, by putting the edges
    // opposite the dragged corner back where they were.
    Rect result = resizeRect(oldRect, newRect.getSize(), info, RectSizeWidth, CornerTopLeft);
    switch (dragged) {
    case CornerTopLeft:
        // Dragging the top left corner of a slot from 1000 to 5000 down to a width of 3000 first
        // gives an edge at 4000, and repinning moves the slot to 2000 to 5000.
        result = repinRight(result, oldRect, info);
        result = repinBottom(result, oldRect, info);
        break;
    case CornerTopRight:
        result = repinBottom(result, oldRect, info);
        break;
    case CornerBottomLeft:
        result = repinRight(result, oldRect, info);
        break;
    case CornerBottomRight:
        break;
    }
    return result;
}

Rect LayoutCalc::moveAndResizeRect(const Rect& oldRect, const Rect& newRect,
                                   const LayoutCalcInfo& info, Edge edge, Corner corner) {
    if (oldRect == newRect) {
        return oldRect;
    }
    Rect result = oldRect;
    // The dragged edge decides which dimension leads: width for the left and right edges, height
    // for the top and bottom ones.
    if (edge == EdgeLeft || edge == EdgeRight) {
        result = resizeRect(oldRect, newRect.getSize(), info, RectSizeWidth, CornerTopLeft);
    } else if (edge == EdgeTop || edge == EdgeBottom) {
        result = resizeRect(oldRect, newRect.getSize(), info, RectSizeHeight, CornerTopLeft);
    }
    // The edge opposite the dragged one is held in each case. The corner decides what else stays
    // put when the other dimension follows: with CornerTopRight, dragging the bottom edge also
    // holds the right edge, so any change in width shows on the left.
    bool right = false;
    bool bottom = false;
    if (corner == CornerTopRight) {
        right = edge == EdgeTop || edge == EdgeLeft || edge == EdgeBottom;
        bottom = edge == EdgeTop;
    } else if (corner == CornerBottomLeft) {
        right = edge == EdgeLeft;
        bottom = edge == EdgeTop || edge == EdgeLeft || edge == EdgeRight;
    } else {
        right = edge == EdgeLeft;
        bottom = edge == EdgeTop;
    }
    if (right) {
        result = repinRight(result, oldRect, info);
    }
    if (bottom) {
        result = repinBottom(result, oldRect, info);
    }
    return result;
}

Rect LayoutCalc::rotateRect(const Rect& slot, const Rect& paper, const Size& maxSize) {
    if (slot.getWidth() == slot.getHeight()) {
        return slot;
    }
    // Swaps width and height about the centre. A slot at 1000, 2000 of 4000 by 2000 becomes one at
    // 2000, 1000 of 2000 by 4000, and both are centred on 3000, 3000.
    const Rect turned(slot.getLeft() + slot.getWidth() / 2 - slot.getHeight() / 2,
                      slot.getTop() + slot.getHeight() / 2 - slot.getWidth() / 2, slot.getHeight(),
                      slot.getWidth());
    // The caller passes no alignment settings, so a plain info is built here and the limits come
    // from paper and maxSize.
    const LayoutCalcInfo info(0, false, LayoutOrientationPortrait, false, 1.0, paper, maxSize);
    return moveAndResizeRect(slot, turned, info, RectSizeWidth);
}

Rect LayoutCalc::changeCurrentImageSlotMargin(const Rect& slot, const Rect& paper, int32_t margin,
                                              MarginType type, const LayoutCalcInfo& info) {
    const MarginAlignmentID id = effectiveAlignment(info);
    // A symmetric axis changes both margins at once, so the extent changes by twice the margin's
    // difference. Otherwise the opposite edge stays and the extent changes by the difference once.
    const bool symmetricVertical = id == 1 || id == 3;
    const bool symmetricHorizontal = id == 1 || id == 2;
    Rect target = slot;
    switch (type) {
    case MarginTop: {
        // With top 1000, height 5000 and a new margin of 1500, the height becomes 4000 when
        // symmetric and 4500 when not; in the second case the bottom stays at 6000.
        const int64_t h = symmetricVertical
                              ? wide(slot.getHeight()) - 2 * (wide(margin) - slot.getTop())
                              : wide(slot.getHeight()) + (wide(slot.getTop()) - margin);
        target = Rect(slot.getLeft(), margin, slot.getWidth(), saturate(std::max<int64_t>(h, 0)));
        break;
    }
    case MarginBottom: {
        // The present bottom margin, from which the change is measured. It is negative when the
        // slot reaches past the paper.
        const int64_t b = wide(paper.getHeight()) - slot.getTop() - slot.getHeight();
        const int64_t h = symmetricVertical ? wide(slot.getHeight()) - 2 * (margin - b)
                                            : wide(slot.getHeight()) + (b - margin);
        // Below the minimum height the slot is pushed up instead of shrinking further, and its
        // bottom stays at top + h. With top 1000 and h 100 the target starts at 846 and ends at
        // 1100.
        target = h < kMinSlotExtent
                     ? Rect(slot.getLeft(), saturate(wide(slot.getTop()) + h - kMinSlotExtent),
                            slot.getWidth(), kMinSlotExtent)
                     : Rect(slot.getLeft(), slot.getTop(), slot.getWidth(), saturate(h));
        break;
    }
    case MarginLeft: {
        const int64_t w = symmetricHorizontal
                              ? wide(slot.getWidth()) - 2 * (wide(margin) - slot.getLeft())
                              : wide(slot.getWidth()) + (wide(slot.getLeft()) - margin);
        target = Rect(margin, slot.getTop(), saturate(std::max<int64_t>(w, 0)), slot.getHeight());
        break;
    }
    case MarginRight: {
        const int64_t r = wide(paper.getWidth()) - slot.getLeft() - slot.getWidth();
        const int64_t w = symmetricHorizontal ? wide(slot.getWidth()) - 2 * (margin - r)
                                              : wide(slot.getWidth()) + (r - margin);
        target = w < kMinSlotExtent
                     ? Rect(saturate(wide(slot.getLeft()) + w - kMinSlotExtent), slot.getTop(),
                            kMinSlotExtent, slot.getHeight())
                     : Rect(slot.getLeft(), slot.getTop(), saturate(w), slot.getHeight());
        break;
    }
    }
    // The changed axis leads the resize, so that with a kept ratio the requested margin's
    // dimension is the one applied.
    const bool vertical = type == MarginTop || type == MarginBottom;
    return moveAndResizeRect(slot, target, info, vertical ? RectSizeHeight : RectSizeWidth);
}

Margin LayoutCalc::getMinImageSlotMargin(const Rect& slot, const Size& paper, const Size& maxSize) {
    // Each minimum is the margin left when the slot grows to maxSize while its opposite edge
    // stays. With left 1000, width 3000 and a maximum of 10000, the left minimum is 4000 - 10000 =
    // -6000.
    const int64_t right = wide(slot.getLeft()) + slot.getWidth();
    const int64_t bottom = wide(slot.getTop()) + slot.getHeight();
    return Margin(saturate(right - maxSize.getWidth()), saturate(bottom - maxSize.getHeight()),
                  saturate(wide(paper.getWidth()) - slot.getLeft() - maxSize.getWidth()),
                  saturate(wide(paper.getHeight()) - slot.getTop() - maxSize.getHeight()));
}

Margin LayoutCalc::getMaxImageSlotMargin(const Size& paper) {
    return Margin(paper.getWidth(), paper.getHeight(), paper.getWidth(), paper.getHeight());
}

// Bounds for margins that move the slot instead of resizing it: at minus its own extent the slot
// has just left the paper. The paper and maximum sizes play no part.
Margin LayoutCalc::getMinImageSlotMarginPosition(const Rect& slot, const Size&, const Size&) {
    const int32_t w = saturate(-wide(slot.getWidth()));
    const int32_t h = saturate(-wide(slot.getHeight()));
    return Margin(w, h, w, h);
}

Margin LayoutCalc::getMaxImageSlotMarginPosition(const Rect&, const Size& paper, const Size&) {
    return Margin(paper.getWidth(), paper.getHeight(), paper.getWidth(), paper.getHeight());
}

ImageRotate LayoutCalc::getDefaultRotate(LayoutOrientation, const Size& a, const Size& b) {
    // A square counts as portrait, so a square against a landscape size gives 1, and against a
    // portrait size 0. The orientation argument is ignored.
    const bool aPortrait = a.getWidth() <= a.getHeight();
    const bool bPortrait = b.getWidth() <= b.getHeight();
    return aPortrait != bPortrait ? 1 : 0;
}

Size LayoutCalc::rotatedImageSize(const Size& size, ImageRotate rotate) {
    // An odd number of quarter turns swaps the sides. Comparing with 0 instead of 1 also covers
    // negative odd values, whose remainder is -1.
    if (rotate % 2 != 0) {
        return Size(size.getHeight(), size.getWidth());
    }
    return Size(size.getWidth(), size.getHeight());
}

RelativeImageRotate LayoutCalc::rotateRelativedAngle(RotateOperation operation) {
    // Three quarter turns clockwise stand for one counterclockwise, so the result is never
    // negative.
    return operation == kRotateClockwise ? 1 : 3;
}

Rect LayoutCalc::getMaxImageSlotRectUseAspectRatio(const Size& paper, const Size& maxSize,
                                                   bool useAspectRatio, double aspectRatio) {
    // Without a usable ratio the plain bounds apply (a ratio of 0 would divide
    // by zero).
    if (!useAspectRatio || !(aspectRatio > 0.0) || !std::isfinite(aspectRatio)) {
        return getMaxImageSlotRect(paper, maxSize);
    }
    // Starts from the full width and falls back to the full height if that is too tall. A maximum
    // of 10000 by 5000 with ratio 1.5 first gives height 6666, then 5000 with width 7500.
    int32_t width = maxSize.getWidth();
    int32_t height = truncateWithin(width / aspectRatio, INT32_MAX);
    if (height > maxSize.getHeight()) {
        height = maxSize.getHeight();
        width = truncateWithin(height * aspectRatio, INT32_MAX);
    }
    return Rect(paper.getWidth(), paper.getHeight(), width, height);
}

Size LayoutCalc::calculateSlotSizeWithImageSize(const Size& image, const Rect& slot, bool inside,
                                                const Size& maxSize) {
    // An image of unknown size has no proportions to follow.
    if (image.getWidth() <= 0 || image.getHeight() <= 0) {
        return slot.getSize();
    }
    const double ri = static_cast<double>(image.getWidth()) / image.getHeight();
    const double rs = static_cast<double>(slot.getWidth()) / slot.getHeight();
    if (inside) {
        // Keeps the side that limits the image and shrinks the other. An image of 3000 by 2000 in
        // a slot of 3000 by 3000 gives 3000 by 2000. Rounding up keeps the slot from being a
        // fraction smaller than the image.
        if (rs <= ri) {
            return Size(slot.getWidth(),
                        truncateWithin(std::ceil(slot.getWidth() / ri), INT32_MAX));
        }
        return Size(truncateWithin(std::ceil(ri * slot.getHeight()), INT32_MAX), slot.getHeight());
    }
    int32_t width = 0;
    int32_t height = 0;
    // The opposite case: the slot grows until it covers its old extent in the image's proportions,
    // so the same example gives 4500 by 3000.
    if (ri <= rs) {
        width = slot.getWidth();
        height = truncateWithin(slot.getWidth() / ri, INT32_MAX);
    } else {
        width = truncateWithin(ri * slot.getHeight(), INT32_MAX);
        height = slot.getHeight();
    }
    // Each side is capped on its own, so the proportions are given up once a limit is reached.
    return Size(std::min(width, maxSize.getWidth()), std::min(height, maxSize.getHeight()));
}

} // namespace qmk::model
