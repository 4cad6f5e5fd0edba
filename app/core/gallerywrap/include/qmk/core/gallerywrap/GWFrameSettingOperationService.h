// The gallery-wrap frame settings area and its dialogs: every frame setting
// change runs through the frame setting service with this object's image
// service, and the undo history is emptied afterwards whatever it gave (no
// frame setting change can be undone). Made for one use by the application
// service container; it owns its services.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::application_service {

class GWFrameSettingOperationService
    : public OperationWrapper<service::GWFrameSettingUpdateService, UndoPolicy::ClearAll> {
public:
    // None may be null.
    GWFrameSettingOperationService(std::unique_ptr<service::OperationHistoryService> history,
                                   std::unique_ptr<service::GWFrameSettingUpdateService> frames,
                                   std::unique_ptr<service::GWImageRootImageUpdateService> images);
    ~GWFrameSettingOperationService();

    // Each answers the frame setting service's result, the image re-fitted
    // through the gallery-wrap image service.
    QMK_OPERATION_WITH(changeCurrentImageSplit, *images_)
    QMK_OPERATION_WITH(changeCurrentFrameSize, *images_)
    QMK_OPERATION_WITH(changeIsImageRotate90, *images_)
    // (a thickness record or a thickness in 0.01 mm)
    QMK_OPERATION_WITH(changeCurrentFrameThickness, *images_)
    QMK_OPERATION_WITH(changeIsUsingFoldingAmount, *images_)
    QMK_OPERATION_WITH(changeFoldingAmount, *images_)
    QMK_OPERATION_WITH(changeCurrentFrameSideEffect, *images_)
    QMK_OPERATION_WITH(changeHasFoldLine, *images_)
    QMK_OPERATION_WITH(setDefaultSettings, *images_)

    // Around a continuous change of a value; nothing to do, since the
    // history is emptied after each step.
    void startChangeFrameSettingContinuous() {}
    void endChangeFrameSettingContinuous() {}

private:
    std::unique_ptr<service::GWImageRootImageUpdateService> images_;
};

} // namespace qmk::application_service
