/*
 * Holds the window's state: the main model, the window manager, and the settings copy with its two
 * parts cached beside it. Setters ignore a value already held, otherwise they store it, notify
 * and, for the model and the copy, call a hook for the derived class. The window observes the
 * copy, so a part replaced inside it refreshes the cache through the receivers below. The cached
 * parts therefore follow the copy and are not set on their own.
 */
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModelBase.h"

#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettingWindowManager.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(OtherSettingsWindowPresentationModelBase)

void OtherSettingsWindowPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    // The model is held weakly, so the window does not keep it alive; an expired one compares
    // equal to null.
    if (model_.lock() == model) {
        return;
    }
    model_ = model;
    notifyPropertyChanged(model::pid::OtherSettingsWindowPresentationModel_Model, this, this);
    onModelChanged();
}

void OtherSettingsWindowPresentationModelBase::setOtherSettingWindowManager(
    std::shared_ptr<model::OtherSettingWindowManager> manager) {
    if (windowManager_ == manager) {
        return;
    }
    windowManager_ = std::move(manager);
    notifyPropertyChanged(
        model::pid::OtherSettingsWindowPresentationModel_OtherSettingWindowManager, this, this);
}

void OtherSettingsWindowPresentationModelBase::setCopyOtherSettingData(
    std::shared_ptr<model::OtherSettingData> copy) {
    if (copy_ == copy) {
        return;
    }
    if (copy_) {
        // The old copy has to be released as a source before it is replaced, or its later
        // announcements would still reach this window.
        copy_->removeObserver(this);
    }
    copy_ = std::move(copy);
    if (copy_) {
        copy_->addObserver(this);
    }
    // Both parts are taken before anyone is told, because the hook builds its pages from them. A
    // null copy leaves both null.
    copyConfiguration_ = copy_ ? copy_->getConfiguration() : nullptr;
    copyOtherSettings_ = copy_ ? copy_->getOtherSettings() : nullptr;
    notifyPropertyChanged(model::pid::OtherSettingsWindowPresentationModel_CopyOtherSettingData,
                          this, this);
    onCopyOtherSettingDataChanged();
}

// The copy's two parts, taken again when the copy announces them.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(OtherSettingsWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(OtherSettingData_OtherSettings, self.copy_, {
        if (source == holder.get()) {
            // Cache first, then the notification, then the hook, so both find the new part. An
            // announcement from any object but the copy now held is ignored.
            self.copyOtherSettings_ = holder->getOtherSettings();
            self.notifyPropertyChanged(
                model::pid::OtherSettingsWindowPresentationModel_CopyOtherSettings, &self, &self);
            self.onCopyOtherSettingsChanged();
        }
    })
    QMK_PM_ON_HELD(OtherSettingData_Configuration, self.copy_, {
        if (source == holder.get()) {
            self.copyConfiguration_ = holder->getConfiguration();
            self.notifyPropertyChanged(
                model::pid::OtherSettingsWindowPresentationModel_CopyConfiguration, &self, &self);
            self.onCopyConfigurationChanged();
        }
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(OtherSettingsWindowPresentationModelBase)

} // namespace qmk::view_model
