// The preferences window: it edits a copy of the stored settings on three
// pages (configuration, other settings, layout defaults), checks the saved
// data name on OK and records how it ended. The opener commits the copy
// after the window closed with success; only the paper information update
// and the shared slot size settings act at once.
#pragma once

#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class OtherSettingsWindowPresentationModel : public OtherSettingsWindowPresentationModelBase {
public:
    using OtherSettingsWindowPresentationModelBase::OtherSettingsWindowPresentationModelBase;
    ~OtherSettingsWindowPresentationModel() override;

    // The window with its own small model; the pages come with the copy.
    static std::shared_ptr<OtherSettingsWindowPresentationModel>
    create(VisualPresentationModel* parent);
    void initialize() override;

    // True unless the window was cancelled or closed by its close button.
    bool getIsSettingSuccess() const { return isSettingSuccess_; }
    // The configuration page updated the printer's paper information.
    bool paperInfoUpdated() const { return paperInfoUpdated_; }
    void onPaperInfoUpdated() { paperInfoUpdated_ = true; }

protected:
    bool onWindowClose() override;
    void onCopyOtherSettingDataChanged() override;
    // The configuration and layout-defaults pages take the window as their
    // owner when stored.
    void onConfigurationInfoChanged() override;
    void onLayoutSettingsInfoChanged() override;
    void onOK() override;
    void onCancel() override;

private:
    bool isSettingSuccess_ = true;
    bool paperInfoUpdated_ = false;
};

} // namespace qmk::view_model
