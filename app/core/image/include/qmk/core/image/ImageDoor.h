// The presentation's door to the image, slot, preview and thumbnail services:
// each function makes a new service, owned by the caller, over the models of
// the document the main mediator holds, as the mediator's service containers
// do; none before the start-up made the containers or while a model the
// service needs is missing. The caller includes the header of the service it
// uses.
#pragma once

#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::application_service {
class ImageSlotAdjustOperationService;
class PreviewOperationService;
class ThumbnailOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class ImageRootImageUpdateService;
class ImageSlotAddService;
class ImageSlotMoveService;
class ImageSlotResizeService;
class ImageSlotUpdateService;
class RenderUpdateService;
class ThumbnailUpdateService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::RenderUpdateService>
renderUpdateService(const model::MainMediator& document);
std::unique_ptr<service::ThumbnailUpdateService>
thumbnailUpdateService(const model::MainMediator& document);
std::unique_ptr<service::ImageSlotAddService>
imageSlotAddService(const model::MainMediator& document);
std::unique_ptr<service::ImageSlotMoveService>
imageSlotMoveService(const model::MainMediator& document);
std::unique_ptr<service::ImageSlotResizeService>
imageSlotResizeService(const model::MainMediator& document);
std::unique_ptr<service::ImageSlotUpdateService>
imageSlotUpdateService(const model::MainMediator& document);
std::unique_ptr<service::ImageRootImageUpdateService>
imageRootImageUpdateService(const model::MainMediator& document);
std::unique_ptr<application_service::PreviewOperationService>
previewOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::ImageSlotAdjustOperationService>
imageSlotAdjustOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::ThumbnailOperationService>
thumbnailOperationService(const model::MainMediator& document);

} // namespace qmk::door
