// A header or footer band 2000 high along the top or bottom of an A4 page,
// which takes that band from the area left to the image slots.
#pragma once

#include "qmk/layout/FixedLayoutTextSlotCalculator.h"

namespace qmk::model {

struct BandCalc : FixedLayoutTextSlotCalculator {
    explicit BandCalc(LayoutPosition p)
        : FixedLayoutTextSlotCalculator(p) {}
    bool calculateIfNeeded(Rect& out) const override {
        out = position() == kLayoutPositionHeader ? Rect(0, 0, 21000, 2000)
                                                  : Rect(0, 27700, 21000, 2000);
        return true;
    }
    SlotContentRotate getSlotContentRotate() const override { return 1; }
    Rect availableArea(const Rect& area) const override {
        Rect r = area;
        if (position() == kLayoutPositionHeader) {
            r.setTop(area.getTop() + 2000);
        }
        r.setHeight(area.getHeight() - 2000);
        return r;
    }
};

} // namespace qmk::model
