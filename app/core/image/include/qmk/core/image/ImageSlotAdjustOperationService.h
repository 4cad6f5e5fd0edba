// The numeric position, margin and size fields of the current image slot:
// every change is one step of a continuous change, which the layout settings
// area brackets with its start and end calls so that a series is one Undo
// step. Made for one use by the application service container.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::service {
class ImageSlotMoveService;
class ImageSlotResizeService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class ImageSlotAdjustOperationService {
public:
    // None may be null.
    ImageSlotAdjustOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                    std::unique_ptr<service::ImageSlotMoveService> move,
                                    std::unique_ptr<service::ImageSlotResizeService> resize);
    ~ImageSlotAdjustOperationService();

    void updateCurrentImageSlotMargin(int32_t value, model::MarginType type);
    void moveCurrentImageSlotRect(int32_t value, model::RectOriginType type);
    void moveCurrentImageSlotByRightMargin(int32_t value);
    void moveCurrentImageSlotByBottomMargin(int32_t value);
    void resizeCurrentImageSlot(int32_t value, model::RectSizeType type, bool ignoreAspect,
                                model::Corner corner);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::ImageSlotMoveService> move_;
    std::unique_ptr<service::ImageSlotResizeService> resize_;
};

} // namespace qmk::application_service
