/*
 * Works out where the photo text goes next to an image slot. The size calculator is given the
 * length of the slot edge along which the text runs and returns the text size; calcRect() then
 * sets a rectangle of that size against the matching edge, outside the slot. Both steps use the
 * same rotation, so the measured edge and the chosen side agree.
 */
#include "qmk/layoutgen/PhotoInfoTextSlotRectCalculator.h"

namespace qmk::model {

PhotoInfoTextSlotRectCalculator::PhotoInfoTextSlotRectCalculator(
    std::shared_ptr<ImageTextSlotSizeCalculator> size)
    : size_(std::move(size)) {}

// Turned text runs along the slot's height, and unturned text along its width.
int PhotoInfoTextSlotRectCalculator::lengthFor(bool rotate90, const Rect& imageSlot) const {
    return size_->getSlotContentRotate(rotate90) != 0 ? imageSlot.getHeight()
                                                      : imageSlot.getWidth();
}

bool PhotoInfoTextSlotRectCalculator::calculateIfNeeded(const Rect& imageSlot,
                                                        const ImageID& imageID, int index,
                                                        Rect& out) const {
    return calculateIfNeededWithRotate90Angle(size_->isRotate90Angle(), imageSlot, imageID, index,
                                              out);
}

// When it returns false, no text rectangle is needed and out is left untouched, so callers must
// check the result before using it.
bool PhotoInfoTextSlotRectCalculator::calculateIfNeededWithRotate90Angle(
    bool rotate90, const Rect& imageSlot, const ImageID& imageID, int index, Rect& out) const {
    Size size;
    if (!size_->calculateIfNeededWithRotate90Angle(rotate90, lengthFor(rotate90, imageSlot),
                                                   imageID, index, size)) {
        return false;
    }
    out = calcRect(rotate90, size, imageSlot);
    return true;
}

bool PhotoInfoTextSlotRectCalculator::calculateIfNeeded(const Rect& imageSlot, Rect& out) const {
    return calculateIfNeeded(imageSlot, ImageID(), 0, out);
}

// Gives a rectangle without asking whether text is needed, using a default image id and index 0.
// This suits planning a page before images are assigned.
Rect PhotoInfoTextSlotRectCalculator::calculate(const Rect& imageSlot) const {
    const bool rotate90 = size_->isRotate90Angle();
    const Size size = size_->calculate(lengthFor(rotate90, imageSlot), ImageID(), 0);
    return calcRect(rotate90, size, imageSlot);
}

// Rotation 0 puts the text below the slot, 1 on its left and 3 on its right. For a slot at (100,
// 200) of 600 by 400, text of 600 by 50 with rotation 0 lands at (100, 600); text of 50 by 400
// lands at (50, 200) with rotation 1 and at (700, 200) with rotation 3. Other rotations keep the
// size but place it at the origin.
Rect PhotoInfoTextSlotRectCalculator::calcRect(bool rotate90, const Size& size,
                                               const Rect& imageSlot) const {
    int32_t left = 0;
    int32_t top = 0;
    switch (size_->getSlotContentRotate(rotate90)) {
    case 0:
        left = imageSlot.getLeft();
        top = imageSlot.getTop() + imageSlot.getHeight();
        break;
    case 1:
        left = imageSlot.getLeft() - size.getWidth();
        top = imageSlot.getTop();
        break;
    case 3:
        left = imageSlot.getLeft() + imageSlot.getWidth();
        top = imageSlot.getTop();
        break;
    default:
        break;
    }
    return Rect(left, top, size.getWidth(), size.getHeight());
}

SlotContentRotate PhotoInfoTextSlotRectCalculator::getSlotContentRotate() const {
    return size_->getSlotContentRotate(size_->isRotate90Angle());
}

SlotContentRotate
PhotoInfoTextSlotRectCalculator::getSlotContentRotateWithRotate90Angle(bool rotate90) const {
    return size_->getSlotContentRotate(rotate90);
}

bool PhotoInfoTextSlotRectCalculator::getIsHeaderFooterPositionHorizontal() const {
    return size_->isHeaderFooterPositionHorizontal();
}

bool PhotoInfoTextSlotRectCalculator::getIsAlignPhotoInfoWithHFPosition() const {
    return size_->isAlignPhotoInfoWithHFPosition();
}

} // namespace qmk::model
