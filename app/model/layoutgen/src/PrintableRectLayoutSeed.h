// Keeps every slot of the wrapped seed inside the printer's printable
// rectangle, and reports how much of each margin stays printable and free.
#pragma once

#include "LayoutSeedDecorator.h"

namespace qmk::model {

class PrintableRectLayoutSeed : public LayoutSeedDecorator {
public:
    PrintableRectLayoutSeed(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle,
                            const Rect& printable, bool borderless, bool rollFit);

    LayoutMargin margin() const override;
    bool rollFit() const { return rollFit_; }
    WhiteSpace whiteSpace() const override;
    bool useSameVerticalMargin() const override { return useSameVerticalMargin_; }

    LayoutMargin calcPrintableRectMargin() const;

private:
    Rect printableRect_;
    bool borderless_;
    bool rollFit_;
    bool useSameVerticalMargin_;
};

} // namespace qmk::model
