// Decides whether pages are printed turned by 90 degrees and carries
// rectangles, sizes, margins and slot rotations between the unturned and the
// turned paper. Created once by the main model and lent to the layout.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <utility>

namespace qmk::model {

class ImageSlotInfo;

class IRotate90AngleCalculator {
public:
    virtual ~IRotate90AngleCalculator() = default;

    virtual bool isActualRotate90Angle() const = 0;
    virtual bool isCurrentPageActualRotate90Angle() const = 0;
    virtual Size rotateSizeIfNeeds(const Size& size) const = 0;
    // imageSize may be null.
    virtual Size rotateSizeIfNeeds(const Size& size, const ImageSize* imageSize) const = 0;
    // Fills the relative turn that the rectangle went through (3 or 1).
    virtual Rect rotateRectOnPaper(bool counterClockwise, const Rect& paper, const Rect& rect,
                                   RelativeImageRotate* rotate) const = 0;
    virtual void rotateSidewaysIfNeeds(Size& size, unsigned& count1, unsigned& count2,
                                       LayoutMargin& margin, int& value1, int& value2) const = 0;
    virtual LayoutMargin rotateLayoutMargin(const LayoutMargin& margin) const = 0;
    virtual Margin rotateMargin(bool counterClockwise, const Margin& margin) const = 0;
    virtual Point rotatePoint(const Point& point) const = 0;
    virtual void rotateImageSlot(ImageSlotInfo& slot) const = 0;
    virtual void rotateImageSlot(const Rect& paper, ImageSlotInfo& slot) const = 0;
    virtual void rotateImageSlotForced(bool counterClockwise, const Rect& paper,
                                       ImageSlotInfo& slot) const = 0;
    virtual void resetRotateImageSlot(ImageSlotInfo& slot) const = 0;
    virtual void resetRotateImageSlotIfNeeds(ImageSlotInfo& slot) const = 0;
    // (initial rotation, relative rotation) of an image placed in a slot;
    // given may be null.
    virtual std::pair<ImageRotate, RelativeImageRotate>
    getInitialIImageRotates(LayoutOrientation orientation, const Size& slotSize,
                            const Size& imageSize, const ImageRotate* given) const = 0;
    virtual Rect rotateRectOnCurrentPaper(bool counterClockwise, const Rect& rect) const = 0;
    virtual void updateImageRotateBasedOnDefaultRotate(bool useEmptySlot,
                                                       LayoutOrientation orientation,
                                                       const Size& imageSize,
                                                       ImageSlotInfo& slot) const = 0;
};

} // namespace qmk::model
