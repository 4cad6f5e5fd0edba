// Keeps the slots of the wrapped seed clear of one header or footer text
// block on a page that is not turned: on a portrait page the header pushes
// the top margin and the footer the bottom one; on a landscape page (shown
// turned) the header pushes the right margin and the footer the left one.
#pragma once

#include "LayoutSeedDecorator.h"
#include "qmk/layout/FixedLayoutTextSlotCalculator.h"

namespace qmk::model {

class PrintSettingsRectLayoutSeed : public LayoutSeedDecorator {
public:
    PrintSettingsRectLayoutSeed(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle,
                                const Rect& textRect, LayoutPosition position, bool rollFit,
                                bool headerFooterHorizontal);

    LayoutMargin margin() const override;
    bool rollFit() const { return rollFit_; }
    WhiteSpace whiteSpace() const override;

    LayoutMargin calcPrintSettingsRectMargin() const;

private:
    int thickness() const;

    Rect textRect_;
    LayoutPosition position_;
    bool rollFit_;
    bool headerFooterHorizontal_;
};

} // namespace qmk::model
