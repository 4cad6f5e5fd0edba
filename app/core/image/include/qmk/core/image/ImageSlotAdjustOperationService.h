// The numeric position, margin and size fields of the current image slot:
// every change is one step of a continuous change, which the layout settings
// area brackets with its start and end calls so that a series is one Undo
// step. Made for one use by the application service container.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::application_service {

class ImageSlotAdjustOperationService
    : public OperationWrapper<service::ImageSlotMoveService, UndoPolicy::Continuous> {
public:
    // None may be null.
    ImageSlotAdjustOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                    std::unique_ptr<service::ImageSlotMoveService> move,
                                    std::unique_ptr<service::ImageSlotResizeService> resize);
    ~ImageSlotAdjustOperationService();

    // (int32_t value, model::MarginType)
    template <class... Args> auto updateCurrentImageSlotMargin(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateCurrentImageSlotMargin(std::forward<Args>(args)...);
        });
    }
    // (int32_t value, model::RectOriginType)
    template <class... Args> auto moveCurrentImageSlotRect(Args&&... args) {
        return this->run([&](auto& service) {
            return service.moveCurrentImageSlotRect(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto moveCurrentImageSlotByRightMargin(Args&&... args) {
        return this->run([&](auto& service) {
            return service.moveCurrentImageSlotByRightMargin(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto moveCurrentImageSlotByBottomMargin(Args&&... args) {
        return this->run([&](auto& service) {
            return service.moveCurrentImageSlotByBottomMargin(std::forward<Args>(args)...);
        });
    }
    // The size fields change the slot through the resize service, the
    // wrapper's second one, as one step of the same continuous change.
    void resizeCurrentImageSlot(int32_t value, model::RectSizeType type, bool ignoreAspect,
                                model::Corner corner);

private:
    std::unique_ptr<service::ImageSlotResizeService> resize_;
};

} // namespace qmk::application_service
