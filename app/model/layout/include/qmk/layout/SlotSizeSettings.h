// The slot size settings: the rule table that turns the preference into the
// size of a new slot for the current category, paper and image, and the gap
// the automatic arranger keeps between slots.
#pragma once

#include "qmk/layout/DefaultSlotSizeSetting.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"

#include <memory>

namespace qmk::model {

class SlotSizeSettings : public ISlotSizeSettingsAccessor,
                         public ISlotSizeSettingsModifier,
                         public ISlotMarginSettingsModifier {
public:
    explicit SlotSizeSettings(const IPrintSettingAccessor& printSetting);

    DefaultSlotSizeType getDefaultSlotSizeType() const override { return defaultSlotSizeType_; }
    std::shared_ptr<Size100mm>
    defaultSlotSize(TypeID category, const ILayoutAccessor& layout,
                    const IPrintSettingAccessor& printSetting,
                    const IRotate90AngleCalculator* rotate) const override;
    std::shared_ptr<Size100mm> calcSlotSize(TypeID category, const ILayoutAccessor& layout,
                                            const IPrintSettingAccessor& printSetting,
                                            const IRotate90AngleCalculator* rotate,
                                            const Size100mm* imageSize) const override;
    bool isInscribed() const override { return defaultSetting_->isInscribe(); }
    SlotSizeItemType getSlotSizeItemType() const override { return defaultSetting_->itemType(); }
    // Written only while the chosen paper size is in use (item type 0).
    void getPaperSizeData(std::string* id, std::string* name, bool* isCustom,
                          Size100mm* size) const override;
    Margin100mm getSlotMargin() const override { return Margin100mm(slotMargin_); }

    void setDefaultSlotSizeType(DefaultSlotSizeType type) override { defaultSlotSizeType_ = type; }
    void setDefaultSlotSizeSetting(SlotSizeItemType itemType, bool inscribe) override;
    void setDefaultPaperSizeData(const std::string& id, const std::string& name, bool isCustom,
                                 const Size100mm& size) override;
    bool setSlotMargin(const Margin100mm& margin) override;

    // The concrete size rule (0..11) for the inputs; -1 outside the table.
    static SlotSizeType slotSizeType(bool hasImage, SlotSizeItemType itemType, bool rollFit,
                                     TypeID category);
    static std::shared_ptr<Size100mm>
    calcSlotSizeForSlotSizeType(SlotSizeType type, const DefaultSlotSizeSetting& setting,
                                const ILayoutAccessor& layout,
                                const IPrintSettingAccessor& printSetting,
                                const IRotate90AngleCalculator* rotate, const Size100mm* imageSize);

private:
    DefaultSlotSizeType defaultSlotSizeType_ = DefaultSlotSizeFromSetting;
    std::shared_ptr<DefaultSlotSizeSetting> defaultSetting_;
    Margin100mm slotMargin_;
};

} // namespace qmk::model
