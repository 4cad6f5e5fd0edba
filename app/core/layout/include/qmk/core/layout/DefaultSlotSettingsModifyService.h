// Stores the default slot settings the layout defaults page of the
// preferences commits: the size of new slots and the margin between slots.
#pragma once

#include "qmk/common/Margin100mm.h"
#include "qmk/common/Size100mm.h"
#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <string>

namespace qmk::model {
class ILastSlotSizeSettingModifier;
class ISlotMarginSettingsModifier;
class ISlotSizeSettingsModifier;
} // namespace qmk::model

namespace qmk::service {

class DefaultSlotSettingsModifyService {
public:
    struct DefaultSlotSettings {
        // 1 when new slots take the last slot size.
        model::DefaultSlotSizeType defaultSlotSizeType = model::DefaultSlotSizeFromSetting;
        // 0 is a fixed paper size, the only kind that stores the paper below.
        model::SlotSizeItemType slotSizeItemType = 0;
        bool isInscribed = false;
        std::string paperSizeId;
        std::string paperSizeName;
        bool isCustomPaperSize = false;
        model::Size100mm paperSize;
        model::Margin100mm slotMargin;
    };

    // None is owned; no operation needs the last slot size, which is not kept.
    DefaultSlotSettingsModifyService(model::IModelRelationManager& relationManager,
                                     model::ISlotSizeSettingsModifier& slotSizeSettings,
                                     model::ILastSlotSizeSettingModifier& lastSlotSize,
                                     model::ISlotMarginSettingsModifier& slotMargin);

    // True once stored.
    bool setAllDefaultSlotSettings(const DefaultSlotSettings& settings);

private:
    model::IModelRelationManager& relationManager_;
    model::ISlotSizeSettingsModifier& slotSizeSettings_;
    model::ISlotMarginSettingsModifier& slotMargin_;
};

} // namespace qmk::service
