/*
 * Ties the undo history, the frame setting changes and the image updates together, handing the
 * first two to its wrapper base and keeping the image service itself.
 */
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"

#include <cassert>

namespace qmk::application_service {

GWFrameSettingOperationService::GWFrameSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::GWFrameSettingUpdateService> frames,
    std::unique_ptr<service::GWImageRootImageUpdateService> images)
    : OperationWrapper(std::move(history), std::move(frames))
    , images_(std::move(images)) {
    // The parameter named history hides the accessor and has been moved from, hence the explicit
    // this.
    assert(this->history() && wrapped() && images_ && "the container gives every service");
}

GWFrameSettingOperationService::~GWFrameSettingOperationService() = default;

} // namespace qmk::application_service
