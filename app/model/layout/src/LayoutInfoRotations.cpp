/*
 * Picks the rotation an image slot starts with from the paper orientation, the slot's size and the
 * image's size. One method makes the choice, and the other two wrap it in functions that page code
 * can call slot by slot. Those functions capture this object by pointer and read the paper
 * orientation when they run, so this object must outlive them.
 */
#include "LayoutInfoRotations.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"

namespace qmk::model {

bool isSquareSize(const Size& s) {
    // Missing sizes arrive here as 0 by 0 from the helpers below. Leaving that out means an image
    // of unknown size is not taken for a square one.
    return s.getWidth() == s.getHeight() && !(s.getWidth() == 0 && s.getHeight() == 0);
}

Size slotRectSize(const ImageSlotInfo& slot) {
    auto r = slot.getRect_100mm();
    return r ? r->getSize() : Size(0, 0);
}

Size sizeOf(const std::shared_ptr<Size100mm>& s) {
    return s ? Size(s->width(), s->height()) : Size(0, 0);
}

LayoutInfoRotations::LayoutInfoRotations(const LayoutInfoBase& info,
                                         const IRotate90AngleCalculator* rotate90)
    : info_(info)
    , rotate90_(rotate90) {}

LayoutInfoRotations::RotatePair
LayoutInfoRotations::getInitialISlotImageRotates(const Size& slotSize, const Size& imageSize,
                                                 const ImageRotate* fixed) const {
    const LayoutOrientation orientation = info_.getPaperOrient();
    // Rules take precedence even when fixed is given: it is handed on to them as an input. Without
    // rules, fixed is used as it stands and the relative rotation is 0.
    if (rotate90_) {
        return rotate90_->getInitialIImageRotates(orientation, slotSize, imageSize, fixed);
    }
    const ImageRotate rotate =
        fixed ? *fixed : LayoutCalc::getDefaultRotate(orientation, imageSize, slotSize);
    return {rotate, 0};
}

LayoutPageInfo::RotationFunction LayoutInfoRotations::rotationFunction() const {
    return [this](const Size& slotSize, const Size& imageSize, const ImageRotate* fixed) {
        return getInitialISlotImageRotates(slotSize, imageSize, fixed);
    };
}

LayoutPageInfo::SlotFunction LayoutInfoRotations::initializer(const IImageRootAccessor* imageRoot,
                                                              bool squareUsesImageSize,
                                                              bool onlySquare,
                                                              bool useFixed) const {
    return [this, imageRoot, squareUsesImageSize, onlySquare,
            useFixed](const std::shared_ptr<ImageSlotInfo>& slot) {
        // The order matters: the image ID set is dereferenced only after hasImage has answered
        // true.
        if (!slot || !slot->hasImage() || !slot->getImageIDSet()->getImageID().isValid()) {
            return;
        }
        const Size imageSize =
            sizeOf(imageRoot->originalImageSize_100mm(slot->getImageIDSet()->getImageID()));
        const bool square = isSquareSize(imageSize);
        if (onlySquare && !square) {
            return;
        }
        // For a slot of 100 by 50 and an image of 80 by 80, the rotation is worked out against 80
        // by 80 with squareUsesImageSize, and against 100 by 50 without it.
        const Size slotSize = square && squareUsesImageSize ? imageSize : slotRectSize(*slot);
        const ImageRotate present = slot->getRotate();
        const RotatePair r =
            getInitialISlotImageRotates(slotSize, imageSize, useFixed ? &present : nullptr);
        slot->initializeRotate(r.first, r.second);
    };
}

} // namespace qmk::model
