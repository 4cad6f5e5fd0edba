// What new slots are sized after, as the layout reads it.
#pragma once

#include "qmk/common/Margin100mm.h"
#include "qmk/common/Size100mm.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class ILayoutAccessor;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;

class ISlotSizeSettingsAccessor {
public:
    virtual ~ISlotSizeSettingsAccessor() = default;
    virtual DefaultSlotSizeType getDefaultSlotSizeType() const = 0;
    // The size of a new empty slot; none when it cannot be known.
    virtual std::shared_ptr<Size100mm>
    defaultSlotSize(TypeID category, const ILayoutAccessor& layout,
                    const IPrintSettingAccessor& printSetting,
                    const IRotate90AngleCalculator* rotate) const = 0;
    // The size of a new slot for an image of the given size (may be null).
    virtual std::shared_ptr<Size100mm> calcSlotSize(TypeID category, const ILayoutAccessor& layout,
                                                    const IPrintSettingAccessor& printSetting,
                                                    const IRotate90AngleCalculator* rotate,
                                                    const Size100mm* imageSize) const = 0;
    virtual bool isInscribed() const = 0;
    virtual SlotSizeItemType getSlotSizeItemType() const = 0;
    virtual void getPaperSizeData(std::string* id, std::string* name, bool* isCustom,
                                  Size100mm* size) const = 0;
    virtual Margin100mm getSlotMargin() const = 0;
};

class ISlotSizeSettingsModifier {
public:
    virtual ~ISlotSizeSettingsModifier() = default;
    virtual void setDefaultSlotSizeType(DefaultSlotSizeType type) = 0;
    virtual void setDefaultSlotSizeSetting(SlotSizeItemType itemType, bool inscribe) = 0;
    virtual void setDefaultPaperSizeData(const std::string& id, const std::string& name,
                                         bool isCustom, const Size100mm& size) = 0;
};

class ISlotMarginSettingsModifier {
public:
    virtual ~ISlotMarginSettingsModifier() = default;
    // False, keeping the old margin, when the left value is negative.
    virtual bool setSlotMargin(const Margin100mm& margin) = 0;
};

} // namespace qmk::model
