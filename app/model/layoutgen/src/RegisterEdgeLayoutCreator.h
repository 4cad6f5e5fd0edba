// Rebuilds a bordered layout registered by the user: the registered pages
// filled with the images in order, then further pages made like the first
// registered page until every image has a slot or the layout is full. Slots
// are turned with the paper when the print is turned by 90 degrees.
#pragma once

#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

namespace qmk::model {

class IPrintSettingAccessor;
class RegisteredLayoutSetting;
class RegisteredSlotSetting;

class RegisterEdgeLayoutCreator : public LayoutInfoCreatorFrame {
public:
    RegisterEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                              const PaperSizeInfo& paperSizeInfo,
                              const IPrintSettingAccessor* printSetting,
                              const IRotate90AngleCalculator& rotate90,
                              const ITextSettingAccessor& text, size_t maxSlotCount,
                              std::shared_ptr<RegisteredLayoutSetting> layout);

    std::shared_ptr<LayoutInfo> createLayoutInfo(size_t maxSlotCount,
                                                 LayoutOrientation orientation) const;
    // One slot, or null for a slot off the paper (unless keepSlotsOffPaper);
    // nextImage moves on when the slot takes an image.
    std::shared_ptr<ImageSlotInfo> createImageSlot(const RegisteredSlotSetting& slot,
                                                   size_t& nextImage, const ImageIDSets& images,
                                                   bool keepSlotsOffPaper) const;
    void addNecessaryPages(LayoutInfo& layout, size_t nextImage, const ImageIDSets& images) const;
    const std::shared_ptr<RegisteredLayoutSetting>& registeredLayout() const { return layout_; }

protected:
    Prototype onGetPrototypeLayout() const override { return nullptr; }
    std::shared_ptr<LayoutInfo> onMakeLayout() override;
    Pages makePages() const override;

private:
    LayoutOrientation registeredOrientation() const;
    LayoutInfo::ImageSlots makePageSlots(const RegisteredPageSetting& page, size_t& nextImage,
                                         const ImageIDSets& images, bool keepSlotsOffPaper) const;

    const IPrintSettingAccessor* printSetting_;
    size_t maxSlotCount_;
    std::shared_ptr<RegisteredLayoutSetting> layout_;
};

} // namespace qmk::model
