#include "qmk/core/layout/LayoutSettingOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/core/layout/LayoutTypeUpdateService.h"
#include "qmk/layout/ILayoutSettingModifier.h"

#include <cassert>

namespace qmk::application_service {

LayoutSettingOperationService::LayoutSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::LayoutSettingUpdateService> settings,
    std::unique_ptr<service::LayoutTypeUpdateService> types, model::ILayoutSettingModifier& layout)
    : history_(std::move(history))
    , settings_(std::move(settings))
    , types_(std::move(types))
    , layout_(layout) {
    assert(history_ && settings_ && types_ && "the container gives every service");
}

LayoutSettingOperationService::~LayoutSettingOperationService() = default;

void LayoutSettingOperationService::updateIsApplyingAllPages(bool all) {
    history_->operateWithRecordHistory([&] {
        settings_->updateIsApplyingAllPages(all);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::updateIsApplyingAllImages(bool all) {
    history_->operateWithRecordHistory([&] {
        layout_.updateIsApplyingAllImages(all);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::startChangeCurrentImageSlotSizeContinuous() {
    history_->startContinuousMode();
}

void LayoutSettingOperationService::endChangeCurrentImageSlotSizeContinuous() {
    history_->endContinuousMode();
}

void LayoutSettingOperationService::startChangeCurrentImageSlotMarginContinuous() {
    history_->startContinuousMode();
}

void LayoutSettingOperationService::endChangeCurrentImageSlotMarginContinuous() {
    history_->endContinuousMode();
}

void LayoutSettingOperationService::changeCurrentCenterAlignment(
    const std::shared_ptr<model::CenterAlignment>& alignment) {
    history_->operateWithRecordHistory([&] {
        settings_->changeCurrentCenterAlignment(alignment);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::changeCurrentMarginAlignment(
    const std::shared_ptr<model::MarginAlignment>& alignment) {
    history_->operateWithRecordHistory([&] {
        settings_->changeCurrentMarginAlignment(alignment);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::changeCurrentImagePositionType(
    const std::shared_ptr<model::PositionType>& type) {
    history_->operateWithRecordHistory([&] {
        settings_->changeCurrentImagePositionType(type);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    history_->operateWithRecordHistory([&] {
        settings_->changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
        return MQTResult::Success;
    });
}

MQTResult LayoutSettingOperationService::changeCurrentLayoutType(
    const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply, bool addPages) {
    return history_->operateWithClearAllHistories(
        [&] { return types_->changeCurrentLayoutType(type, apply, addPages); });
}

void LayoutSettingOperationService::changeIndexLayout(uint32_t rows, uint32_t columns, bool flag,
                                                      bool addPages) {
    history_->operateWithClearAllHistories([&] {
        types_->changeIndexLayout(rows, columns, flag, addPages);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::updateIsBlackBlankArea(bool black) {
    history_->operateWithClearAllHistories([&] {
        settings_->updateIsBlackBlankArea(black);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service
