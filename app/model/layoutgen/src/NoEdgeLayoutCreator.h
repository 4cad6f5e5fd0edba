// Generates borderless layouts: the preset grids printed without borders,
// and borderless registered layouts mapped onto them. The slots run off the
// paper by the printer's borderless over-size; the pages carry no header,
// footer or photo-information slots.
#pragma once

#include "PresetLayoutSeed.h"
#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class IPrintSettingAccessor;
class RegisteredLayoutSetting;

class NoEdgeLayoutCreator : public LayoutInfoCreatorFrame {
public:
    NoEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                        const PaperSizeInfo& paperSizeInfo, const PresetLayoutSeed& seed,
                        size_t maxSlotCount, std::shared_ptr<RegisteredLayoutSetting> registered,
                        const IPrintSettingAccessor* printSetting,
                        const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text);
    NoEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                        const PaperSizeInfo& paperSizeInfo, const PresetLayoutSeed& seed,
                        size_t maxSlotCount, const IPrintSettingAccessor* printSetting,
                        const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text);

    // Borderless pages have no header or footer.
    std::shared_ptr<FixedLayoutTextSlotCalculator>
    createTextInputCalculator(LayoutOrientation orientation, LayoutPosition position,
                              const LayoutMargin& margin) const override;

    std::vector<std::shared_ptr<Rect>> getPrototypeSlotRects() const;
    void getEdgeOverSize(LayoutMargin* overSize) const;
    const PresetLayoutSeed& presetSeed() const { return seed_; }
    const std::shared_ptr<RegisteredLayoutSetting>& registeredLayout() const { return registered_; }

protected:
    Prototype onGetPrototypeLayout() const override;
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override;

private:
    PresetLayoutSeed seed_;
    size_t maxSlotCount_;
    std::shared_ptr<RegisteredLayoutSetting> registered_;
    const IPrintSettingAccessor* printSetting_;
};

} // namespace qmk::model
