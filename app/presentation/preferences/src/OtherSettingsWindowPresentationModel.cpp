/*
 * Drives the preferences window over a copy of the settings: it builds a page model for each part
 * of the copy and records in one flag whether the window was left with OK. A new copy makes
 * onCopyOtherSettingDataChanged rebuild all three pages, and two of them get the window as their
 * owner. Edits land in the copy, so the opener has to read the flag after closing and commit the
 * copy itself.
 */
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"

#include "qmk/layoutgen/TextValidator.h"
#include "qmk/mediator/OtherSettingWindowManager.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"

#include <string>

namespace qmk::view_model {

OtherSettingsWindowPresentationModel::~OtherSettingsWindowPresentationModel() {
    // The pages may outlive the window in someone's hands; they lose it.
    if (const auto page = getConfigurationInfo()) {
        page->setOwner(nullptr);
    }
    if (const auto page = getLayoutSettingsInfo()) {
        page->setOwner(nullptr);
    }
}

std::shared_ptr<OtherSettingsWindowPresentationModel>
OtherSettingsWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<OtherSettingsWindowPresentationModel,
                               OtherSettingsWindowPresentationModelBase>(parent);
}

void OtherSettingsWindowPresentationModel::initialize() {
    // The manager has to be in place before a copy is set, because the configuration page asks it
    // whether the output method can be shown; without one that choice is hidden.
    setOtherSettingWindowManager(model::OtherSettingWindowManager::create());
}

void OtherSettingsWindowPresentationModel::onCopyOtherSettingDataChanged() {
    const auto configuration = ConfigurationInfoPresentationModel::create(this);
    configuration->setCopyConfiguration(getCopyConfiguration());
    const auto manager = getOtherSettingWindowManager();
    configuration->setOutputMethodVisibility(manager && manager->getCanOutputMethod());
    // Published only after the page has its copy and visibility, so a listener finds it filled.
    // The other two pages follow the same order.
    setConfigurationInfo(configuration);

    const auto otherSettings = OtherSettingsInfoPresentationModel::create(this);
    otherSettings->setCopyOtherSettings(getCopyOtherSettings());
    setOtherSettingsInfo(otherSettings);

    const auto layoutDefaults = LayoutSettingsInfoPresentationModel::create(this);
    // This page gets the same settings object as the one above, so a change made through either is
    // made in one shared copy.
    layoutDefaults->setCopyOtherSettings(getCopyOtherSettings());
    setLayoutSettingsInfo(layoutDefaults);
}

void OtherSettingsWindowPresentationModel::onConfigurationInfoChanged() {
    if (const auto page = getConfigurationInfo()) {
        page->setOwner(this);
    }
}

void OtherSettingsWindowPresentationModel::onLayoutSettingsInfoChanged() {
    if (const auto page = getLayoutSettingsInfo()) {
        page->setOwner(this);
    }
}

void OtherSettingsWindowPresentationModel::onOK() {
    if (const auto configuration = getCopyConfiguration()) {
        if (configuration->getSaveInJobBox()) {
            std::string trimmed;
            // Only the verdict counts: the trimmed text is dropped, and a name such as " Proofs "
            // stays in the copy with its blanks.
            if (!model::TextValidator::checkIsValidText(configuration->getSavedDataName(),
                                                        trimmed)) {
                ResultMessageAction::showErrorMessageIfNecessary(this,
                                                                 MQTResult::SavedDataNameInvalid);
                return;
            }
        } else {
            // Without saving to the box the name is cleared in the copy, even a valid one, so no
            // unused name is handed back.
            configuration->setSavedDataName(std::string());
        }
    }
    // Set before closing, since the opener reads it once the window is gone. A refused name
    // returned earlier and leaves the flag and the window as they were.
    isSettingSuccess_ = true;
    close();
}

void OtherSettingsWindowPresentationModel::onCancel() {
    isSettingSuccess_ = false;
    close();
}

bool OtherSettingsWindowPresentationModel::onWindowClose() {
    isSettingSuccess_ = false;
    return false;
}

} // namespace qmk::view_model
