// How a typed-in left, top, width or height changes the current slot under
// the current margin alignment. This base is the free (normal) behaviour; the
// centring and fixed-axis strategies derive from it.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class RectAdjustmentStrategy {
public:
    RectAdjustmentStrategy(LayoutOrientation orientation, double aspectRatio, const Size& minSize,
                           const Size& maxSize);
    virtual ~RectAdjustmentStrategy() = default;

    // A new rectangle with its left (origin 0) or top (origin 1) set to the
    // value; a strategy that refuses the move returns the given object itself.
    // The given rectangle is never changed.
    virtual std::shared_ptr<Rect> moveRect(std::shared_ptr<Rect> rect, int32_t value,
                                           RectOriginType type) const;
    // A new rectangle at the same origin with the width (0) or height (1) set
    // to the value; with keepAspect the other extent follows the aspect ratio
    // and is held within the limiting rectangle's size and the minimum and
    // maximum sizes.
    virtual std::shared_ptr<Rect> resizeRect(std::shared_ptr<Rect> rect, int32_t value,
                                             RectSizeType type, bool keepAspect,
                                             const Rect& limit) const;

    LayoutOrientation orientation() const { return orientation_; }
    double aspectRatio() const { return aspectRatio_; }
    const Size& minSize() const { return minSize_; }
    const Size& maxSize() const { return maxSize_; }

protected:
    // Moves r's left by half the change of its right edge against the source,
    // when that change is at least 2.
    static void shiftHalfWidthChange(Rect& r, const Rect& source);
    static void shiftHalfHeightChange(Rect& r, const Rect& source);

private:
    LayoutOrientation orientation_;
    double aspectRatio_;
    Size minSize_;
    Size maxSize_;
};

} // namespace qmk::model
