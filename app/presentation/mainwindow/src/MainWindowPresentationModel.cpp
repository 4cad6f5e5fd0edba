/*
 * Keeps the main window's state in step with its child areas and passes larger jobs to
 * collaborators for printers, favourites, printing, the guide and dropped images. When a child
 * area is replaced, its handler moves the observer registration to the new one and, where needed,
 * gives it its owner and reads its values. Changes of category, frame set or layout information
 * are pushed on to the footer and the tool bar. The owner comes from the window's self pointer, so
 * windows have to be made through create(). The preferences window works on a copy of the
 * settings, which reaches the model only when that window closes with success.
 */
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"

#include "MainWindowFavorites.h"
#include "MainWindowGuide.h"
#include "MainWindowHandlers.h"
#include "MainWindowPreview.h"
#include "MainWindowServices.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"
#include "qmk/image/ImagePropertyIds.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

// Stops observing the child observed before and observes the one held now.
template <class C>
void observeChildArea(std::weak_ptr<model::Observable>& observed, const std::shared_ptr<C>& child,
                      model::Observer* observer) {
    // The earlier child is held weakly, so it may be gone already and then there is nothing to
    // remove. Setting the same child twice removes and adds it once, which leaves a single
    // registration.
    if (const auto old = observed.lock()) {
        old->removeObserver(observer);
    }
    observed = child;
    if (child) {
        child->addObserver(observer);
    }
}

// The footer follows the frame set in the gallery-wrap category and the
// current layout information in every other.
void updateIsPrintEnable(const MainWindowPresentationModel& window) {
    const auto footer = window.getFooterAreaContext();
    if (!footer) {
        return;
    }
    const auto type = window.getCurrentType();
    // A window without a category yet is treated like every category other than gallery wrap.
    if (type && type->getTypeID() == model::kCategoryGalleryWrap) {
        footer->switchGWMode(window.getFrameSet());
    } else {
        footer->switchDefaultMode(window.getCurrentLayoutInfo());
    }
}

// The tool bar pages the frame set in the gallery-wrap category and the
// current layout information in every other.
void updateToolBar(MainWindowPresentationModel& window) {
    const auto bar = window.getToolBarArea();
    if (!bar) {
        return;
    }
    const auto type = window.getCurrentType();
    if (type && type->getTypeID() == model::kCategoryGalleryWrap) {
        bar->switchGWMode(window.getFrameSet());
    } else {
        // The bar also needs the category itself; while none is set it is told the standard one.
        bar->switchDefaultMode(window.getCurrentLayoutInfo(),
                               type ? type->getTypeID() : model::kCategoryStandard);
    }
}

} // namespace

std::shared_ptr<MainWindowPresentationModel>
MainWindowPresentationModel::create(VisualPresentationModel* parent) {
    // The handlers are static hooks of other areas, so they are installed before the window exists
    // and again, to the same effect, for each window made.
    installMainWindowHandlers();
    auto window = std::make_shared<MainWindowPresentationModel>(parent);
    // This has to come before the set-up: the change handlers lock the self pointer to give child
    // areas their owner, and a child set earlier would receive a null owner.
    window->setSelfPointer(window);
    MainWindowPresentationModelBase::setUpInstance(window);
    return window;
}

