// Places the photo-information text slot against its image slot: below it
// for upright text, to its left (quarter turn) or right (three quarter turns)
// for turned text. The size and turn come from an ImageTextSlotSizeCalculator.
#pragma once

#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layoutgen/ImageTextSlotSizeCalculator.h"

#include <memory>

namespace qmk::model {

class PhotoInfoTextSlotRectCalculator : public ImageTextSlotRectCalculator {
public:
    explicit PhotoInfoTextSlotRectCalculator(std::shared_ptr<ImageTextSlotSizeCalculator> size);

    bool calculateIfNeeded(const Rect& imageSlot, const ImageID& imageID, int index,
                           Rect& out) const override;
    bool calculateIfNeededWithRotate90Angle(bool rotate90, const Rect& imageSlot,
                                            const ImageID& imageID, int index,
                                            Rect& out) const override;
    bool calculateIfNeeded(const Rect& imageSlot, Rect& out) const;
    // The text slot whether or not photo information is printed.
    Rect calculate(const Rect& imageSlot) const;
    Rect calcRect(bool rotate90, const Size& size, const Rect& imageSlot) const;

    bool isRotate90Angle() const { return size_->isRotate90Angle(); }
    SlotContentRotate getSlotContentRotate() const override;
    SlotContentRotate getSlotContentRotateWithRotate90Angle(bool rotate90) const override;
    bool getIsHeaderFooterPositionHorizontal() const;
    bool getIsAlignPhotoInfoWithHFPosition() const;
    void setPaperSize(const Rect& paper) { size_->setPaperSize(paper); }
    const std::shared_ptr<ImageTextSlotSizeCalculator>& sizeCalculator() const { return size_; }

private:
    int lengthFor(bool rotate90, const Rect& imageSlot) const;

    std::shared_ptr<ImageTextSlotSizeCalculator> size_;
};

} // namespace qmk::model
