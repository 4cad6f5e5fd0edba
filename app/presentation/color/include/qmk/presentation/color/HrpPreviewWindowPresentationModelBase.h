// The generated part of the HRP preview window: the HRP preview setting it
// shows (held weakly and observed as Model), its two renderings and whether
// the asked one is ready, all mirrored and written back; the rendering
// shown and the rendering asked for (IsHRP) are the window's own.
#pragma once

#include "qmk/color/HRPImageSetting.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class HrpPreviewWindowPresentationModel;

class HrpPreviewWindowPresentationModelBase : public WindowPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(HrpPreviewWindowPresentationModelBase, "HrpPreviewWindowPresentationModel")
    QMK_PM_MODEL(model::HRPImageSetting, HrpPreviewWindowPresentationModel)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, HrpImage, HRPImageSetting_HrpImage)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, NormalImage, HRPImageSetting_NormalImage)
    QMK_PM_BOUND(bool, IsLoadedImage, HRPImageSetting_IsLoadedImage)
    QMK_PM_FROM_VIEW_MODEL(IsLoadedImage)
    QMK_PM_PROPERTY(std::shared_ptr<model::ImageData>, CurrentImage)
    QMK_PM_PROPERTY(bool, IsHRP, true)
    QMK_PM_FROM_VIEW_MODEL(IsHRP)

public:
    explicit HrpPreviewWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    std::shared_ptr<model::HRPImageSetting> getHrpImageModel() const { return getModel(); }

    void closingWindow() { onClosingWindow(); }
    void updateCheck() { onUpdateCheck(); }
    void getImage(bool isHRP) { onGetImage(isHRP); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }

protected:
    virtual void onClosingWindow() {}
    virtual void onUpdateCheck() {}
    // The setting starts making the asked rendering (while it lives).
    virtual void onGetImage(bool isHRP);
    virtual void onSystemDidChangeMonitorProfile() {}
};

} // namespace qmk::view_model
