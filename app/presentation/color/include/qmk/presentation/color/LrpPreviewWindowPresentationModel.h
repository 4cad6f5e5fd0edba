// The LRP preview window: one image rendered with HRP at the three LRP
// levels side by side. The three are asked for together when the window
// opens; IsLoadedImage turns true with the last of them.
#pragma once

#include "qmk/presentation/color/LrpPreviewWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class LrpPreviewWindowPresentationModel : public LrpPreviewWindowPresentationModelBase {
public:
    using LrpPreviewWindowPresentationModelBase::LrpPreviewWindowPresentationModelBase;

    // Asks result 12 with the parent first: empty unless the user agreed.
    // Then binds the setting and asks for the three renderings.
    static std::shared_ptr<LrpPreviewWindowPresentationModel>
    create(VisualPresentationModel* parent, const std::shared_ptr<model::LRPImageSetting>& setting);

    // The setting starts making its three renderings (while it lives).
    void getImages();

protected:
    bool onWindowClose() override;
    void onNormalImageChanged() override;
    void onMiddleImageChanged() override;
    void onHighImageChanged() override;
    void onClosingWindow() override;
    void onSystemDidChangeMonitorProfile() override;

private:
    void checkImages();
    void removeAllImages();
    void stopCreateImage();
};

} // namespace qmk::view_model
