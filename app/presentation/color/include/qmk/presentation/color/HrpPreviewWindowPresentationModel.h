// The HRP preview window: one image shown large, rendered with HRP or
// without it (the check box). Each rendering is made on demand and kept by
// the preview setting; switching to one that is not there yet asks first
// (result 12), switching to one that is shows it at once.
#pragma once

#include "qmk/presentation/color/HrpPreviewWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class HrpPreviewWindowPresentationModel : public HrpPreviewWindowPresentationModelBase {
public:
    using HrpPreviewWindowPresentationModelBase::HrpPreviewWindowPresentationModelBase;

    // Asks result 12 with the parent first: empty unless the user agreed.
    // Then binds the setting, takes isHRP and asks for that rendering.
    static std::shared_ptr<HrpPreviewWindowPresentationModel>
    create(VisualPresentationModel* parent, bool isHRP,
           const std::shared_ptr<model::HRPImageSetting>& setting);

    // Before the window is ready the value is only taken; afterwards a
    // rendering that exists is shown at once, one that does not is asked
    // for after the question (Cancel keeps IsHRP; the next updateCheck
    // shows it again).
    void setFromObserverIsHRP(bool value, model::Observer* originator, bool notifyView) override;

    // The setting starts making the asked rendering (while it lives).
    void getImage(bool isHRP);

protected:
    bool onWindowClose() override;
    void onIsLoadedImageChanged() override;
    void onClosingWindow() override;
    void onUpdateCheck() override;
    void onSystemDidChangeMonitorProfile() override;

private:
    bool checkImage(bool isHRP) const;
    void updateCurrentImage(bool isHRP);
    void stopCreateImage();

    bool ready_ = false;
    bool refusalPending_ = false;
};

} // namespace qmk::view_model
