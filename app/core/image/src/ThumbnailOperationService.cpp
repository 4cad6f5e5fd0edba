/*
 * Hands an undo history service and a slot-adding service to the wrapper base and expects both to
 * be present.
 */
#include "qmk/core/image/ThumbnailOperationService.h"

#include <cassert>

namespace qmk::application_service {

ThumbnailOperationService::ThumbnailOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ImageSlotAddService> add)
    : OperationWrapper(std::move(history), std::move(add)) {
    // The parameter history hides the accessor of that name and is already moved from, hence
    // this->.
    assert(this->history() && wrapped() && "the container gives both services");
}

} // namespace qmk::application_service
