// A seed that wraps another one and forwards every question to it, except
// whether the page is turned, which it answers from its own flag. Derived
// decorators change margins, white space or gaps.
#pragma once

#include "LayoutSeed.h"

#include <memory>

namespace qmk::model {

class LayoutSeedDecorator : public LayoutSeed {
public:
    LayoutSeedDecorator(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle);

    Size paperSize() const override { return seed_->paperSize(); }
    LayoutMargin margin() const override { return seed_->margin(); }
    WhiteSpace whiteSpace() const override { return seed_->whiteSpace(); }
    unsigned row() const override { return seed_->row(); }
    unsigned col() const override { return seed_->col(); }
    int horizontalGap() const override { return seed_->horizontalGap(); }
    int verticalGap() const override { return seed_->verticalGap(); }
    LayoutOrientation orientation() const override { return seed_->orientation(); }
    bool isRotate90Angle() const override { return isRotate90Angle_; }
    bool useSameVerticalMargin() const override { return seed_->useSameVerticalMargin(); }

    const std::shared_ptr<LayoutSeed>& layoutSeed() const { return seed_; }

private:
    std::shared_ptr<LayoutSeed> seed_;
    bool isRotate90Angle_;
};

} // namespace qmk::model
