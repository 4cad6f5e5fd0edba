// Generates the bordered preset layouts (one, two, four or six images a
// page): the preset grid scaled to the paper, kept inside the printable
// area and clear of the header, footer and photo-information blocks, filled
// with the images in order on as many pages as they need.
#pragma once

#include "LayoutSeed.h"
#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class IPrintSettingAccessor;

class PresetEdgeLayoutCreator : public LayoutInfoCreatorFrame {
public:
    PresetEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                            const PaperSizeInfo& paperSizeInfo,
                            const IRotate90AngleCalculator& rotate90,
                            const ITextSettingAccessor& text, PresetLayoutType type,
                            size_t maxSlotCount, const IPrintSettingAccessor* printSetting);

    PresetLayoutType presetLayoutType() const { return type_; }

    std::vector<std::shared_ptr<Rect>> getPrototypeSlotRects(
        PresetLayoutType type,
        const std::vector<std::shared_ptr<HeaderFooterTextSlotCalculator>>& textCalcs,
        const PhotoInfoTextSlotRectCalculator& photoCalc, std::shared_ptr<LayoutSeed> seed) const;

protected:
    Prototype onGetPrototypeLayout() const override;
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override;

private:
    PresetLayoutType type_;
    size_t maxSlotCount_;
    bool rollFit_ = false;
    Size paperSize_;
};

} // namespace qmk::model
