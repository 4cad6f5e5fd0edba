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
    template <class... Args> auto changeCurrentImageSplit(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentImageSplit(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeCurrentFrameSize(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentFrameSize(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeIsImageRotate90(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeIsImageRotate90(std::forward<Args>(args)..., *images_);
        });
    }
    // (a thickness record or a thickness in 0.01 mm)
    template <class... Args> auto changeCurrentFrameThickness(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentFrameThickness(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeIsUsingFoldingAmount(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeIsUsingFoldingAmount(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeFoldingAmount(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeFoldingAmount(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeCurrentFrameSideEffect(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentFrameSideEffect(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto changeHasFoldLine(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeHasFoldLine(std::forward<Args>(args)..., *images_);
        });
    }
    template <class... Args> auto setDefaultSettings(Args&&... args) {
        return this->run([&](auto& service) {
            return service.setDefaultSettings(std::forward<Args>(args)..., *images_);
        });
    }

    // Around a continuous change of a value; nothing to do, since the
    // history is emptied after each step.
    void startChangeFrameSettingContinuous() {}
    void endChangeFrameSettingContinuous() {}

private:
    std::unique_ptr<service::GWImageRootImageUpdateService> images_;
};

} // namespace qmk::application_service
