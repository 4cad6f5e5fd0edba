// The generated part of the LRP preview window: the LRP preview setting it
// shows (held weakly and observed as Model), its three renderings and
// whether all three are there, all mirrored and written back.
#pragma once

#include "qmk/color/LRPImageSetting.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class LrpPreviewWindowPresentationModel;

class LrpPreviewWindowPresentationModelBase : public WindowPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(LrpPreviewWindowPresentationModelBase, "LrpPreviewWindowPresentationModel")
    QMK_PM_MODEL(model::LRPImageSetting, LrpPreviewWindowPresentationModel)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, NormalImage, LRPImageSetting_NormalImage)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, MiddleImage, LRPImageSetting_MiddleImage)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, HighImage, LRPImageSetting_HighImage)
    QMK_PM_BOUND(bool, IsLoadedImage, LRPImageSetting_IsLoadedImage)
    QMK_PM_FROM_VIEW_MODEL(IsLoadedImage)

public:
    explicit LrpPreviewWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    std::shared_ptr<model::LRPImageSetting> getLrpImageModel() const { return getModel(); }

    void closingWindow() { onClosingWindow(); }
    void getImages() { onGetImages(); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }

protected:
    virtual void onClosingWindow() {}
    // The setting starts making its three renderings (while it lives).
    virtual void onGetImages();
    virtual void onSystemDidChangeMonitorProfile() {}
};

} // namespace qmk::view_model
