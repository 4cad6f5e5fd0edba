// The initial rotation of a page list's image slots: the paper's rotation
// rules when there are any, else a quarter turn for an image whose shape
// crosses the slot's. Reads the page list's paper orientation.
#pragma once

#include "qmk/common/Size100mm.h"
#include "qmk/layout/LayoutInfoBase.h"
#include "qmk/layout/LayoutPageInfo.h"

#include <utility>

namespace qmk::model {

class IImageRootAccessor;
class IRotate90AngleCalculator;

class LayoutInfoRotations {
public:
    using RotatePair = std::pair<ImageRotate, RelativeImageRotate>;

    // The page list outlives this object; the rules are not owned and may be null.
    LayoutInfoRotations(const LayoutInfoBase& info, const IRotate90AngleCalculator* rotate90);

    const IRotate90AngleCalculator* rotate90() const { return rotate90_; }
    // With fixed, the rotation without rules is that one.
    RotatePair getInitialISlotImageRotates(const Size& slotSize, const Size& imageSize,
                                           const ImageRotate* fixed) const;
    // The rule above as the page's rotation function.
    LayoutPageInfo::RotationFunction rotationFunction() const;
    // Sets the initial rotation of a slot with a valid image from the image's
    // original size: a square image stands for the slot with
    // squareUsesImageSize; onlySquare leaves other images alone; useFixed keeps
    // the slot's present rotation where there are no rules.
    LayoutPageInfo::SlotFunction initializer(const IImageRootAccessor* imageRoot,
                                             bool squareUsesImageSize, bool onlySquare,
                                             bool useFixed) const;

private:
    const LayoutInfoBase& info_;
    const IRotate90AngleCalculator* rotate90_;
};

// Width equal to height, not both 0.
bool isSquareSize(const Size& size);
// The slot's rectangle's size, (0, 0) without one.
Size slotRectSize(const ImageSlotInfo& slot);
// (0, 0) for none.
Size sizeOf(const std::shared_ptr<Size100mm>& size);

} // namespace qmk::model
