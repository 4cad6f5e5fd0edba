#include "LayoutSettingsAreaSlotServices.h"

#include "qmk/mediator/MainMediator.h"
#include "qmk/service/Container.h"
#include "qmk/service/ImageSlotMoveService.h"
#include "qmk/service/ImageSlotResizeService.h"

namespace qmk::view_model {
namespace {

template <typename Edit>
void withSlotMoveService(const std::shared_ptr<model::MainMediator>& mediator, Edit edit) {
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (auto service = container ? container->imageSlotMoveService() : nullptr) {
        edit(*service);
    }
}

} // namespace

void LayoutSettingsAreaSlotServices::moveRect(const std::shared_ptr<model::MainMediator>& mediator,
                                              int32_t distance, model::RectOriginType type) {
    withSlotMoveService(mediator, [&](service::ImageSlotMoveService& service) {
        service.moveCurrentImageSlotRect(distance, type);
    });
}

void LayoutSettingsAreaSlotServices::moveByRightMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin) {
    withSlotMoveService(mediator, [&](service::ImageSlotMoveService& service) {
        service.moveCurrentImageSlotByRightMargin(margin);
    });
}

void LayoutSettingsAreaSlotServices::moveByBottomMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin) {
    withSlotMoveService(mediator, [&](service::ImageSlotMoveService& service) {
        service.moveCurrentImageSlotByBottomMargin(margin);
    });
}

void LayoutSettingsAreaSlotServices::updateMargin(
    const std::shared_ptr<model::MainMediator>& mediator, int32_t margin, model::MarginType type) {
    withSlotMoveService(mediator, [&](service::ImageSlotMoveService& service) {
        service.updateCurrentImageSlotMargin(margin, type);
    });
}

void LayoutSettingsAreaSlotServices::resize(const std::shared_ptr<model::MainMediator>& mediator,
                                            int32_t length, model::RectSizeType type,
                                            model::Corner corner) {
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (auto service = container ? container->imageSlotResizeService() : nullptr) {
        service->resizeCurrentImageSlot(length, type, false, corner);
    }
}

} // namespace qmk::view_model
