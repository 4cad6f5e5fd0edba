#include "LayoutSettingsAreaSlotServices.h"

#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAdjustOperationService.h"

namespace qmk::view_model {
namespace {

// Each edit is one undo step of its own, or part of the step of a held
// stepper's bracket.
template <typename Edit>
void withSlotAdjustService(const std::shared_ptr<model::MainMediator>& mediator, Edit edit) {
    if (auto service = mediator ? door::imageSlotAdjustOperationService(*mediator) : nullptr) {
        edit(*service);
    }
}

using SlotAdjust = application_service::ImageSlotAdjustOperationService;

} // namespace

void LayoutSettingsAreaSlotServices::moveRect(const std::shared_ptr<model::MainMediator>& mediator,
                                              int32_t distance, model::RectOriginType type) {
    withSlotAdjustService(
        mediator, [&](SlotAdjust& service) { service.moveCurrentImageSlotRect(distance, type); });
}

void LayoutSettingsAreaSlotServices::moveByRightMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin) {
    withSlotAdjustService(
        mediator, [&](SlotAdjust& service) { service.moveCurrentImageSlotByRightMargin(margin); });
}

void LayoutSettingsAreaSlotServices::moveByBottomMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin) {
    withSlotAdjustService(
        mediator, [&](SlotAdjust& service) { service.moveCurrentImageSlotByBottomMargin(margin); });
}

void LayoutSettingsAreaSlotServices::updateMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin, model::MarginType type) {
    withSlotAdjustService(
        mediator, [&](SlotAdjust& service) { service.updateCurrentImageSlotMargin(margin, type); });
}

void LayoutSettingsAreaSlotServices::resize(const std::shared_ptr<model::MainMediator>& mediator,
                                            int32_t length, model::RectSizeType type,
                                            model::Corner corner) {
    withSlotAdjustService(mediator, [&](SlotAdjust& service) {
        service.resizeCurrentImageSlot(length, type, false, corner);
    });
}

} // namespace qmk::view_model
