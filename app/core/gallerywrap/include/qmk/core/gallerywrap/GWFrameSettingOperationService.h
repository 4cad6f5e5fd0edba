// The gallery-wrap frame settings area and its dialogs: every frame setting
// change runs through the frame setting service with this object's image
// service, and the undo history is emptied afterwards whatever it gave (no
// frame setting change can be undone). Made for one use by the application
// service container; it owns its services.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"
#include "qmk/gallerywrap/GWFrameSizeBase.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class GWImageSplitInfo;
}

namespace qmk::service {
class GWFrameSettingUpdateService;
class GWImageRootImageUpdateService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class GWFrameSettingOperationService {
public:
    // None may be null.
    GWFrameSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                   std::unique_ptr<service::GWFrameSettingUpdateService> frames,
                                   std::unique_ptr<service::GWImageRootImageUpdateService> images);
    ~GWFrameSettingOperationService();

    // Each answers the frame setting service's result.
    MQTResult changeCurrentImageSplit(const std::shared_ptr<model::GWImageSplitInfo>& split);
    MQTResult changeCurrentFrameSize(const std::shared_ptr<model::GWFrameSizeInfo>& size);
    MQTResult changeIsImageRotate90(bool rotate);
    MQTResult
    changeCurrentFrameThickness(const std::shared_ptr<model::GWFrameThicknessInfo>& thickness);
    MQTResult changeCurrentFrameThickness(int32_t thickness_100mm);
    MQTResult changeIsUsingFoldingAmount(bool isUsing);
    MQTResult changeFoldingAmount(int32_t amount_100mm);
    MQTResult
    changeCurrentFrameSideEffect(const std::shared_ptr<model::GWFrameSideEffectInfo>& effect);
    MQTResult changeHasFoldLine(bool hasFoldLine);
    MQTResult setDefaultSettings();

    // Around a continuous change of a value; nothing to do, since the
    // history is emptied after each step.
    void startChangeFrameSettingContinuous() {}
    void endChangeFrameSettingContinuous() {}

private:
    MQTResult clearing(const model::ModelOperation& change);

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::GWFrameSettingUpdateService> frames_;
    std::unique_ptr<service::GWImageRootImageUpdateService> images_;
};

} // namespace qmk::application_service