const model::ILayoutAccessor* MainWindowPresentationModel::getLayoutAccessor() const {
    const auto mainModel = getModel();
    // Null without a model, so callers have to check the result before using it.
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

void MainWindowPresentationModel::onBasicSettingsPanelUserControlViewModelChanged() {
    const auto panel = getBasicSettingsPanelUserControlViewModel();
    observeChildArea(observed_.panel, panel, this);
    // The panel may be set to null; the old one has then already been released from observation
    // above.
    if (panel) {
        panel->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
}

void MainWindowPresentationModel::onFooterAreaContextChanged() {
    observeChildArea(observed_.footer, getFooterAreaContext(), this);
    // Runs after every change of the footer, once the registration has moved to the new one.
    qmkReadFromFooterAreaContext();
}

void MainWindowPresentationModel::onColorSettingsPanelUserControlViewModelChanged() {
    const auto panel = getColorSettingsPanelUserControlViewModel();
    observeChildArea(observed_.colorPanel, panel, this);
    if (panel) {
        panel->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
}

void MainWindowPresentationModel::onMouseCursorChanged() {
    observeChildArea(observed_.mouseCursor, getMouseCursor(), this);
    qmkReadFromMouseCursor();
}

void MainWindowPresentationModel::setFromObserverMouseCursorType(MouseCursorTypeID value,
                                                                 model::Observer* originator,
                                                                 bool notifyView) {
    // The window's own value is stored before anyone is told, so whoever reads it back during the
    // notifications finds the new one.
    setForSelfMouseCursorType(value);
    notifyForViewModelMouseCursorTypeChanged(notifyView);
    if (const auto cursor = getMouseCursor()) {
        // The cursor is told with this window as originator, while the window's observers are told
        // below with the originator that began the change.
        cursor->setFromObserverMouseCursorType(value, this, true);
    }
    notifyMouseCursorTypeChanged(originator);
}

void MainWindowPresentationModel::onLayoutSettingsAreaChanged() {
    // This area is only observed: it is given no owner here and no values are read from it.
    observeChildArea(observed_.layoutSettingsArea, getLayoutSettingsArea(), this);
}

void MainWindowPresentationModel::onToolBarAreaChanged() {
    const auto bar = getToolBarArea();
    observeChildArea(observed_.toolBar, bar, this);
    if (bar) {
        bar->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
    qmkReadFromToolBarArea();
    // A new bar knows nothing of the current category, so it is switched at once. Otherwise it
    // would wait for the next change of the category, the frame set or the layout information.
    updateToolBar(*this);
}

void MainWindowPresentationModel::onThumbnailAreaChanged() {
    const auto strip = getThumbnailArea();
    observeChildArea(observed_.thumbnailArea, strip, this);
    if (strip) {
        strip->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
    // Called after the owner is set, and also when the strip has been removed.
    readThumbnailArea();
}

void MainWindowPresentationModel::setFromObserverIsThumbnailAreaDeployed(
    bool value, model::Observer* originator, bool notifyView) {
    // The same order as for the mouse cursor: store, tell the view, pass to the strip with this
    // window as originator, then tell the other observers.
    setForSelfIsThumbnailAreaDeployed(value);
    notifyForViewModelIsThumbnailAreaDeployedChanged(notifyView);
    if (const auto strip = getThumbnailArea()) {
        strip->setFromObserverIsDeployed(value, this, true);
    }
    notifyIsThumbnailAreaDeployedChanged(originator);
}

void MainWindowPresentationModel::onWindowLoaded() {
    const common::Preferences* store = common::Preferences::getStandard();
    // The stored states are put through the ordinary setters, so the child areas follow as they
    // would after a change by the user.
    setIsThumbnailAreaDeployed(store->getBoolValue(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED));
    setIsSettingsAreaDeployed(store->getBoolValue(keys::KEY_IS_SETTINGS_AREA_EXPANDED));
    editCommands().changeEditEnable();
}

void MainWindowPresentationModel::updateCanOpenImageFile() {
    setCanOpenImageFile(canOpenImageFile());
}

void MainWindowPresentationModel::onEnvironmentChanged() {
    // Without an environment the answer is false and the mediator is not asked.
    setCanOpenImageFile(getEnvironment() ? canOpenImageFile() : false);
}

void MainWindowPresentationModel::onModelChanged() {
    // The preview is bound again even when the model was taken away; everything after the check
    // needs a model.
    bindPreviewArea(*this);
    if (!getModel()) {
        return;
    }
    if (const auto panel = getColorSettingsPanelUserControlViewModel()) {
        panel->setModel(getModel());
    }
    const auto type = getCurrentType();
    // Only the nesting category starts fitted to the width. Every other category, and a window
    // without one, shows the whole page.
    editCommands().updateZoomPreset(type && type->getTypeID() == model::kCategoryNesting
                                        ? MainWindowEditCommands::kZoomFitWidth
                                        : MainWindowEditCommands::kZoomShowAll);
}

void MainWindowPresentationModel::onCurrentLayoutChanged() {
    // Layout 3 gives orientation 0 and every other value gives 1, so layout 2 gives 1.
    setOrientation(getCurrentLayout() == 3 ? 0 : 1);
}

void MainWindowPresentationModel::onFrameSetChanged() {
    // Both helpers choose their source by the category. Outside gallery wrap a new frame set
    // therefore only applies the current layout information again.
    updateIsPrintEnable(*this);
    updateToolBar(*this);
}

void MainWindowPresentationModel::onCurrentLayoutInfoChanged() {
    // In gallery wrap this only hands the current frame set over again, for the same reason.
    updateIsPrintEnable(*this);
    updateToolBar(*this);
}

// ---- the tool bar and the thumbnail strip ----
static_assert(IToolBarAreaOwner::kModelId == model::pid::MainWindowPresentationModel_Model);
// The tool bar's owner interface holds its own copies of these property ids. If the two sides
// drift apart the build stops, and the bar does not miss changes at run time.
static_assert(IToolBarAreaOwner::kCurrentTypeId ==
              model::pid::MainWindowPresentationModel_CurrentType);

void MainWindowPresentationModel::onCurrentTypeChanged() {
    // Nothing is refreshed while there is no category, so the tool bar and the footer keep the
    // mode they had.
    if (!getCurrentType()) {
        return;
    }
    editCommands().changeEditEnable();
    if (const auto preview = getPreviewArea()) {
        // The preview takes the new category before the tool bar and the footer are switched to
        // it.
        updatePreviewType(*preview);
    }
    editCommands().updateIsVisibleThumbnailContextMenu();
    updateToolBar(*this);
    updateIsPrintEnable(*this);
}

void MainWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    // Thumbnails and preview images were made for the previous profile, so both are made again,
    // each only if its area exists.
    if (const auto strip = getThumbnailArea()) {
        strip->updateThumbnails();
    }
    if (const auto preview = getPreviewArea()) {
        updatePreviewImages(*preview);
    }
}

// ---- end of the tool bar and the thumbnail strip ----

// ---- the printers and the layout category ----

// ---- end of the printers and the layout category ----

// ---- the favourites ----

// ---- end of the favourites ----

// ---- the preferences window ----
void MainWindowPresentationModel::onOpenOtherSettingsWindow() {
    const auto mainModel = getModel();
    const auto stored = mainModel ? mainModel->getOtherSettingData() : nullptr;
    // Without stored settings there is nothing to edit, so no window is opened.
    if (!stored) {
        return;
    }
    auto window = OtherSettingsWindowPresentationModel::create(this);
    window->setModel(mainModel);
    // The window edits a clone, so closing it without success leaves the model's settings as they
    // were.
    window->setCopyOtherSettingData(stored->cloneOtherSettingData());
    if (const auto configuration = window->getConfigurationInfo()) {
        // The box can be ticked only while some question is turned off.
        const bool all = model::PreferencesSetup::showsAllConfirmDialogs();
        configuration->setShowAllConfirmDialogs(all);
        configuration->setCanChangeShowAllConfirmDialogs(!all);
    }
    if (const auto layout = window->getLayoutSettingsInfo()) {
        layout->initializeAtShowWindow(mainModel, model::Environment::unitType());
    }
    // Set only after the window is filled, so whatever follows the change finds its model, copy
    // and boxes ready.
    setOtherSettingsWindow(window);
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_OTHERSETTING);
}

void MainWindowPresentationModel::onCloseOtherSettingsWindow() {
    const auto window = getOtherSettingsWindow();
    const auto mediator = getMediator();
    const auto mainModel = getModel();
    // The settings are applied only after a successful close, and only while both the mediator and
    // the model are there to receive them.
    if (window && window->getIsSettingSuccess() && mediator && mainModel) {
        const auto copy = window->getCopyOtherSettingData();
        const auto current = mainModel->getOtherSettingData();
        const auto previewOnly = [](const std::shared_ptr<model::OtherSettingData>& data) {
            const auto settings = data ? data->getOtherSettings() : nullptr;
            return settings && settings->getUseOnlyApplyPreview();
        };
        // Both answers are taken before the update below, because afterwards the model's data may
        // no longer tell the old setting.
        const bool before = previewOnly(current);
        const bool after = previewOnly(copy);
        std::function<void()> commit;
        const auto configuration = window->getConfigurationInfo();
        if (configuration && configuration->getShowAllConfirmDialogs()) {
            // The reset is not run here but handed to the update. It stays empty when the box is
            // not ticked, and a box already ticked at opening passes it on as well.
            commit = &model::PreferencesSetup::resetAllShowConfirmDialogFlags;
        }
        if (const auto layout = window->getLayoutSettingsInfo()) {
            layout->updateLayoutSettings();
        }
        if (copy) {
            door::updateOtherSetting(*mediator, *copy, commit, *mainModel);
        }
        // The thumbnails can stay only if the setting applied to the preview alone both before and
        // after. Going from true to false, or staying false, updates them.
        if (!(before && after)) {
            if (const auto strip = getThumbnailArea()) {
                strip->updateThumbnails();
            }
        }
    }
    // Outside the success check: a change of paper information clears the undo history even when
    // the other settings were not applied.
    if (window && window->paperInfoUpdated()) {
        clearUndoHistory(mediator);
    }
    // The local pointer above still holds the window here, so it lives until this method has
    // ended.
    setOtherSettingsWindow(nullptr);
}
// ---- end of the preferences window ----

// ---- print start ----

// ---- end of print start ----

void MainWindowPresentationModel::onSwitchSettingsAreaDeployed() {
    setIsSettingsAreaDeployed(!getIsSettingsAreaDeployed());
}

// ---- the preview area and dropped images ----

std::shared_ptr<ILayoutSettingsAreaPreviewArea>
MainWindowPresentationModel::getAreaPreviewArea() const {
    return asLayoutSettingsAreaPreview(getPreviewArea());
}

uint32_t MainWindowPresentationModel::getAreaCurrentPreviewType() const {
    const auto area = getPreviewArea();
    // 0 is the answer while there is no preview area.
    return area ? currentPreviewType(*area) : 0;
}

bool MainWindowPresentationModel::canOpenImageFile() const {
    const auto mediator = getMediator();
    return mediator && door::canOpenImageFile(*mediator);
}

// ---- end of the preview area and dropped images ----

// ---- what the collaborators keep ----
void MainWindowPresentationModel::setFromObserverCurrentFavorite(
    std::shared_ptr<FavoriteInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    // The originator and the view flag are passed on unchanged, so the collaborator can notify
    // just as if it had been called directly.
    favorites().setFromObserverCurrentFavorite(std::move(value), originator, notifyView);
}

void MainWindowPresentationModel::setFromObserverCurrentPrinter(
    std::shared_ptr<PrinterInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    printers().setFromObserverCurrentPrinter(std::move(value), originator, notifyView);
}

void MainWindowPresentationModel::setFromObserverCurrentType(
    std::shared_ptr<TypeInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    printers().setFromObserverCurrentType(std::move(value), originator, notifyView);
}

void MainWindowPresentationModel::onFavoritesChanged() {
    // The collaborators hold the logic, and these change handlers only pass the event on.
    favorites().updateFavoriteItems();
}

void MainWindowPresentationModel::onRegisteredPrintersChanged() {
    printers().registeredPrintersChanged();
}

void MainWindowPresentationModel::onCloseFavoriteRegisterWindow() {
    favorites().closeFavoriteRegisterWindow();
}

void MainWindowPresentationModel::onClosePrintHistoryWindow() {
    favorites().closePrintHistoryWindow();
}

void MainWindowPresentationModel::onClosePrintConfirmWindow() {
    printStart().closePrintConfirmWindow();
}

void MainWindowPresentationModel::onClosePrintProgressWindow() {
    printStart().closePrintProgressWindow();
}

void MainWindowPresentationModel::onClosePrivacyPolicyWindow() {
    // The guide stores the confirmed version and also clears the window property itself, so
    // nothing is left to do here.
    guide().closePrivacyPolicyWindow();
}

void MainWindowPresentationModel::onClosePrinterRemoveWindow() {
    printers().closePrinterRemoveWindow();
}

void MainWindowPresentationModel::acceptDropImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    // The drop's result is not returned; an import that fails is told to the user by a message.
    imageDrop().acceptDropImageFile(data);
}

bool MainWindowPresentationModel::importImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    // True only when the import succeeded and left no file out.
    return imageDrop().importImageFiles(files);
}

bool MainWindowPresentationModel::assignSlotImage(
    const std::shared_ptr<model::ThumbnailDataDouble>& data) {
    return imageDrop().assignSlotImage(data);
}

bool MainWindowPresentationModel::assignSlotImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    // The files have to carry a position, or the answer is false before anything is imported.
    return imageDrop().assignSlotImageFiles(files);
}
// ---- end of what the collaborators keep ----

} // namespace qmk::view_model
