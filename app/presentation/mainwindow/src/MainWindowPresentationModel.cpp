#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Point.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/WebManuals.h"
#include "qmk/core/ApplicationServiceContainer.h"
#include "qmk/core/Container.h"
#include "qmk/core/FavoriteAreaOperationService.h"
#include "qmk/core/GWImageRootImageUpdateService.h"
#include "qmk/core/GalleryWrapStartStopService.h"
#include "qmk/core/ImageRootImageUpdateService.h"
#include "qmk/core/LayoutCategoryUpdateService.h"
#include "qmk/core/LayoutSlotCopyService.h"
#include "qmk/core/LayoutSlotModifyService.h"
#include "qmk/core/LayoutUpdateService.h"
#include "qmk/core/MainMenuService.h"
#include "qmk/core/OperationHistoryService.h"
#include "qmk/core/PreviewOperationService.h"
#include "qmk/core/PrinterUpdateService.h"
#include "qmk/core/RenderUpdateService.h"
#include "qmk/core/RollPaperUpdateService.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrinterInfoFile.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "qmk/mediator/Configuration.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"

#include "MainWindowFavorites.h"
#include "MainWindowGuide.h"
#include "MainWindowServices.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowEditCommands.h"
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/mainwindow/PrintPreparationFactory.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

// Stops observing the child observed before and observes the one held now.
template <class C>
void observeChildArea(std::weak_ptr<model::Observable>& observed, const std::shared_ptr<C>& child,
                      model::Observer* observer) {
    if (const auto old = observed.lock()) {
        old->removeObserver(observer);
    }
    observed = child;
    if (child) {
        child->addObserver(observer);
    }
}

} // namespace

std::shared_ptr<MainWindowPresentationModel>
MainWindowPresentationModel::create(VisualPresentationModel* parent) {
    // The preview's right-click menu reports whether its copy can be pasted.
    RightClickMenuPresentationModel::setPasteAvailabilityHandler(
        [](MainWindowPresentationModel& owner, bool canPaste) {
            owner.setFromObserverCanPasteSlot(canPaste, nullptr, true);
        });
    // ---- the pattern print window's checks: the print preparation's
    PatternPrintWindowPresentationModel::setPrintCheck(
        [](const model::MainModel& model, VisualPresentationModel* checkParent) {
            const auto checks = PrintPreparationFactory::createPrintPreparation(model, checkParent);
            return checks && checks->checkPatternPrint();
        });
    // ---- end of the pattern print window's checks
    auto window = std::make_shared<MainWindowPresentationModel>(parent);
    window->setSelfPointer(window);
    MainWindowPresentationModelBase::setUpInstance(window);
    return window;
}

void MainWindowPresentationModel::initialize() {
    MainWindowPresentationModelBase::initialize();
    createPreviewArea();
    favorites().createFavoriteItemData();
    favorites().updateFavoriteItems();
    guide().updatePrivacyPolicyFlags();
}

const model::ILayoutAccessor* MainWindowPresentationModel::getLayoutAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

void MainWindowPresentationModel::updateIsPrintEnable() {
    const auto footer = getFooterAreaContext();
    if (!footer) {
        return;
    }
    const auto type = getCurrentType();
    if (type && type->getTypeID() == model::kCategoryGalleryWrap) {
        footer->switchGWMode(getFrameSet());
    } else {
        footer->switchDefaultMode(getCurrentLayoutInfo());
    }
}

