// Lays the image slots of a page out again without the user placing them:
// the slots become an arrangement list, the Z-order arranger computes their
// new positions, and the positions are written back, each slot moved
// together with its photo-information text slot.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/layout/ArrangementLayoutSlotList.h"
#include "qmk/layout/ILayoutSlotSorter.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ImageSlotInfo;

// One entry per slot, with the rect of the slot and its attached text slot.
ArrangementLayoutSlotList
convertSlotsToArrangeLayoutSlots(const std::vector<std::shared_ptr<ImageSlotInfo>>& slots);
// Moves every slot to its arranged position and leaves slots in the
// arranged order.
void applyArrangeLayoutSlotsToImageSlots(const ArrangementLayoutSlotList& list,
                                         std::vector<std::shared_ptr<ImageSlotInfo>>& slots);

class AutoArrangeLayoutSlots : public ILayoutSlotSorter {
public:
    AutoArrangeLayoutSlots(const Margin& margin, bool reorder);

    bool sortSlots(Slots& slots, const Rect& area, const Point& start) const override;
    bool sortAdditionalSlots(const Slots& placed, Slots& additional, const Rect& area,
                             const Point& start) const override;

    const Margin& margin() const { return margin_; }
    bool reorder() const { return reorder_; }

private:
    Margin margin_;
    bool reorder_;
};

} // namespace qmk::model
