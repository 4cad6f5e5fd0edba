// Decides whether an image slot carries a photo-information text slot, how
// thick it is and how its text is turned. Lengths in 1/100 mm.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/image/ImageID.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class IRotate90AngleCalculator;

class ImageTextSlotSizeCalculator {
public:
    ImageTextSlotSizeCalculator(const ITextSettingAccessor& text,
                                const IRotate90AngleCalculator* rotate90,
                                LayoutOrientation orientation, const Rect& paper);
    // text may be null: no photo information at all.
    ImageTextSlotSizeCalculator(const ITextSettingAccessor* text,
                                const IRotate90AngleCalculator* rotate90,
                                LayoutOrientation orientation, const Rect& paper);

    bool isRotate90Angle() const;
    bool isHeaderFooterPositionHorizontal() const;
    bool isAlignPhotoInfoWithHFPosition() const;
    HeaderFooterPositionID getCurrentHeaderFooterPosition() const;
    // 0 upright, 1 a quarter turn, 3 three quarter turns.
    SlotContentRotate getSlotContentRotate(bool rotate90) const;

    // False, with out 0 x 0, when photo information is not printed.
    bool calculateIfNeededWithRotate90Angle(bool rotate90, int length, const ImageID& imageID,
                                            int index, Size& out) const;
    bool calculateIfNeeded(int length, const ImageID& imageID, int index, Size& out) const;
    bool calculateIfNeeded(int length, Size& out) const;
    // The size whether or not photo information is printed.
    Size calculate(int length, const ImageID& imageID, int index) const;
    Size calcSize(bool rotate90, int length, const ImageID& imageID, int index) const;

    void setPaperSize(const Rect& paper);
    LayoutOrientation orientation() const { return orientation_; }

private:
    LayoutOrientation orientation_;
    Rect paperRect_;
    const ITextSettingAccessor* text_;
    const IRotate90AngleCalculator* rotate90_;
};

} // namespace qmk::model
