/*
 * Picks the slot sorter for a page: the turning one when the page is turned, the plain one
 * otherwise.
 */
#include "qmk/layoutgen/AutoArrangeLayoutSlotsFactory.h"

#include "AutoArrangeLayoutSlotsAt270Angle.h"
#include "qmk/layout/IRotate90AngleCalculator.h"

namespace qmk::model {

std::unique_ptr<ILayoutSlotSorter>
AutoArrangeLayoutSlotsFactory::create(const Margin& margin, bool reorder,
                                      const IRotate90AngleCalculator* rotate90,
                                      const ImageTextSlotRectCalculator* photoInfo) {
    // Without photoInfo even a turned page gets the plain sorter, since the turning one needs both
    // objects.
    if (rotate90 != nullptr && rotate90->isActualRotate90Angle() && photoInfo != nullptr) {
        // The sorter keeps references to both, so they must outlive it.
        return std::make_unique<AutoArrangeLayoutSlotsAt270Angle>(margin, reorder, *rotate90,
                                                                  *photoInfo);
    }
    return std::make_unique<AutoArrangeLayoutSlots>(margin, reorder);
}

} // namespace qmk::model
