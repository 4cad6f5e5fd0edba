// The use-count control of the thumbnail strip: how many times an image is
// placed in the layout. A change empties the undo history afterwards, also
// when it was refused. Made for one use by the application service container.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImageID.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>

namespace qmk::application_service {

class ThumbnailOperationService
    : public OperationWrapper<service::ImageSlotAddService, UndoPolicy::ClearAll> {
public:
    // Neither may be null.
    ThumbnailOperationService(std::unique_ptr<service::OperationHistoryService> history,
                              std::unique_ptr<service::ImageSlotAddService> add);

    // The slot service's result: 19 when the image or the pages cannot take
    // the count, which the strip shows as too many uses. The strip needs that
    // answer to tell the user the image cannot be used that often; the
    // history is emptied either way. The id is copied first: the strip's item
    // that holds it may be rebuilt while the count changes.
    MQTResult changeThumbnailImageCount(const model::ImageID& id, uint32_t count) {
        return run([copy = model::ImageID(id), count](service::ImageSlotAddService& add) {
            return add.changeThumbnailImageCount(copy, count);
        });
    }
};

} // namespace qmk::application_service
