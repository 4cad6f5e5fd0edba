// A light copy of one image slot for the automatic arranger: where the slot is,
// where the arranger puts it, and whether it still lands on the paper.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"

#include <cstddef>

namespace qmk::model {

class ArrangementLayoutSlotInfo {
public:
    // The new position starts at the rectangle's origin; no index; printed.
    ArrangementLayoutSlotInfo(size_t srcSlotIndex, const Rect& rect);

    // Index of the real slot on its page; the tie-break of the reading order.
    size_t srcSlotIndex() const { return srcSlotIndex_; }
    const Rect& rect() const { return rect_; }
    int32_t left() const { return rect_.getLeft(); }
    int32_t top() const { return rect_.getTop(); }
    int32_t width() const { return rect_.getWidth(); }
    int32_t height() const { return rect_.getHeight(); }
    int32_t right() const { return rect_.getRight(); }
    int32_t bottom() const { return rect_.getBottom(); }
    Size size() const { return rect_.getSize(); }

    const Point& newPosition() const { return newPosition_; }
    void setNewPosition(const Point& p) { newPosition_ = p; }

    // Reading-order number while reordering; valid indexes start at 1.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool hasValidIndex() const { return index_ > 0; }
    void clearIndex() { index_ = 0; }

    bool isPrintTarget() const { return printTarget_; }
    void setIsPrintTarget(bool printTarget) { printTarget_ = printTarget; }

private:
    size_t srcSlotIndex_;
    Rect rect_;
    Point newPosition_;
    int index_ = 0;
    bool printTarget_ = true;
};

} // namespace qmk::model
