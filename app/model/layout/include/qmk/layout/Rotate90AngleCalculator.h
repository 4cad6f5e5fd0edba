// The rotate-90 calculator: pages are printed turned when the print settings
// ask for it, except in the nesting category. Holds its two accessors weakly;
// an expired accessor counts as none.
#pragma once

#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <memory>

namespace qmk::model {

// The two accessors are the only state this class adds, so no answer is cached here and results
// can differ between two calls when the settings change in between. The static members have no
// access to an instance's accessors: whoever calls them must already have decided whether to turn.
class Rotate90AngleCalculator : public IRotate90AngleCalculator {
public:
    // Unscoped with a fixed 32-bit base, so a value converts to an integer without a cast and can
    // take part in turn arithmetic.
    enum Direction : int32_t { Direction0 = 0, Direction1 = 1, Direction2 = 2, Direction3 = 3 };

    // Passing the accessors here does not keep them alive, as the members are weak; the caller's
    // side must own them for as long as their answers are needed. A null pointer ends up like an
    // expired one.
    Rotate90AngleCalculator(const std::shared_ptr<ILayoutCategoryAccessor>& category,
                            const std::shared_ptr<IPrintSettingAccessor>& printSetting);

    // 0 without a category accessor.
    TypeID getCurrentLayoutCategoryTypeID() const;

    bool isActualRotate90Angle() const override;
    bool isCurrentPageActualRotate90Angle() const override;
    Size rotateSizeIfNeeds(const Size& size) const override;
    Size rotateSizeIfNeeds(const Size& size, const ImageSize* imageSize) const override;
    Rect rotateRectOnPaper(bool counterClockwise, const Rect& paper, const Rect& rect,
                           RelativeImageRotate* rotate) const override;
    // All six arguments are non-const references and are changed in place, so pass copies where
    // the unturned values are still needed.
    void rotateSidewaysIfNeeds(Size& size, unsigned& count1, unsigned& count2, LayoutMargin& margin,
                               int& value1, int& value2) const override;
    LayoutMargin rotateLayoutMargin(const LayoutMargin& margin) const override;
    Margin rotateMargin(bool counterClockwise, const Margin& margin) const override;
    Point rotatePoint(const Point& point) const override;
    void rotateImageSlot(ImageSlotInfo& slot) const override;
    void rotateImageSlot(const Rect& paper, ImageSlotInfo& slot) const override;
    void rotateImageSlotForced(bool counterClockwise, const Rect& paper,
                               ImageSlotInfo& slot) const override;
    void resetRotateImageSlot(ImageSlotInfo& slot) const override;
    void resetRotateImageSlotIfNeeds(ImageSlotInfo& slot) const override;
    std::pair<ImageRotate, RelativeImageRotate>
    getInitialIImageRotates(LayoutOrientation orientation, const Size& slotSize,
                            const Size& imageSize, const ImageRotate* given) const override;
    Rect rotateRectOnCurrentPaper(bool counterClockwise, const Rect& rect) const override;
    void updateImageRotateBasedOnDefaultRotate(bool useEmptySlot, LayoutOrientation orientation,
                                               const Size& imageSize,
                                               ImageSlotInfo& slot) const override;

    // Turns the slot's rectangle on the paper, keeping its print-target flag.
    static void rotateImageSlotRect(bool counterClockwise, const Rect& paper, ImageSlotInfo& slot);
    // Turns the rectangle and the image: 3 quarter turns counter-clockwise, 1 clockwise.
    static void rotateImageSlot(bool counterClockwise, const Rect& paper, ImageSlotInfo& slot);
    // The flag comes in as an argument because a static method cannot ask the instance whether
    // pages are turned.
    static ImageRotate getDefaultRotate(bool rotate90, LayoutOrientation orientation,
                                        const Size& imageSize, const Size& slotSize);
    static Direction getTargetDirection(const Size& slotSize, const Size& imageSize);
    static Direction getImageDirection(ImageRotate rotate, const Size& imageSize,
                                       LayoutOrientation orientation);
    static RelativeImageRotate getImageRotationCount(Direction target, const Size& size,
                                                     LayoutOrientation orientation,
                                                     ImageRotate rotate, const Size& imageSize);

private:
    // Take a shared pointer with lock(), test it and keep it for the whole use; testing expired()
    // first would leave a gap in which the accessor could go away.
    std::weak_ptr<ILayoutCategoryAccessor> category_;
    std::weak_ptr<IPrintSettingAccessor> printSetting_;
};

} // namespace qmk::model
