#include "qmk/core/layout/LayoutSettingUpdateService.h"

#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"
#include "qmk/userdata/IFavoriteModifier.h"

namespace qmk::service {

LayoutSettingUpdateService::LayoutSettingUpdateService(
    model::IModelRelationManager& relationManager, model::ILayoutSettingModifier& setting,
    model::IFavoriteModifier& favorite)
    : relationManager_(relationManager)
    , setting_(setting)
    , favorite_(favorite) {}

void LayoutSettingUpdateService::changeCurrentMarginAlignment(
    const std::shared_ptr<model::MarginAlignment>& alignment) {
    if (setting_.changeCurrentMarginAlignment(alignment)) {
        favorite_.updateOnModelRelation();
    }
}

void LayoutSettingUpdateService::changeCurrentImagePositionType(
    const std::shared_ptr<model::PositionType>& type) {
    if (setting_.changeCurrentImagePositionType(type)) {
        favorite_.updateOnModelRelation();
    }
}

void LayoutSettingUpdateService::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    if (setting_.changeIsAspectRatioFixedOfCurrentImageSlot(fixed)) {
        favorite_.updateOnModelRelation();
    }
}

void LayoutSettingUpdateService::changeCurrentCenterAlignment(
    const std::shared_ptr<model::CenterAlignment>& alignment) {
    relationManager_.operateModel([&] {
        setting_.changeCurrentCenterAlignment(alignment);
        favorite_.updateOnModelRelation();
        return MQTResult::Success;
    });
}

void LayoutSettingUpdateService::changeLayoutOrientation(model::LayoutOrientation orientation) {
    relationManager_.operateModel([&] {
        setting_.changeLayoutOrientation(orientation);
        return MQTResult::Success;
    });
}

void LayoutSettingUpdateService::updateIsBlackBlankArea(bool black) {
    relationManager_.operateModel([&] {
        setting_.updateIsBlackBlankArea(black);
        return MQTResult::Success;
    });
}

void LayoutSettingUpdateService::updateIsApplyingAllPages(bool all) {
    relationManager_.operateModel([&] {
        setting_.updateIsApplyingAllPages(all);
        return MQTResult::Success;
    });
}

} // namespace qmk::service
