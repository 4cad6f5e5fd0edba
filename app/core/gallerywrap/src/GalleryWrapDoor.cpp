/*
 * Gives callers that hold a document the gallery-wrap services without making them deal with its
 * containers. Each getter fetches a container from the document and asks it for a service, which
 * the caller then owns. A document without that container yields null, so the result has to be
 * checked before use. Starting the mode is different: it is passed straight to the document.
 */
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/gallerywrap/GalleryWrapUpdateService.h"
#include "qmk/core/gallerywrap/TargetImageUpdateService.h"

namespace qmk::door {

std::unique_ptr<service::GWImageRootImageUpdateService>
gwImageRootImageUpdateService(const model::MainMediator& document) {
    // The container is held in a local while it is asked, so it is tested and used as one and the
    // same object. The getters below follow this pattern.
    const auto services = document.serviceContainer();
    return services ? services->gwImageRootImageUpdateService() : nullptr;
}

std::unique_ptr<service::GalleryWrapStartStopService>
galleryWrapStartStopService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->galleryWrapStartStopService() : nullptr;
}

std::unique_ptr<service::GalleryWrapUpdateService>
galleryWrapUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->galleryWrapUpdateService() : nullptr;
}

std::unique_ptr<service::GWPreviewTypeUpdateService>
gwPreviewTypeUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->gwPreviewTypeUpdateService() : nullptr;
}

std::unique_ptr<service::GWFrameSettingUpdateService>
gwFrameSettingUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->gwFrameSettingUpdateService() : nullptr;
}

std::unique_ptr<service::TargetImageUpdateService>
targetImageUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->targetImageUpdateService() : nullptr;
}

std::unique_ptr<application_service::GWFrameSettingOperationService>
gwFrameSettingOperationService(const model::MainMediator& document) {
    // This one comes from the application service container, not from the service container used
    // above. One may be missing while the other exists, so each is checked for itself.
    const auto services = document.applicationServiceContainer();
    return services ? services->gwFrameSettingOperationService() : nullptr;
}

void startGalleryWrap(model::MainMediator& document, model::TypeID previousCategory, int imageIndex,
                      bool reselect) {
    // The mediator runs the whole start. The caller names the category it comes from, because that
    // decides together with reselect whether the earlier image is chosen again.
    document.startGalleryWrap(previousCategory, imageIndex, reselect);
}

} // namespace qmk::door
