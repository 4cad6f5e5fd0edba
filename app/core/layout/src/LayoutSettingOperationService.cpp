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
    : OperationWrapper(std::move(history), std::move(settings))
    , types_(std::move(types))
    , layout_(layout) {
    assert(this->history() && wrapped() && types_ && "the container gives every service");
}

LayoutSettingOperationService::~LayoutSettingOperationService() = default;

void LayoutSettingOperationService::updateIsApplyingAllImages(bool all) {
    history()->operateWithRecordHistory([&] {
        layout_.updateIsApplyingAllImages(all);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::startChangeCurrentImageSlotSizeContinuous() {
    history()->startContinuousMode();
}

void LayoutSettingOperationService::endChangeCurrentImageSlotSizeContinuous() {
    history()->endContinuousMode();
}

void LayoutSettingOperationService::startChangeCurrentImageSlotMarginContinuous() {
    history()->startContinuousMode();
}

void LayoutSettingOperationService::endChangeCurrentImageSlotMarginContinuous() {
    history()->endContinuousMode();
}

MQTResult LayoutSettingOperationService::changeCurrentLayoutType(
    const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply, bool addPages) {
    return history()->operateWithClearAllHistories(
        [&] { return types_->changeCurrentLayoutType(type, apply, addPages); });
}

void LayoutSettingOperationService::changeIndexLayout(uint32_t rows, uint32_t columns, bool flag,
                                                      bool addPages) {
    history()->operateWithClearAllHistories([&] {
        types_->changeIndexLayout(rows, columns, flag, addPages);
        return MQTResult::Success;
    });
}

void LayoutSettingOperationService::updateIsBlackBlankArea(bool black) {
    history()->operateWithClearAllHistories([&] {
        wrapped()->updateIsBlackBlankArea(black);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service
