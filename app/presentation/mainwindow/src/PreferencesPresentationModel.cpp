#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreferencesPresentationModel)

namespace {

namespace keys = common::preferences_keys;

// Writes into the standard store; nothing before the stores exist.
template <class T> void writeStored(const char* key, T value) {
    if (common::Preferences* store = common::Preferences::getStandard()) {
        store->setValue(key, value);
    }
}

} // namespace

std::shared_ptr<PreferencesPresentationModel> PreferencesPresentationModel::create() {
    auto preferences = qmk::createInstance<PreferencesPresentationModel>();
    preferences->readStoredValues();
    return preferences;
}

void PreferencesPresentationModel::readStoredValues() {
    const common::Preferences* store = common::Preferences::getStandard();
    if (!store) {
        return;
    }
    setMainWindowLayout(store->getInt32Value(keys::KEY_MAIN_WINDOW_LAYOUT));
    setIsThumbnailAreaExpanded(store->getBoolValue(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED));
    setIsSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_SETTINGS_AREA_EXPANDED));
    setIsFavoriteAreaExpanded(store->getBoolValue(keys::KEY_IS_FAVORITE_AREA_EXPANDED));
    setIsColorSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_COLOR_SETTINGS_AREA_EXPANDED));
    setIsPrintSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED));
    setIsLayoutSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED));
    setIsColorManagementSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED));
    setIsTextSettingsAreaExpanded(store->getBoolValue(keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED));
    setPreviewType(store->getInt32Value(keys::KEY_PREVIEW_TYPE));
    setIsGWFrameSettingsAreaExpanded(
        store->getBoolValue(keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED));
}

// ---- the bindings ----

void PreferencesPresentationModel::setOwner(
    const std::shared_ptr<ApplicationPresentationModel>& owner) {
    if (owner == owner_.lock()) {
        return;
    }
    Observing::follow(owner_, owner, this);
    bindMainWindow();
    recordMainWindowAreas();
}

void PreferencesPresentationModel::bindMainWindow() {
    const auto owner = owner_.lock();
    Observing::follow(mainWindow_, owner ? owner->getMainWindow() : nullptr, this);
    const auto window = mainWindow_.lock();
    Observing::follow(colorPanel_,
                      window ? window->getColorSettingsPanelUserControlViewModel() : nullptr, this);
    Observing::follow(panel_,
                      window ? window->getBasicSettingsPanelUserControlViewModel() : nullptr, this);
    bindPanel();
    pushMainWindow();
}

void PreferencesPresentationModel::bindPanel() {
    const auto panel = panel_.lock();
    Observing::follow(printSettingsArea_, panel ? panel->getPrintSettingsAreaViewModel() : nullptr,
                      this);
    Observing::follow(layoutSettingsArea_,
                      panel ? panel->getLayoutSettingsAreaViewModel() : nullptr, this);
    Observing::follow(textSettingsArea_, panel ? panel->getTextSettingsArea() : nullptr, this);
    Observing::follow(gwFrameSettingsArea_,
                      panel ? panel->getGwFrameSettingsAreaViewModel() : nullptr, this);
    pushPrintSettingsArea();
    pushLayoutSettingsArea();
    pushTextSettingsArea();
    pushGWFrameSettingsArea();
}

void PreferencesPresentationModel::recordMainWindowAreas() {
    writeStored(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED, isThumbnailAreaExpanded_);
    writeStored(keys::KEY_IS_SETTINGS_AREA_EXPANDED, isSettingsAreaExpanded_);
}

// ---- the pushes: the target's set-from-observer setter, this object as
// originator, so that its announcement is not taken back ----

void PreferencesPresentationModel::pushMainWindow() {
    if (const auto window = mainWindow_.lock()) {
        window->setFromObserverCurrentLayout(mainWindowLayout_, this, true);
        window->setFromObserverIsFavoriteAreaExpanded(isFavoriteAreaExpanded_, this, true);
    }
}

