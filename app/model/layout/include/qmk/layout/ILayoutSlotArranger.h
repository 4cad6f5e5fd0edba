// Places arrangement slots inside a target rectangle and reports their new
// positions; slots that fit nowhere are parked at an out-of-range point.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/layout/ArrangementLayoutSlotList.h"

namespace qmk::model {

class ILayoutSlotArranger {
public:
    virtual ~ILayoutSlotArranger() = default;
    // All slots; with reorder they are first put into reading order. The list
    // takes the order of placement.
    virtual void arrangeSlots(bool reorder, ArrangementLayoutSlotList& slots, const Rect& target,
                              const Point& outOfRange, const Margin& gap) = 0;
    // Only the added slots, after the placed ones, which do not move.
    virtual void arrangeAdditionalSlots(const ArrangementLayoutSlotList& placed,
                                        ArrangementLayoutSlotList& added, const Rect& target,
                                        const Point& outOfRange, const Margin& gap) = 0;
};

} // namespace qmk::model
