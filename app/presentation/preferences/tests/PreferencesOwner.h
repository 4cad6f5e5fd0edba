// A main window as far as the preferences window needs one: it holds the
// window in a window property, which runs it modally under the harness, and
// opens it as the main window does.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferencestest/PreferencesOwnerBase.h"

#include <memory>

namespace qmk::view_model {

class PreferencesOwner : public PreferencesOwnerBase {
public:
    PreferencesOwner()
        : PreferencesOwnerBase(nullptr) {}

    static std::shared_ptr<PreferencesOwner> create() {
        return qmk::createInstance<PreferencesOwner, PreferencesOwnerBase>();
    }

    // The window over a copy of the model's settings, prepared as the main
    // window prepares it before it shows it.
    std::shared_ptr<OtherSettingsWindowPresentationModel>
    prepare(const std::shared_ptr<model::MainModel>& mainModel) {
        const auto window = OtherSettingsWindowPresentationModel::create(this);
        window->setModel(mainModel);
        window->setCopyOtherSettingData(mainModel->getOtherSettingData()->cloneOtherSettingData());
        const bool all = model::PreferencesSetup::showsAllConfirmDialogs();
        window->getConfigurationInfo()->setShowAllConfirmDialogs(all);
        window->getConfigurationInfo()->setCanChangeShowAllConfirmDialogs(!all);
        window->getLayoutSettingsInfo()->initializeAtShowWindow(mainModel,
                                                                model::Environment::unitType());
        return window;
    }
};

} // namespace qmk::view_model
