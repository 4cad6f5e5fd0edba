/*
 * Gives the default answers for a text beside an image slot: no rectangle and rotation 0. The
 * plain methods forward to the quarter-turn ones with false, so both pairs agree.
 */
#include "qmk/layout/ImageTextSlotRectCalculator.h"

namespace qmk::model {

bool ImageTextSlotRectCalculator::calculateIfNeeded(const Rect& slotRect, const ImageID& imageID,
                                                    int imageItemID, Rect& out) const {
    return calculateIfNeededWithRotate90Angle(false, slotRect, imageID, imageItemID, out);
}

bool ImageTextSlotRectCalculator::calculateIfNeededWithRotate90Angle(bool, const Rect&,
                                                                     const ImageID&, int,
                                                                     Rect&) const {
    // The output rectangle is left untouched, so callers must look at the result first.
    return false;
}

SlotContentRotate ImageTextSlotRectCalculator::getSlotContentRotate() const {
    return getSlotContentRotateWithRotate90Angle(false);
}

SlotContentRotate ImageTextSlotRectCalculator::getSlotContentRotateWithRotate90Angle(bool) const {
    return 0;
}

} // namespace qmk::model
