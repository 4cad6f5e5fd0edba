// The page pattern a layout creator produces: the slot rectangles of one page
// with their inscribe flags (kept by the layout model's LayoutPrototypeInfo),
// and the page orientation with the header/footer and photo-information
// calculators the pattern's pages use. Immutable once made.
#pragma once

#include "qmk/layout/FixedLayoutTextSlotCalculator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layoutgen/PhotoInfoTextSlotRectCalculator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

class GeneratedLayoutPrototypeInfo : public LayoutPrototypeInfo {
public:
    using TextInputCalcs = std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>;

    // textInputCalcs may be null: no header or footer.
    GeneratedLayoutPrototypeInfo(std::vector<std::shared_ptr<Rect>> slotRects, bool isInscribed,
                                 bool isForceApplyInscribed, LayoutOrientation orientation,
                                 const TextInputCalcs* textInputCalcs,
                                 std::shared_ptr<PhotoInfoTextSlotRectCalculator> photoInfoCalc);

    LayoutOrientation getOrientation() const { return orientation_; }
    const TextInputCalcs& getTextInputCalcs() const { return textInputCalcs_; }
    const std::shared_ptr<PhotoInfoTextSlotRectCalculator>& getPhotoInfoCalc() const {
        return photoInfoCalc_;
    }

private:
    LayoutOrientation orientation_;
    TextInputCalcs textInputCalcs_;
    std::shared_ptr<PhotoInfoTextSlotRectCalculator> photoInfoCalc_;
};

} // namespace qmk::model