void MainWindowPresentationModel::onBasicSettingsPanelUserControlViewModelChanged() {
    const auto panel = getBasicSettingsPanelUserControlViewModel();
    observeChildArea(observedPanel_, panel, this);
    if (panel) {
        panel->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
}

void MainWindowPresentationModel::onFooterAreaContextChanged() {
    observeChildArea(observedFooter_, getFooterAreaContext(), this);
    readFooter();
}

void MainWindowPresentationModel::onColorSettingsPanelUserControlViewModelChanged() {
    const auto panel = getColorSettingsPanelUserControlViewModel();
    observeChildArea(observedColorPanel_, panel, this);
    if (panel) {
        panel->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
}

void MainWindowPresentationModel::onMouseCursorChanged() {
    observeChildArea(observedMouseCursor_, getMouseCursor(), this);
    readMouseCursor();
}

void MainWindowPresentationModel::setFromObserverMouseCursorType(MouseCursorTypeID value,
                                                                 model::Observer* originator,
                                                                 bool notifyView) {
    setForSelfMouseCursorType(value);
    notifyForViewModelMouseCursorTypeChanged(notifyView);
    if (const auto cursor = getMouseCursor()) {
        cursor->setFromObserverMouseCursorType(value, this, true);
    }
    notifyMouseCursorTypeChanged(originator);
}

void MainWindowPresentationModel::onLayoutSettingsAreaChanged() {
    observeChildArea(observedLayoutSettingsArea_, getLayoutSettingsArea(), this);
}

void MainWindowPresentationModel::onToolBarAreaChanged() {
    const auto bar = getToolBarArea();
    observeChildArea(observedToolBar_, bar, this);
    if (bar) {
        bar->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
    readToolBar();
    updateToolBar();
}

void MainWindowPresentationModel::onThumbnailAreaChanged() {
    const auto strip = getThumbnailArea();
    observeChildArea(observedThumbnailArea_, strip, this);
    if (strip) {
        strip->setOwner(
            std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock()));
    }
    readThumbnailArea();
}

void MainWindowPresentationModel::setFromObserverIsThumbnailAreaDeployed(
    bool value, model::Observer* originator, bool notifyView) {
    setForSelfIsThumbnailAreaDeployed(value);
    notifyForViewModelIsThumbnailAreaDeployedChanged(notifyView);
    if (const auto strip = getThumbnailArea()) {
        strip->setFromObserverIsDeployed(value, this, true);
    }
    notifyIsThumbnailAreaDeployedChanged(originator);
}

void MainWindowPresentationModel::onWindowLoaded() {
    const common::Preferences* store = common::Preferences::getStandard();
    setIsThumbnailAreaDeployed(store->getBoolValue(keys::KEY_IS_THUMBNAIL_AREA_EXPANDED));
    setIsSettingsAreaDeployed(store->getBoolValue(keys::KEY_IS_SETTINGS_AREA_EXPANDED));
    editCommands().changeEditEnable();
}

void MainWindowPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                         model::Observable* source,
                                                         model::Observer* originator) {
    if (originator == this) {
        return;
    }
    MainWindowPresentationModelBase::recievePropertyChanged(id, source, originator);
    namespace pid = model::pid;
    if (id == pid::LayoutInfo_CurrentImageSlotInfo || id == pid::LayoutInfo_CurrentLayoutPageInfo ||
        id == pid::LayoutPageInfo_ImageSlots || id == pid::LayoutSetting_IsBorderlessLayout ||
        id == pid::Layout_CurrentLayoutInfo || id == pid::Layout_IsAlignSlotCenterEnable ||
        id == pid::Layout_IsAlignSlotHorizontalCenterEnable ||
        id == pid::Layout_IsAlignSlotVerticalCenterEnable || id == pid::Layout_IsAreaSelectMode) {
        editCommands().changeEditEnable();
    } else if (id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        setCanOpenImageFile(canOpenImageFile());
        editCommands().changeEditEnable();
    } else if (id == pid::Environment_LaunchType || id == pid::GalleryWrap_CurrentPreviewType ||
               id == pid::ImageRoot_CanAddImageFile || id == pid::Printer_RegisteredPrinters) {
        setCanOpenImageFile(canOpenImageFile());
    }
}

void MainWindowPresentationModel::onEnvironmentChanged() {
    setCanOpenImageFile(getEnvironment() ? canOpenImageFile() : false);
}

void MainWindowPresentationModel::onModelChanged() {
    bindPreviewArea();
    if (!getModel()) {
        return;
    }
    if (const auto panel = getColorSettingsPanelUserControlViewModel()) {
        panel->setModel(getModel());
    }
    const auto type = getCurrentType();
    editCommands().updateZoomPreset(type && type->getTypeID() == model::kCategoryNesting
                                        ? MainWindowEditCommands::kZoomFitWidth
                                        : MainWindowEditCommands::kZoomShowAll);
}

void MainWindowPresentationModel::onCurrentLayoutChanged() {
    setOrientation(getCurrentLayout() == 3 ? 0 : 1);
}

void MainWindowPresentationModel::onFrameSetChanged() {
    updateIsPrintEnable();
    updateToolBar();
}

void MainWindowPresentationModel::onCurrentLayoutInfoChanged() {
    updateIsPrintEnable();
    updateToolBar();
}

// ---- the tool bar and the thumbnail strip ----
static_assert(IToolBarAreaOwner::kModelId == model::pid::MainWindowPresentationModel_Model);
static_assert(IToolBarAreaOwner::kCurrentTypeId ==
              model::pid::MainWindowPresentationModel_CurrentType);

void MainWindowPresentationModel::updateToolBar() {
    const auto bar = getToolBarArea();
    if (!bar) {
        return;
    }
    const auto type = getCurrentType();
    if (type && type->getTypeID() == model::kCategoryGalleryWrap) {
        bar->switchGWMode(getFrameSet());
    } else {
        bar->switchDefaultMode(getCurrentLayoutInfo(),
                               type ? type->getTypeID() : model::kCategoryStandard);
    }
}

void MainWindowPresentationModel::onCurrentTypeChanged() {
    if (!getCurrentType()) {
        return;
    }
    editCommands().changeEditEnable();
    if (const auto preview = getPreviewArea()) {
        preview->updatePreviewType();
    }
    editCommands().updateIsVisibleThumbnailContextMenu();
    updateToolBar();
    updateIsPrintEnable();
}

void MainWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    if (const auto strip = getThumbnailArea()) {
        strip->updateThumbnails();
    }
    if (const auto preview = getPreviewArea()) {
        preview->updateImages();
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
    if (!stored) {
        return;
    }
    auto window = OtherSettingsWindowPresentationModel::create(this);
    window->setModel(mainModel);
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
    setOtherSettingsWindow(window);
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_OTHERSETTING);
}

