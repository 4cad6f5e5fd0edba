// The presentation's door to the gallery-wrap services: each function makes a
// new service, owned by the caller, over the models of the document the main
// mediator holds, as the mediator's service containers do; none before the
// start-up made the containers or while a model the service needs is missing.
// The caller includes the header of the service it uses.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::application_service {
class GWFrameSettingOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class GWFrameSettingUpdateService;
class GWImageRootImageUpdateService;
class GWPreviewTypeUpdateService;
class GalleryWrapStartStopService;
class GalleryWrapUpdateService;
class TargetImageUpdateService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::GWImageRootImageUpdateService>
gwImageRootImageUpdateService(const model::MainMediator& document);
std::unique_ptr<service::GalleryWrapStartStopService>
galleryWrapStartStopService(const model::MainMediator& document);
std::unique_ptr<service::GalleryWrapUpdateService>
galleryWrapUpdateService(const model::MainMediator& document);
std::unique_ptr<service::GWPreviewTypeUpdateService>
gwPreviewTypeUpdateService(const model::MainMediator& document);
std::unique_ptr<service::GWFrameSettingUpdateService>
gwFrameSettingUpdateService(const model::MainMediator& document);
std::unique_ptr<service::TargetImageUpdateService>
targetImageUpdateService(const model::MainMediator& document);
std::unique_ptr<application_service::GWFrameSettingOperationService>
gwFrameSettingOperationService(const model::MainMediator& document);

// The mediator's start of the gallery-wrap mode at the image of that index
// (none for an index without an image); coming from gallery wrap with
// reselect, the image targeted before becomes the target again.
void startGalleryWrap(model::MainMediator& document, model::TypeID previousCategory, int imageIndex,
                      bool reselect);

} // namespace qmk::door
