// The layout settings area: alignment, position type, aspect-ratio lock and
// the apply-to-all options are recorded for Undo; layout type, index layout
// and the black background empty the undo history; the start and end calls
// bracket a series of slot size or margin changes as one Undo step. Made for
// one use by the application service container.
#pragma once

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
class LayoutSettingUpdateService;
class LayoutTypeUpdateService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class LayoutSettingOperationService {
public:
    // The services may not be null; the layout is not owned.
    LayoutSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                  std::unique_ptr<service::LayoutSettingUpdateService> settings,
                                  std::unique_ptr<service::LayoutTypeUpdateService> types,
                                  model::ILayoutSettingModifier& layout);
    ~LayoutSettingOperationService();

    void updateIsApplyingAllPages(bool all);
    // Recorded, though the layout changes directly, without a model operation.
    void updateIsApplyingAllImages(bool all);
    // The gesture may end through another instance.
    void startChangeCurrentImageSlotSizeContinuous();
    void endChangeCurrentImageSlotSizeContinuous();
    void startChangeCurrentImageSlotMarginContinuous();
    void endChangeCurrentImageSlotMarginContinuous();
    void changeCurrentCenterAlignment(const std::shared_ptr<model::CenterAlignment>& alignment);
    void changeCurrentMarginAlignment(const std::shared_ptr<model::MarginAlignment>& alignment);
    void changeCurrentImagePositionType(const std::shared_ptr<model::PositionType>& type);
    void changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed);
    // The layout type service's result.
    MQTResult changeCurrentLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type,
                                      bool apply, bool addPages);
    void changeIndexLayout(uint32_t rows, uint32_t columns, bool flag, bool addPages);
    void updateIsBlackBlankArea(bool black);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::LayoutSettingUpdateService> settings_;
    std::unique_ptr<service::LayoutTypeUpdateService> types_;
    model::ILayoutSettingModifier& layout_;
};

} // namespace qmk::application_service
