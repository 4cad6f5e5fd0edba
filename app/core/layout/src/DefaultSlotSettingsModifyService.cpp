#include "qmk/core/layout/DefaultSlotSettingsModifyService.h"

#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"

namespace qmk::service {

// The slot size item of a fixed paper size.
constexpr model::SlotSizeItemType kSlotSizeItemPaper = 0;

DefaultSlotSettingsModifyService::DefaultSlotSettingsModifyService(
    model::IModelRelationManager& relationManager,
    model::ISlotSizeSettingsModifier& slotSizeSettings,
    model::ILastSlotSizeSettingModifier& /*lastSlotSize*/,
    model::ISlotMarginSettingsModifier& slotMargin)
    : relationManager_(relationManager)
    , slotSizeSettings_(slotSizeSettings)
    , slotMargin_(slotMargin) {}

bool DefaultSlotSettingsModifyService::setAllDefaultSlotSettings(
    const DefaultSlotSettings& settings) {
    return relationManager_.operateModel([&] {
        slotSizeSettings_.setDefaultSlotSizeType(settings.defaultSlotSizeType);
        slotSizeSettings_.setDefaultSlotSizeSetting(settings.slotSizeItemType,
                                                    settings.isInscribed);
        if (settings.slotSizeItemType == kSlotSizeItemPaper) {
            slotSizeSettings_.setDefaultPaperSizeData(settings.paperSizeId, settings.paperSizeName,
                                                      settings.isCustomPaperSize,
                                                      settings.paperSize);
        }
        slotMargin_.setSlotMargin(settings.slotMargin);
        return MQTResult::Success;
    }) == MQTResult::Success;
}

} // namespace qmk::service
