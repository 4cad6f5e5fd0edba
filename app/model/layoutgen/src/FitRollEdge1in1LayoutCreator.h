// The bordered one-image-a-page layout fitted to the roll width: one page
// per image, each with one slot covering the paper's printable area and the
// image filling it.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class FitRollEdge1in1LayoutCreator : public LayoutInfoCreatorFrame {
public:
    FitRollEdge1in1LayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                 const PaperSizeInfo& paperSizeInfo,
                                 const IRotate90AngleCalculator& rotate90,
                                 const ITextSettingAccessor& text, size_t maxSlotCount);

    std::vector<std::shared_ptr<Rect>> getPrototypeSlotRects() const;

protected:
    Prototype onGetPrototypeLayout() const override;
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override;

private:
    size_t maxSlotCount_;
};

} // namespace qmk::model