void PreferencesPresentationModel::pushPrintSettingsArea() {
    if (const auto area = printSettingsArea_.lock()) {
        area->setFromObserverIsExpanded(isPrintSettingsAreaExpanded_, this, true);
    }
}

void PreferencesPresentationModel::pushLayoutSettingsArea() {
    if (const auto area = layoutSettingsArea_.lock()) {
        area->setFromObserverIsExpanded(isLayoutSettingsAreaExpanded_, this, true);
    }
}

void PreferencesPresentationModel::pushTextSettingsArea() {
    if (const auto area = textSettingsArea_.lock()) {
        area->setFromObserverIsExpanded(isTextSettingsAreaExpanded_, this, true);
    }
}

void PreferencesPresentationModel::pushGWFrameSettingsArea() {
    if (const auto area = gwFrameSettingsArea_.lock()) {
        area->setFromObserverIsExpanded(isGWFrameSettingsAreaExpanded_, this, true);
    }
}

// ---- the stored values ----

void PreferencesPresentationModel::setMainWindowLayout(int32_t value) {
    if (value != mainWindowLayout_) {
        mainWindowLayout_ = value;
        if (const auto window = mainWindow_.lock()) {
            window->setFromObserverCurrentLayout(value, this, true);
        }
        writeStored(keys::KEY_MAIN_WINDOW_LAYOUT, static_cast<int>(value));
    }
}

