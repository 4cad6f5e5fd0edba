// The nesting category's layout: one page holding one slot per image, each
// sized for its image by the slot-size settings and stacked at the page
// origin. The automatic slot arrangement places them on the roll later.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class IImageRootAccessor;
class ILastSlotSizeSettingAccessor;
class ILayoutAccessor;
class IPrintSettingAccessor;
class ISlotSizeSettingsAccessor;

class NestingLayoutCreator : public LayoutInfoCreatorFrame {
public:
    NestingLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                         const PaperSizeInfo& paperSizeInfo, size_t maxSlotCount,
                         const ITextSettingAccessor& text, const ILayoutAccessor* layout,
                         const IPrintSettingAccessor* printSetting,
                         const ISlotSizeSettingsAccessor* slotSizes,
                         const IImageRootAccessor* images,
                         const ILastSlotSizeSettingAccessor* lastSlotSize);

    std::shared_ptr<FixedLayoutTextSlotCalculator> createHeaderPrintCalculator() const;

protected:
    Prototype onGetPrototypeLayout() const override;
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override { return {}; }

private:
    Size slotSizeFor(const ImageID& id, const Size100mm& physical, bool& inscribed) const;

    size_t maxSlotCount_;
    const ILayoutAccessor* layout_;
    const IPrintSettingAccessor* printSetting_;
    const ISlotSizeSettingsAccessor* slotSizes_;
    const IImageRootAccessor* images_;
    const ILastSlotSizeSettingAccessor* lastSlotSize_;
};

} // namespace qmk::model
