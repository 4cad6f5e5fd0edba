// The creator of the gallery-wrap category, which lays out no pages here.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class GalleryWrapLayoutCreator : public LayoutInfoCreatorFrame {
public:
    GalleryWrapLayoutCreator() = default;

protected:
    Prototype onGetPrototypeLayout() const override { return nullptr; }
    std::shared_ptr<LayoutInfo> onMakeLayout() override { return nullptr; }
    Pages makePages() const override { return {}; }
};

} // namespace qmk::model
