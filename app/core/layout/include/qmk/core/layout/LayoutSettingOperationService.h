// The layout settings area: alignment, position type, aspect-ratio lock and
// the apply-to-all options are recorded for Undo; layout type, index layout
// and the black background empty the undo history; the start and end calls
// bracket a series of slot size or margin changes as one Undo step. Made for
// one use by the application service container.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class CenterAlignment;
class ILayoutSettingModifier;
class LayoutTypeInfo;
class MarginAlignment;
class PositionType;
} // namespace qmk::model

namespace qmk::service {
class LayoutTypeUpdateService;
} // namespace qmk::service

namespace qmk::application_service {

class LayoutSettingOperationService
    : public OperationWrapper<service::LayoutSettingUpdateService, UndoPolicy::Record> {
public:
    LayoutSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                  std::unique_ptr<service::LayoutSettingUpdateService> settings,
                                  std::unique_ptr<service::LayoutTypeUpdateService> types,
                                  model::ILayoutSettingModifier& layout);
    ~LayoutSettingOperationService();

    template <class... Args> auto updateIsApplyingAllPages(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateIsApplyingAllPages(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeCurrentCenterAlignment(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentCenterAlignment(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeCurrentMarginAlignment(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentMarginAlignment(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeCurrentImagePositionType(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentImagePositionType(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeIsAspectRatioFixedOfCurrentImageSlot(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeIsAspectRatioFixedOfCurrentImageSlot(std::forward<Args>(args)...);
        });
    }

    // The members below keep their own bodies: one changes the layout model
    // itself, the start and end calls bracket the history's continuous mode,
    // and the layout type, index layout and black background empty the
    // history instead of recording a step.
    void updateIsApplyingAllImages(bool all);
    void startChangeCurrentImageSlotSizeContinuous();
    void endChangeCurrentImageSlotSizeContinuous();
    void startChangeCurrentImageSlotMarginContinuous();
    void endChangeCurrentImageSlotMarginContinuous();
    MQTResult changeCurrentLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type,
                                      bool apply, bool addPages);
    void changeIndexLayout(uint32_t rows, uint32_t columns, bool flag, bool addPages);
    void updateIsBlackBlankArea(bool black);

private:
    std::unique_ptr<service::LayoutTypeUpdateService> types_;
    model::ILayoutSettingModifier& layout_;
};

} // namespace qmk::application_service
