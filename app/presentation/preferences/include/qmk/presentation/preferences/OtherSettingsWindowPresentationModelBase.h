// The generated part of the preferences window: the main model it works for,
// its own small model, the copy of the stored settings it edits (and that
// copy's configuration and other settings) and its three pages. It is an
// observable: its pages hear of its main model and of the copy's parts.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/preferences/PreferencesPropertyIds.h"

#include <memory>

namespace qmk::model {
class Configuration;
class MainModel;
class OtherSettingData;
class OtherSettingWindowManager;
class OtherSettings;
} // namespace qmk::model

namespace qmk::view_model {

class ConfigurationInfoPresentationModel;
class LayoutSettingsInfoPresentationModel;
class OtherSettingsInfoPresentationModel;

class OtherSettingsWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observable,
                                                 public model::Observer {
    QMK_PM_CLASS(OtherSettingsWindowPresentationModelBase, "OtherSettingsWindowPresentationModel")
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<ConfigurationInfoPresentationModel>,
                               ConfigurationInfo,
                               OtherSettingsWindowPresentationModel_ConfigurationInfo)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<OtherSettingsInfoPresentationModel>,
                               OtherSettingsInfo,
                               OtherSettingsWindowPresentationModel_OtherSettingsInfo)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<LayoutSettingsInfoPresentationModel>,
                               LayoutSettingsInfo,
                               OtherSettingsWindowPresentationModel_LayoutSettingsInfo)

public:
    explicit OtherSettingsWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    // The main model the window works for, held weakly; the opener hands
    // over its own.
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    void setModel(const std::shared_ptr<model::MainModel>& model);

    std::shared_ptr<model::OtherSettingWindowManager> getOtherSettingWindowManager() const {
        return windowManager_;
    }
    void setOtherSettingWindowManager(std::shared_ptr<model::OtherSettingWindowManager> manager);

    // The copy the pages edit, observed; its configuration and other
    // settings follow it.
    std::shared_ptr<model::OtherSettingData> getCopyOtherSettingData() const { return copy_; }
    void setCopyOtherSettingData(std::shared_ptr<model::OtherSettingData> copy);
    std::shared_ptr<model::Configuration> getCopyConfiguration() const {
        return copyConfiguration_;
    }
    std::shared_ptr<model::OtherSettings> getCopyOtherSettings() const {
        return copyOtherSettings_;
    }

    // The user's OK and Cancel.
    void oK() { onOK(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onModelChanged() {}
    virtual void onCopyOtherSettingDataChanged() {}
    virtual void onCopyConfigurationChanged() {}
    virtual void onCopyOtherSettingsChanged() {}
    virtual void onOK() {}
    virtual void onCancel() {}

private:
    // What the copy's announcements do.
    QMK_PM_RECEIVERS()

    std::weak_ptr<model::MainModel> model_;
    std::shared_ptr<model::OtherSettingWindowManager> windowManager_;
    std::shared_ptr<model::OtherSettingData> copy_;
    std::shared_ptr<model::Configuration> copyConfiguration_;
    std::shared_ptr<model::OtherSettings> copyOtherSettings_;
};

} // namespace qmk::view_model
