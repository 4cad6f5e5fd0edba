// The use-count control of the thumbnail strip: how many times an image is
// placed in the layout. A change empties the undo history afterwards, also
// when it was refused. Made for one use by the application service container.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>

namespace qmk::service {
class ImageSlotAddService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class ThumbnailOperationService {
public:
    // Neither may be null.
    ThumbnailOperationService(std::unique_ptr<service::OperationHistoryService> history,
                              std::unique_ptr<service::ImageSlotAddService> add);
    ~ThumbnailOperationService();

    // The slot service's result: 19 when the image or the pages cannot take
    // the count, which the strip shows as too many uses.
    MQTResult changeThumbnailImageCount(const model::ImageID& id, uint32_t count);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::ImageSlotAddService> add_;
};

} // namespace qmk::application_service
