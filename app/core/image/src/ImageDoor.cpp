/*
 * Forwards each request to one of two containers held by the main mediator: the plain services
 * come from the service container, and the three that work together with the undo history come
 * from the application service container. The container is fetched anew on each call and nothing
 * is kept here, so a request that gave none can succeed later. The full service headers are
 * included because destroying a unique_ptr needs the complete type, which the door's header only
 * forward-declares.
 */
#include "qmk/core/image/ImageDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotAdjustOperationService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/ImageSlotUpdateService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/image/ThumbnailOperationService.h"
#include "qmk/core/image/ThumbnailUpdateService.h"

namespace qmk::door {

// The draw contents creator lives in the service, so one that is kept across a change of layout
// category needs synchronizeLayoutCategory before it draws for the new one.
std::unique_ptr<service::RenderUpdateService>
renderUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    // The null test must come before the call through the pointer; nullptr converts to an empty
    // unique_ptr, so callers have to test the result.
    return services ? services->renderUpdateService() : nullptr;
}

std::unique_ptr<service::ThumbnailUpdateService>
thumbnailUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->thumbnailUpdateService() : nullptr;
}

// This service is given no history service; a use count changed from the strip goes through
// thumbnailOperationService instead, which empties the history afterwards.
std::unique_ptr<service::ImageSlotAddService>
imageSlotAddService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->imageSlotAddService() : nullptr;
}

std::unique_ptr<service::ImageSlotMoveService>
imageSlotMoveService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->imageSlotMoveService() : nullptr;
}

std::unique_ptr<service::ImageSlotResizeService>
imageSlotResizeService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->imageSlotResizeService() : nullptr;
}

// The service owns an add service of its own, so the caller need not get one from
// imageSlotAddService first.
std::unique_ptr<service::ImageSlotUpdateService>
imageSlotUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->imageSlotUpdateService() : nullptr;
}

std::unique_ptr<service::ImageRootImageUpdateService>
imageRootImageUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->imageRootImageUpdateService() : nullptr;
}

std::unique_ptr<application_service::PreviewOperationService>
previewOperationService(const model::MainMediator& document) {
    // From here on the application service container is asked, and it can be tested only for
    // itself: the plain container being there is not checked here.
    const auto services = document.applicationServiceContainer();
    return services ? services->previewOperationService() : nullptr;
}

// Each change made through this service is a step of a continuous change, so the caller brackets
// the series with the start and end calls.
std::unique_ptr<application_service::ImageSlotAdjustOperationService>
imageSlotAdjustOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->imageSlotAdjustOperationService() : nullptr;
}

std::unique_ptr<application_service::ThumbnailOperationService>
thumbnailOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->thumbnailOperationService() : nullptr;
}

} // namespace qmk::door
