// A creator that generates nothing itself: its delegate (the pattern print)
// does all the work.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class DefaultLayoutCreator : public LayoutInfoCreatorFrame {
public:
    using LayoutInfoCreatorFrame::LayoutInfoCreatorFrame;

protected:
    Prototype onGetPrototypeLayout() const override { return nullptr; }
    std::shared_ptr<LayoutInfo> onMakeLayout() override { return nullptr; }
    Pages makePages() const override { return {}; }
};

} // namespace qmk::model
