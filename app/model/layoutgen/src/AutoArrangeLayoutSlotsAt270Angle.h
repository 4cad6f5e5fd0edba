// Arranges the slots of a page shown turned by 90 degrees on roll paper:
// copies of the slots are turned back onto the paper's own coordinates,
// arranged there and turned again. The caller's list then holds the copies;
// when nothing is arranged it is left exactly as it was.
#pragma once

#include "AutoArrangeLayoutSlots.h"

namespace qmk::model {

class IRotate90AngleCalculator;
class ImageTextSlotRectCalculator;

class AutoArrangeLayoutSlotsAt270Angle : public ILayoutSlotSorter {
public:
    AutoArrangeLayoutSlotsAt270Angle(const Margin& margin, bool reorder,
                                     const IRotate90AngleCalculator& rotate90,
                                     const ImageTextSlotRectCalculator& photoInfo);

    bool sortSlots(Slots& slots, const Rect& area, const Point& start) const override;
    bool sortAdditionalSlots(const Slots& placed, Slots& additional, const Rect& area,
                             const Point& start) const override;

    const AutoArrangeLayoutSlots& innerSorter() const { return inner_; }

private:
    Slots preprocess(const Slots& slots) const;
    void postprocess(Slots& copies) const;
    void reattachPhotoInfo(ImageSlotInfo& slot, bool turned) const;

    const IRotate90AngleCalculator& rotate90_;
    const ImageTextSlotRectCalculator& photoInfo_;
    AutoArrangeLayoutSlots inner_;
};

} // namespace qmk::model