void MainWindowPresentationModel::onCloseOtherSettingsWindow() {
    const auto window = getOtherSettingsWindow();
    const auto mediator = getMediator();
    const auto mainModel = getModel();
    if (window && window->getIsSettingSuccess() && mediator && mainModel) {
        const auto copy = window->getCopyOtherSettingData();
        const auto current = mainModel->getOtherSettingData();
        const auto previewOnly = [](const std::shared_ptr<model::OtherSettingData>& data) {
            const auto settings = data ? data->getOtherSettings() : nullptr;
            return settings && settings->getUseOnlyApplyPreview();
        };
        const bool before = previewOnly(current);
        const bool after = previewOnly(copy);
        std::function<void()> commit;
        const auto configuration = window->getConfigurationInfo();
        if (configuration && configuration->getShowAllConfirmDialogs()) {
            commit = &model::PreferencesSetup::resetAllShowConfirmDialogFlags;
        }
        if (const auto layout = window->getLayoutSettingsInfo()) {
            layout->updateLayoutSettings();
        }
        if (copy) {
            mediator->updateOtherSetting(*copy, commit, *mainModel);
        }
        if (!(before && after)) {
            if (const auto strip = getThumbnailArea()) {
                strip->updateThumbnails();
            }
        }
    }
    if (window && window->paperInfoUpdated()) {
        clearUndoHistory(mediator);
    }
    setOtherSettingsWindow(nullptr);
}
// ---- end of the preferences window ----

// ---- print start ----

// ---- end of print start ----

void MainWindowPresentationModel::onSwitchSettingsAreaDeployed() {
    setIsSettingsAreaDeployed(!getIsSettingsAreaDeployed());
}

// ---- the preview area and dropped images ----

void MainWindowPresentationModel::createPreviewArea() {
    const auto area = PreviewAreaPresentationModel::create(this);
    const auto self =
        std::static_pointer_cast<MainWindowPresentationModel>(getSelfPointer().lock());
    area->setOwner(self);
    area->setDragDropOwner(self);
    setPreviewArea(area);
}

std::shared_ptr<ILayoutSettingsAreaPreviewArea>
MainWindowPresentationModel::getAreaPreviewArea() const {
    return getPreviewArea();
}

uint32_t MainWindowPresentationModel::getAreaCurrentPreviewType() const {
    const auto area = getPreviewArea();
    return area ? static_cast<uint32_t>(area->getCurrentPreviewType()) : 0;
}

void MainWindowPresentationModel::bindPreviewArea() {
    if (const auto area = getPreviewArea()) {
        area->setModel(getModel());
    }
}

bool MainWindowPresentationModel::canOpenImageFile() const {
    const auto mediator = getMediator();
    return mediator && mediator->canOpenImageFile();
}

// ---- end of the preview area and dropped images ----

// ---- what the collaborators keep ----
void MainWindowPresentationModel::setFromObserverCurrentFavorite(
    std::shared_ptr<FavoriteInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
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
    guide().closePrivacyPolicyWindow();
}

void MainWindowPresentationModel::onClosePrinterRemoveWindow() {
    printers().closePrinterRemoveWindow();
}

void MainWindowPresentationModel::acceptDropImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().acceptDropImageFile(data);
}

bool MainWindowPresentationModel::importImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    return imageDrop().importImageFiles(files);
}

bool MainWindowPresentationModel::assignSlotImage(
    const std::shared_ptr<model::ThumbnailDataDouble>& data) {
    return imageDrop().assignSlotImage(data);
}

bool MainWindowPresentationModel::assignSlotImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    return imageDrop().assignSlotImageFiles(files);
}
// ---- end of what the collaborators keep ----

} // namespace qmk::view_model
