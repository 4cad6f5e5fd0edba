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
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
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

// A value taken back is stored and written, never pushed again.
template <class T, class V> void takeBack(T& stored, V value, const char* key) {
    stored = value;
    writeStored(key, value);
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
    Observing::follow(previewArea_, window ? window->getPreviewArea() : nullptr, this);
    bindPanel();
    pushMainWindow();
    pushPreviewArea();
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

void PreferencesPresentationModel::pushPreviewArea() {
    if (const auto area = previewArea_.lock()) {
        area->setFromObserverCurrentPreviewType(previewType_, this, true);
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
        pushPreviewArea();
        writeStored(keys::KEY_PREVIEW_TYPE, static_cast<int>(value));
    }
}

// ---- what comes back ----

void PreferencesPresentationModel::receivePanels() {
    if (const auto window = mainWindow_.lock()) {
        Observing::follow(colorPanel_, window->getColorSettingsPanelUserControlViewModel(), this);
        Observing::follow(panel_, window->getBasicSettingsPanelUserControlViewModel(), this);
        bindPanel();
    }
}

void PreferencesPresentationModel::receivePreviewArea() {
    if (const auto window = mainWindow_.lock()) {
        Observing::follow(previewArea_, window->getPreviewArea(), this);
        pushPreviewArea();
    }
}

void PreferencesPresentationModel::receivePanelAreas() {
    if (panel_.lock()) {
        bindPanel();
    }
}

// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreferencesPresentationModel) = {
    QMK_PM_ON(ApplicationPresentationModel_MainWindow, {
        if (self.owner_.lock()) {
            self.bindMainWindow();
            self.recordMainWindowAreas();
        }
    })
    QMK_PM_ON(MainWindowPresentationModel_BasicSettingsPanelUserControlViewModel,
              { self.receivePanels(); })
    QMK_PM_ON(MainWindowPresentationModel_ColorSettingsPanelUserControlViewModel,
              { self.receivePanels(); })
    QMK_PM_ON(MainWindowPresentationModel_PreviewArea, { self.receivePreviewArea(); })
    QMK_PM_ON_HELD(PreviewAreaPresentationModel_CurrentPreviewType, self.previewArea_.lock(), {
        self.previewType_ = static_cast<int32_t>(holder->getCurrentPreviewType());
        writeStored(keys::KEY_PREVIEW_TYPE, static_cast<int>(self.previewType_));
    })
    QMK_PM_ON(BasicSettingsPanelUserControlPresentationModel_PrintSettingsAreaViewModel,
              { self.receivePanelAreas(); })
    QMK_PM_ON(BasicSettingsPanelUserControlPresentationModel_LayoutSettingsAreaViewModel,
              { self.receivePanelAreas(); })
    QMK_PM_ON(BasicSettingsPanelUserControlPresentationModel_TextSettingsArea,
              { self.receivePanelAreas(); })
    QMK_PM_ON(BasicSettingsPanelUserControlPresentationModel_GwFrameSettingsAreaViewModel,
              { self.receivePanelAreas(); })
    QMK_PM_ON_HELD(MainWindowPresentationModel_CurrentLayout, self.mainWindow_.lock(), {
        self.mainWindowLayout_ = holder->getCurrentLayout();
        writeStored(keys::KEY_MAIN_WINDOW_LAYOUT, static_cast<int>(self.mainWindowLayout_));
    })
    QMK_PM_ON_HELD(MainWindowPresentationModel_IsThumbnailAreaDeployed, self.mainWindow_.lock(), {
        takeBack(self.isThumbnailAreaExpanded_, holder->getIsThumbnailAreaDeployed(),
                 keys::KEY_IS_THUMBNAIL_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(MainWindowPresentationModel_IsSettingsAreaDeployed, self.mainWindow_.lock(), {
        takeBack(self.isSettingsAreaExpanded_, holder->getIsSettingsAreaDeployed(),
                 keys::KEY_IS_SETTINGS_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(MainWindowPresentationModel_IsFavoriteAreaExpanded, self.mainWindow_.lock(), {
        takeBack(self.isFavoriteAreaExpanded_, holder->getIsFavoriteAreaExpanded(),
                 keys::KEY_IS_FAVORITE_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(PrintSettingsAreaPresentationModel_IsExpanded, self.printSettingsArea_.lock(), {
        takeBack(self.isPrintSettingsAreaExpanded_, holder->getIsExpanded(),
                 keys::KEY_IS_PRINT_SETTINGS_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(LayoutSettingsAreaPresentationModel_IsExpanded, self.layoutSettingsArea_.lock(), {
        takeBack(self.isLayoutSettingsAreaExpanded_, holder->getIsExpanded(),
                 keys::KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(TextSettingsAreaPresentationModel_IsExpanded, self.textSettingsArea_.lock(), {
        takeBack(self.isTextSettingsAreaExpanded_, holder->getIsExpanded(),
                 keys::KEY_IS_TEXT_SETTINGS_AREA_EXPANDED);
    })
    QMK_PM_ON_HELD(GWFrameSettingsAreaPresentationModel_IsExpanded, self.gwFrameSettingsArea_.lock(), {
        takeBack(self.isGWFrameSettingsAreaExpanded_, holder->getIsExpanded(),
                 keys::KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED);
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(PreferencesPresentationModel)

} // namespace qmk::view_model
