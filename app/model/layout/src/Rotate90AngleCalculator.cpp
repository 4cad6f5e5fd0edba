#include "qmk/layout/Rotate90AngleCalculator.h"

#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"

namespace qmk::model {

namespace {

// A rectangle turned by a quarter turn on the paper. Turning counter-clockwise
// on P and back clockwise on P with width and height exchanged restores it.
Rect turnOnPaper(bool counterClockwise, const Rect& paper, const Rect& r) {
    if (counterClockwise) {
        return Rect(r.getTop(), paper.getRight() - r.getRight(), r.getHeight(), r.getWidth());
    }
    return Rect(paper.getBottom() - r.getBottom(), r.getLeft(), r.getHeight(), r.getWidth());
}

Rect swappedPaper(const Rect& paper) {
    return Rect(paper.getLeft(), paper.getTop(), paper.getHeight(), paper.getWidth());
}

bool isZero(const Size& s) {
    return s.getWidth() == 0 && s.getHeight() == 0;
}

} // namespace

Rotate90AngleCalculator::Rotate90AngleCalculator(
    const std::shared_ptr<ILayoutCategoryAccessor>& category,
    const std::shared_ptr<IPrintSettingAccessor>& printSetting)
    : category_(category)
    , printSetting_(printSetting) {}

TypeID Rotate90AngleCalculator::getCurrentLayoutCategoryTypeID() const {
    const auto category = category_.lock();
    return category ? category->getCurrentLayoutCategoryTypeID() : kCategoryStandard;
}

bool Rotate90AngleCalculator::isActualRotate90Angle() const {
    const auto printSetting = printSetting_.lock();
    if (getCurrentLayoutCategoryTypeID() == kCategoryNesting || !printSetting) {
        return false;
    }
    return printSetting->isRotate90Angle();
}

bool Rotate90AngleCalculator::isCurrentPageActualRotate90Angle() const {
    const auto printSetting = printSetting_.lock();
    return printSetting && isActualRotate90Angle() && !printSetting->isBasedOnSquareImageSize();
}

Size Rotate90AngleCalculator::rotateSizeIfNeeds(const Size& size) const {
    if (isActualRotate90Angle()) {
        return Size::swap(size);
    }
    return Size(size.getWidth(), size.getHeight());
}

Size Rotate90AngleCalculator::rotateSizeIfNeeds(const Size& size,
                                                const ImageSize* imageSize) const {
    const auto printSetting = printSetting_.lock();
    if (!printSetting ||
        (printSetting->isBasedOnImageSize() && imageSize &&
         static_cast<uint32_t>(imageSize->width) >= static_cast<uint32_t>(imageSize->height))) {
        return Size(size.getWidth(), size.getHeight());
    }
    return rotateSizeIfNeeds(size);
}

Rect Rotate90AngleCalculator::rotateRectOnPaper(bool counterClockwise, const Rect& paper,
                                                const Rect& rect,
                                                RelativeImageRotate* rotate) const {
    if (rotate) {
        *rotate = counterClockwise ? 3 : 1;
    }
    return turnOnPaper(counterClockwise, paper, rect);
}

Rect Rotate90AngleCalculator::rotateRectOnCurrentPaper(bool counterClockwise,
                                                       const Rect& rect) const {
    const auto printSetting = printSetting_.lock();
    if (!printSetting) {
        return rect;
    }
    Rect paper = printSetting->paperRect_100mm();
    if (counterClockwise && isActualRotate90Angle()) {
        paper = swappedPaper(paper);
    }
    return turnOnPaper(counterClockwise, paper, rect);
}

Margin Rotate90AngleCalculator::rotateMargin(bool counterClockwise, const Margin& m) const {
    if (counterClockwise) {
        return Margin(m.getTop(), m.getRight(), m.getBottom(), m.getLeft());
    }
    return Margin(m.getBottom(), m.getLeft(), m.getTop(), m.getRight());
}

LayoutMargin Rotate90AngleCalculator::rotateLayoutMargin(const LayoutMargin& m) const {
    return LayoutMargin{m.top, m.right, m.bottom, m.left};
}

Point Rotate90AngleCalculator::rotatePoint(const Point& point) const {
    return Point(point.getY(), point.getX());
}

void Rotate90AngleCalculator::rotateSidewaysIfNeeds(Size& size, unsigned& count1, unsigned& count2,
                                                    LayoutMargin& margin, int& value1,
                                                    int& value2) const {
    if (!isActualRotate90Angle() || size.getWidth() > size.getHeight()) {
        return;
    }
    size.swap();
    std::swap(count1, count2);
    margin = rotateLayoutMargin(margin);
    std::swap(value1, value2);
}

void Rotate90AngleCalculator::rotateImageSlotRect(bool counterClockwise, const Rect& paper,
                                                  ImageSlotInfo& slot) {
    const auto rect = slot.getRect_100mm();
    if (!rect) {
        return;
    }
    const bool printTarget = slot.isPrintTarget();
    slot.placeRect_100mm(Rect::create(turnOnPaper(counterClockwise, paper, *rect)), true);
    slot.setIsPrintTarget(printTarget);
}

void Rotate90AngleCalculator::rotateImageSlot(bool counterClockwise, const Rect& paper,
                                              ImageSlotInfo& slot) {
    rotateImageSlotRect(counterClockwise, paper, slot);
    slot.addRotate(counterClockwise ? 3 : 1);
}

void Rotate90AngleCalculator::rotateImageSlotForced(bool counterClockwise, const Rect& paper,
                                                    ImageSlotInfo& slot) const {
    rotateImageSlot(counterClockwise, paper, slot);
}

void Rotate90AngleCalculator::rotateImageSlot(const Rect& paper, ImageSlotInfo& slot) const {
    rotateImageSlot(isActualRotate90Angle(), paper, slot);
}

void Rotate90AngleCalculator::rotateImageSlot(ImageSlotInfo& slot) const {
    const auto printSetting = printSetting_.lock();
    if (!printSetting) {
        return;
    }
    Rect paper = printSetting->paperRect_100mm();
    if (isActualRotate90Angle()) {
        paper = swappedPaper(paper);
    }
    rotateImageSlotRect(true, paper, slot);
    slot.addRotate(3);
}

void Rotate90AngleCalculator::resetRotateImageSlot(ImageSlotInfo& slot) const {
    const auto printSetting = printSetting_.lock();
    if (!printSetting) {
        return;
    }
    rotateImageSlotRect(false, printSetting->paperRect_100mm(), slot);
    slot.addRotate(1);
}

void Rotate90AngleCalculator::resetRotateImageSlotIfNeeds(ImageSlotInfo& slot) const {
    if (isActualRotate90Angle()) {
        resetRotateImageSlot(slot);
    }
}

ImageRotate Rotate90AngleCalculator::getDefaultRotate(bool rotate90, LayoutOrientation orientation,
                                                      const Size& imageSize, const Size& slotSize) {
    if (rotate90) {
        const bool imagePortrait = imageSize.getWidth() <= imageSize.getHeight();
        const bool slotPortrait = slotSize.getWidth() < slotSize.getHeight();
        return imagePortrait != slotPortrait ? 1 : 0;
    }
    return LayoutCalc::getDefaultRotate(orientation, imageSize, slotSize);
}

Rotate90AngleCalculator::Direction
Rotate90AngleCalculator::getTargetDirection(const Size& slotSize, const Size& imageSize) {
    if (slotSize.getWidth() >= slotSize.getHeight()) {
        return imageSize.getWidth() <= imageSize.getHeight() ? Direction2 : Direction0;
    }
    return imageSize.getWidth() > imageSize.getHeight() ? Direction3 : Direction1;
}

Rotate90AngleCalculator::Direction Rotate90AngleCalculator::getImageDirection(ImageRotate rotate,
                                                                              const Size& imageSize,
                                                                              LayoutOrientation) {
    const bool turn = rotate == 1 || rotate == 2 || rotate == 3;
    if (imageSize.getWidth() > imageSize.getHeight()) {
        return static_cast<Direction>(turn ? rotate : 0);
    }
    return static_cast<Direction>(turn ? rotate - 1 : 1);
}

RelativeImageRotate Rotate90AngleCalculator::getImageRotationCount(Direction target, const Size&,
                                                                   LayoutOrientation orientation,
                                                                   ImageRotate rotate,
                                                                   const Size& imageSize) {
    const Direction current = getImageDirection(rotate, imageSize, orientation);
    if (target == current) {
        return 0;
    }
    int32_t count = static_cast<int32_t>(target) - static_cast<int32_t>(current);
    return count < 0 ? count + 4 : count;
}

std::pair<ImageRotate, RelativeImageRotate>
Rotate90AngleCalculator::getInitialIImageRotates(LayoutOrientation orientation,
                                                 const Size& slotSize, const Size& imageSize,
                                                 const ImageRotate* given) const {
    const auto printSetting = printSetting_.lock();
    const bool basedOnImage = printSetting && printSetting->isBasedOnImageSize();
    const bool squareImage =
        basedOnImage && !isZero(imageSize) && imageSize.getWidth() == imageSize.getHeight();
    const bool rot90 = squareImage ? false : isActualRotate90Angle();
    if (!given) {
        const ImageRotate initial = getDefaultRotate(rot90, orientation, imageSize, slotSize);
        RelativeImageRotate relative = 0;
        if (rot90 && !isZero(imageSize)) {
            relative = getImageRotationCount(getTargetDirection(slotSize, imageSize), slotSize,
                                             orientation, initial, imageSize);
        }
        return {initial, relative};
    }
    const ImageRotate g = *given;
    RelativeImageRotate relative = 0;
    if (basedOnImage && rot90) {
        const bool landscape = imageSize.getWidth() > imageSize.getHeight();
        const bool even = g == 0 || g == 2;
        const bool odd = g == 1 || g == 3;
        relative = (landscape && even) || (!landscape && odd) ? 0 : 3;
    } else {
        relative = rot90 ? 3 : (squareImage ? 0 : 1);
    }
    return {g, relative};
}

void Rotate90AngleCalculator::updateImageRotateBasedOnDefaultRotate(bool useEmptySlot,
                                                                    LayoutOrientation orientation,
                                                                    const Size& imageSize,
                                                                    ImageSlotInfo& slot) const {
    Size slotSize(0, 0);
    if (!useEmptySlot && slot.getRect_100mm()) {
        slotSize = slot.getRect_100mm()->getSize();
    }
    const ImageRotate initial = slot.getInitialRotate();
    const RelativeImageRotate relative = slot.getRelativeRotate();
    const ImageRotate def = LayoutCalc::getDefaultRotate(orientation, imageSize, slotSize);
    if (isZero(imageSize)) {
        slot.initializeRotate(def, 0);
        return;
    }
    if (initial != def) {
        int32_t moved = initial - def + relative;
        if (moved < 0) {
            moved += 4;
        }
        slot.initializeRotate(def, moved % 4);
    }
}

} // namespace qmk::model
