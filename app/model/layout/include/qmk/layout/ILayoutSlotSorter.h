// Hands the slots of a page to the automatic arrangement. A sorter may set the
// rectangles of the slots, reorder the vector it may change, or put copies in
// place of the slots; the page takes that vector as its new slot list.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ImageSlotInfo;

class ILayoutSlotSorter {
public:
    using Slots = std::vector<std::shared_ptr<ImageSlotInfo>>;

    virtual ~ILayoutSlotSorter() = default;
    // False when nothing was arranged (for example no slots).
    virtual bool sortSlots(Slots& slots, const Rect& layoutRect, const Point& outOfRange) const = 0;
    // Arranges the additional slots after the ordered ones, which stay.
    virtual bool sortAdditionalSlots(const Slots& ordered, Slots& additional,
                                     const Rect& layoutRect, const Point& outOfRange) const = 0;
};

} // namespace qmk::model
