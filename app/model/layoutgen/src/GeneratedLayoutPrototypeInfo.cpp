/*
 * Keeps the slot rectangles, orientation and text calculators of a generated page pattern
 * together.
 */
#include "qmk/layoutgen/GeneratedLayoutPrototypeInfo.h"

namespace qmk::model {

GeneratedLayoutPrototypeInfo::GeneratedLayoutPrototypeInfo(
    std::vector<std::shared_ptr<Rect>> slotRects, bool isInscribed, bool isForceApplyInscribed,
    LayoutOrientation orientation, const TextInputCalcs* textInputCalcs,
    std::shared_ptr<PhotoInfoTextSlotRectCalculator> photoInfoCalc)
    : LayoutPrototypeInfo(std::move(slotRects), isInscribed, isForceApplyInscribed)
    , orientation_(orientation)
    , photoInfoCalc_(std::move(photoInfoCalc)) {
    // A null list leaves textInputCalcs_ empty. The entries are copied one by one, so the caller
    // may pass a list that lives on its stack.
    if (textInputCalcs != nullptr) {
        for (const auto& calc : *textInputCalcs) {
            textInputCalcs_.push_back(calc);
        }
    }
}

} // namespace qmk::model
