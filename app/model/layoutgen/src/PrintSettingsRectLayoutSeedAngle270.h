// The header or footer block seed of a page printed turned by 90 degrees, on
// which the block lies on the other sides. Both margin pairs are always made
// equal.
#pragma once

#include "LayoutSeedDecorator.h"
#include "qmk/layout/FixedLayoutTextSlotCalculator.h"

namespace qmk::model {

class PrintSettingsRectLayoutSeedAngle270 : public LayoutSeedDecorator {
public:
    PrintSettingsRectLayoutSeedAngle270(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle,
                                        const Rect& textRect, LayoutPosition position,
                                        bool headerFooterHorizontal);

    LayoutMargin margin() const override;
    WhiteSpace whiteSpace() const override;

    LayoutMargin calcPrintSettingsRectMargin() const;

private:
    Rect textRect_;
    LayoutPosition position_;
    bool headerFooterHorizontal_;
};

} // namespace qmk::model
