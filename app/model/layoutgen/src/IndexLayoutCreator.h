// An index print: the images in a grid of the user's rows and columns on as
// many pages as they need, with header, footer and a photo-information line
// kept clear of the images.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class IPrintSettingAccessor;

class IndexLayoutCreator : public LayoutInfoCreatorFrame {
public:
    IndexLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                       const PaperSizeInfo& paperSizeInfo, const IRotate90AngleCalculator& rotate90,
                       const IPrintSettingAccessor& printSetting, const ITextSettingAccessor& text,
                       unsigned rows, unsigned columns, bool rollPaperPreview,
                       LayoutOrientation orientation, size_t maxSlotCount);

    // The index page pattern; used only inside the creator.
    Prototype getPrototypeLayoutCore() const;

protected:
    Prototype onGetPrototypeLayout() const override { return nullptr; }
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override;

private:
    unsigned rows_;
    unsigned columns_;
    bool rollPaperPreview_;
    LayoutOrientation orientation_;
    size_t maxSlotCount_;
    bool fitRoll_;
};

} // namespace qmk::model