void PreferencesPresentationModel::setIsThumbnailAreaExpanded(bool value) {
    if (value != isThumbnailAreaExpanded_) {
        isThumbnailAreaExpanded_ = value;
        writeStored(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsSettingsAreaExpanded(bool value) {
    if (value != isSettingsAreaExpanded_) {
        isSettingsAreaExpanded_ = value;
        writeStored(keys::KEY_IS_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsFavoriteAreaExpanded(bool value) {
    if (value != isFavoriteAreaExpanded_) {
        isFavoriteAreaExpanded_ = value;
        if (const auto window = mainWindow_.lock()) {
            window->setFromObserverIsFavoriteAreaExpanded(value, this, true);
        }
        writeStored(keys::KEY_IS_FAVORITE_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsColorSettingsAreaExpanded(bool value) {
    if (value != isColorSettingsAreaExpanded_) {
        isColorSettingsAreaExpanded_ = value;
        writeStored(keys::KEY_IS_COLOR_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsColorManagementSettingsAreaExpanded(bool value) {
    if (value != isColorManagementSettingsAreaExpanded_) {
        isColorManagementSettingsAreaExpanded_ = value;
        writeStored(keys::KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsPrintSettingsAreaExpanded(bool value) {
    if (value != isPrintSettingsAreaExpanded_) {
        isPrintSettingsAreaExpanded_ = value;
        pushPrintSettingsArea();
        writeStored(keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsLayoutSettingsAreaExpanded(bool value) {
    if (value != isLayoutSettingsAreaExpanded_) {
        isLayoutSettingsAreaExpanded_ = value;
        pushLayoutSettingsArea();
        writeStored(keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsTextSettingsAreaExpanded(bool value) {
    if (value != isTextSettingsAreaExpanded_) {
        isTextSettingsAreaExpanded_ = value;
        pushTextSettingsArea();
        writeStored(keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setIsGWFrameSettingsAreaExpanded(bool value) {
    if (value != isGWFrameSettingsAreaExpanded_) {
        isGWFrameSettingsAreaExpanded_ = value;
        pushGWFrameSettingsArea();
        writeStored(keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED, value);
    }
}

void PreferencesPresentationModel::setPreviewType(int32_t value) {
    if (value != previewType_) {
        previewType_ = value;
        writeStored(keys::KEY_PREVIEW_TYPE, static_cast<int>(value));
    }
}

// ---- what comes back ----

void PreferencesPresentationModel::recievePropertyChanged(model::PropertyId id, model::Observable*,
                                                          model::Observer* originator) {
    if (originator == this) {
        return;
    }
    namespace pid = model::pid;
    const auto window = mainWindow_.lock();
    const auto panel = panel_.lock();
    // Values taken back are stored and written, never pushed again.
    const auto takeBack = [](auto& stored, auto value, const char* key) {
        stored = value;
        writeStored(key, value);
    };
    if (id == pid::ApplicationPresentationModel_MainWindow) {
        if (owner_.lock()) {
            bindMainWindow();
            recordMainWindowAreas();
        }
    } else if (id == pid::MainWindowPresentationModel_BasicSettingsPanelUserControlViewModel ||
               id == pid::MainWindowPresentationModel_ColorSettingsPanelUserControlViewModel) {
        if (window) {
            Observing::follow(colorPanel_, window->getColorSettingsPanelUserControlViewModel(),
                              this);
            Observing::follow(panel_, window->getBasicSettingsPanelUserControlViewModel(), this);
            bindPanel();
        }
    } else if (
        id == pid::BasicSettingsPanelUserControlPresentationModel_PrintSettingsAreaViewModel ||
        id == pid::BasicSettingsPanelUserControlPresentationModel_LayoutSettingsAreaViewModel ||
        id == pid::BasicSettingsPanelUserControlPresentationModel_TextSettingsArea ||
        id == pid::BasicSettingsPanelUserControlPresentationModel_GwFrameSettingsAreaViewModel) {
        if (panel) {
            bindPanel();
        }
    } else if (id == pid::MainWindowPresentationModel_CurrentLayout) {
        if (window) {
            mainWindowLayout_ = window->getCurrentLayout();
            writeStored(keys::KEY_MAIN_WINDOW_LAYOUT, static_cast<int>(mainWindowLayout_));
        }
    } else if (id == pid::MainWindowPresentationModel_IsThumbnailAreaDeployed) {
        if (window) {
            takeBack(isThumbnailAreaExpanded_, window->getIsThumbnailAreaDeployed(),
                     keys::KEY_IS_THUMBNAIL_AREA_EXPANDED);
        }
    } else if (id == pid::MainWindowPresentationModel_IsSettingsAreaDeployed) {
        if (window) {
            takeBack(isSettingsAreaExpanded_, window->getIsSettingsAreaDeployed(),
                     keys::KEY_IS_SETTINGS_AREA_EXPANDED);
        }
    } else if (id == pid::MainWindowPresentationModel_IsFavoriteAreaExpanded) {
        if (window) {
            takeBack(isFavoriteAreaExpanded_, window->getIsFavoriteAreaExpanded(),
                     keys::KEY_IS_FAVORITE_AREA_EXPANDED);
        }
    } else if (id == pid::PrintSettingsAreaPresentationModel_IsExpanded) {
        if (const auto area = printSettingsArea_.lock()) {
            takeBack(isPrintSettingsAreaExpanded_, area->getIsExpanded(),
                     keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED);
        }
    } else if (id == pid::LayoutSettingsAreaPresentationModel_IsExpanded) {
        if (const auto area = layoutSettingsArea_.lock()) {
            takeBack(isLayoutSettingsAreaExpanded_, area->getIsExpanded(),
                     keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED);
        }
    } else if (id == pid::TextSettingsAreaPresentationModel_IsExpanded) {
        if (const auto area = textSettingsArea_.lock()) {
            takeBack(isTextSettingsAreaExpanded_, area->getIsExpanded(),
                     keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED);
        }
    } else if (id == pid::GWFrameSettingsAreaPresentationModel_IsExpanded) {
        if (const auto area = gwFrameSettingsArea_.lock()) {
            takeBack(isGWFrameSettingsAreaExpanded_, area->getIsExpanded(),
                     keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED);
        }
    }
}

} // namespace qmk::view_model
