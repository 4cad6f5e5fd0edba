/*
 * Computes the rectangle that results from a typed position or extent, as a new object built from
 * the old one. With the aspect kept, resizing derives the second extent from the typed one, bounds
 * the derived one, and recomputes the typed one from it whenever a bound applies. The two shift
 * helpers are there for derived strategies that spread a size change over both sides.
 */
#include "RectAdjustmentStrategy.h"

#include <cmath>

namespace qmk::model {

namespace {
// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int32_t roundHalfAway(double value) {
    return static_cast<int32_t>(std::lround(value));
}
} // namespace

RectAdjustmentStrategy::RectAdjustmentStrategy(LayoutOrientation orientation, double aspectRatio,
                                               const Size& minSize, const Size& maxSize)
    : orientation_(orientation)
    , aspectRatio_(aspectRatio)
    , minSize_(minSize.getWidth(), minSize.getHeight())
    , maxSize_(maxSize.getWidth(), maxSize.getHeight()) {}

std::shared_ptr<Rect> RectAdjustmentStrategy::moveRect(std::shared_ptr<Rect> rect, int32_t value,
                                                       RectOriginType type) const {
    return Rect::create(type == RectOriginLeft ? value : rect->getLeft(),
                        type == RectOriginTop ? value : rect->getTop(), rect->getWidth(),
                        rect->getHeight());
}

std::shared_ptr<Rect> RectAdjustmentStrategy::resizeRect(std::shared_ptr<Rect> rect, int32_t value,
                                                         RectSizeType type, bool keepAspect,
                                                         const Rect& limit) const {
    const double ratio = aspectRatio_;
    // Written as a negated comparison so that a NaN ratio is caught along with zero and negative
    // ones; it prevents the divisions below from using such a ratio.
    if (keepAspect && !(ratio > 0.0)) {
        return Rect::create(*rect);
    }
    int32_t w = rect->getWidth();
    int32_t h = rect->getHeight();
    // The ratio is width over height. With ratio 1.5, a typed height of 100 gives width 150; a
    // limit width of 120 brings that to 120 by 80, and a maximum width of 90 then to 90 by 60.
    if (keepAspect && type == RectSizeHeight) {
        h = value;
        w = roundHalfAway(value * ratio);
        if (w > limit.getWidth()) {
            w = limit.getWidth();
            h = static_cast<int32_t>(w / ratio);
        }
        if (w > maxSize_.getWidth()) {
            w = maxSize_.getWidth();
            h = static_cast<int32_t>(w / ratio);
        } else if (w < minSize_.getWidth()) {
            // Applied after the limit, so the minimum has the last word on the width.
            w = minSize_.getWidth();
            h = static_cast<int32_t>(w / ratio);
        }
    } else if (keepAspect && type == RectSizeWidth) {
        w = value;
        h = roundHalfAway(value / ratio);
        if (h > limit.getHeight()) {
            h = limit.getHeight();
            w = static_cast<int32_t>(h * ratio);
        }
        if (h > maxSize_.getHeight()) {
            h = maxSize_.getHeight();
            w = static_cast<int32_t>(h * ratio);
        } else if (h < minSize_.getHeight()) {
            h = minSize_.getHeight();
            w = static_cast<int32_t>(h * ratio);
        }
    } else if (!keepAspect && type == RectSizeHeight) {
        // Without the aspect the value is taken as given; limit, minimum and maximum are not
        // consulted.
        h = value;
    } else if (!keepAspect && type == RectSizeWidth) {
        w = value;
    }
    return Rect::create(rect->getLeft(), rect->getTop(), w, h);
}

void RectAdjustmentStrategy::shiftHalfWidthChange(Rect& r, const Rect& source) {
    const int32_t dx = r.getRight() - source.getRight();
    // Integer division drops the odd unit: a right edge going from 150 to 161 moves the left by 5,
    // not 5.5.
    if (dx >= 2 || dx <= -2) {
        r.setLeft(r.getLeft() - dx / 2);
    }
}

void RectAdjustmentStrategy::shiftHalfHeightChange(Rect& r, const Rect& source) {
    const int32_t dy = r.getBottom() - source.getBottom();
    if (dy >= 2 || dy <= -2) {
        r.setTop(r.getTop() - dy / 2);
    }
}

} // namespace qmk::model
