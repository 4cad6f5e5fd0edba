// The header or footer band of a page: a strip along one edge of the
// printable area, as long as the paper minus the layout margins and as thick
// as the band's lines plus a fifth of a line. Remembers the band of its last
// successful calculation and computes the area the band leaves for the image
// slots. Lengths in 1/100 mm.
#pragma once

#include "qmk/layout/FixedLayoutTextSlotCalculator.h"
#include "qmk/layout/ITextSettingAccessor.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IRotate90AngleCalculator;

class HeaderFooterTextSlotCalculator : public FixedLayoutTextSlotCalculator {
public:
    HeaderFooterTextSlotCalculator(const ITextSettingAccessor& text,
                                   const IRotate90AngleCalculator* rotate90,
                                   LayoutOrientation orientation, const Rect& paper,
                                   const Rect& printable, LayoutPosition position,
                                   const LayoutMargin& margin);

    // Stores and returns the band when it is shown.
    bool calculateIfNeeded(Rect& out) const override;
    // The band whether or not it is shown; nothing is stored.
    Rect calculate() const;
    SlotContentRotate getSlotContentRotate() const override;
    bool isRotate90Angle() const;
    bool isHeaderFooterPositionHorizontal() const;
    HeaderFooterPositionID currentHeaderFooterPosistion() const;
    bool isPortrait() const { return orientation_ == LayoutOrientationPortrait; }
    // A new paper or printable area also moves the margins to those of the
    // new printable area, so that the band keeps lying along its edge.
    void setPaperSize(const Rect& paper) override;
    void setPrintableRect(const Rect& printable) override;
    Rect availableArea(const Rect& area) const override { return calcLayoutRect(area); }

    int calcSlotHeight(int length) const;
    Rect calcRect(const Rect& paper, const Rect& printable, LayoutOrientation orientation,
                  LayoutPosition position, const LayoutMargin& margin) const;
    Rect calcRectAtHorizontalTopHeader(const Rect& paper, const Rect& area, LayoutPosition position,
                                       const LayoutMargin& margin) const;
    Rect calcRectAtVerticalLeftHeader(const Rect& paper, const Rect& area, LayoutPosition position,
                                      const LayoutMargin& margin) const;
    Rect calcRectAtVerticalRightHeader(const Rect& paper, const Rect& area, LayoutPosition position,
                                       const LayoutMargin& margin) const;
    // The part of area the stored band leaves free.
    Rect calcLayoutRect(const Rect& area) const;
    Rect calcLayoutRectAtAngle0(const Rect& area) const;
    Rect calcLayoutRectAtAngle270(const Rect& area) const;
    Rect slotRect() const { return slotRect_; }

    // The printable area left once every band in the list is taken out, in
    // list order; empty when the printable area has no size.
    static Rect
    calcAvailableArea(const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>& calcs,
                      const Rect& printable);

    // The margins of the printable area inside the paper, a side outside the
    // paper counting as 0: the margins the layouts give their bands.
    static LayoutMargin printableMargin(const Rect& paper, const Rect& printable);

private:
    mutable Rect slotRect_;
    LayoutOrientation orientation_;
    Rect paperRect_;
    Rect printableRect_;
    const ITextSettingAccessor* text_;
    const IRotate90AngleCalculator* rotate90_;
    LayoutMargin margin_;
};

} // namespace qmk::model
