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

#include "qmk/image/ImportFileData.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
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

constexpr int32_t kZoomFitWidth = 0;
constexpr int32_t kZoomShowAll = 1;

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
    createFavoriteItemData();
    updateFavoriteItems();
    updatePrivacyPolicyFlags();
}

void MainWindowPresentationModel::updatePrivacyPolicyFlags() {
    common::Preferences* store = common::Preferences::getStandard();
    const common::GAManager& analytics = common::GAManager::instance();
    const bool first = store->isFirstBoot();
    const bool locale = analytics.isDisabledTrackingForLocale();
    const bool server = !locale && analytics.isDisabledTrackingForServerSetting();

    setIsVisiblePrivacyPolicy(!locale && first && !server);

    bool menuItem = !locale;
    if (first && server) {
        store->setValue(keys::KEY_PRIVACY_POLICY_MENU_VISIBLE, false);
        menuItem = false;
    }
    if (!first && !store->getBoolValue(keys::KEY_PRIVACY_POLICY_MENU_VISIBLE)) {
        menuItem = false;
    }
    setIsVisiblePrivacyPolicyMenuItem(menuItem);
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
    editCommands().updateZoomPreset(
        type && type->getTypeID() == model::kCategoryNesting ? kZoomFitWidth : kZoomShowAll);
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

void MainWindowPresentationModel::acceptDropImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data || data->getFiles().empty() || !canOpenImageFile()) {
        return;
    }
    std::vector<std::string> paths;
    for (const auto& file : data->toImportFileData()->getFiles()) {
        paths.push_back(file.fullPath);
    }
    auto files = std::make_shared<model::ImportFileData>(paths, nullptr);
    if (!files->empty()) {
        importImageFiles(files);
    }
}
// ---- end of the tool bar and the thumbnail strip ----

// ---- the printers and the layout category ----
namespace {

std::shared_ptr<PrinterInfoPresentationModel> printerMenuEntry(PrinterInfoType type,
                                                               const char* nameKey) {
    auto entry = PrinterInfoPresentationModel::create();
    entry->setPrinterInfoType(type);
    if (nameKey) {
        entry->setDisplayName(model::ResourceManager::getString(nameKey));
    } else {
        entry->setIsSeparator(true);
    }
    return entry;
}

void clearUndoHistory(const std::shared_ptr<model::MainMediator>& mediator) {
    const auto services = mediator ? mediator->serviceContainer() : nullptr;
    if (const auto history = services ? services->operationHistoryService() : nullptr) {
        history->clearAllHistories();
    }
}

std::unique_ptr<application_service::FavoriteAreaOperationService>
favoriteAreaOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    const auto services = mediator ? mediator->applicationServiceContainer() : nullptr;
    return services ? services->favoriteAreaOperationService() : nullptr;
}

model::TypeID typeIdOf(const std::shared_ptr<TypeInfoPresentationModel>& type) {
    return type ? type->getTypeID() : model::kCategoryStandard;
}

} // namespace

void MainWindowPresentationModel::onRegisteredPrintersChanged() {
    auto items = getRegisteredPrinters();
    items.push_back(printerMenuEntry(PrinterInfoType::Printer, nullptr));
    items.push_back(
        printerMenuEntry(PrinterInfoType::AddPrinter, "IDS_MAIN_MYSETTINGS_ADD_PRINTER"));
    items.push_back(
        printerMenuEntry(PrinterInfoType::RemovePrinter, "IDS_MAIN_MYSETTINGS_DELETE_PRINTER"));
    setRegisteredPrinterItems(std::move(items));
}

void MainWindowPresentationModel::setFromObserverCurrentPrinter(
    std::shared_ptr<PrinterInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    previousPrinter_ = getCurrentPrinter();
    if (!value) {
        return;
    }
    if (value->getPrinterInfoType() == PrinterInfoType::AddPrinter ||
        value->getPrinterInfoType() == PrinterInfoType::RemovePrinter) {
        isRevertingPrinterSelection_ = true;
        if (value->getPrinterInfoType() == PrinterInfoType::AddPrinter) {
            onOpenPrinterSearchWindow();
        } else {
            onOpenPrinterRemoveWindow();
        }
        return;
    }
    isRevertingPrinterSelection_ = false;
    clearUndoHistory(getMediator());
    MainWindowPresentationModelBase::setFromObserverCurrentPrinter(std::move(value), originator,
                                                                   notifyView);
}

void MainWindowPresentationModel::onPrinterSelectionChanged() {
    if (isRevertingPrinterSelection_) {
        // The pop-up shows the unchanged printer again.
        notifyForViewModelCurrentPrinterChanged(true);
        isRevertingPrinterSelection_ = false;
        return;
    }
    const auto mainModel = getModel();
    const auto favorite = getFavorite();
    const model::IColorManagementAccessor* colors =
        mainModel ? mainModel->getColorManagementAccessor() : nullptr;
    if (!mainModel || (favorite && favorite->isChangingCurrentFavorite()) || !colors) {
        return;
    }
    const auto colorBefore = colors->currentColorMode();
    const auto current = getCurrentPrinter();
    if (!current) {
        if (previousPrinter_) {
            setCurrentPrinter(previousPrinter_);
            checkColorMode(colorBefore, colors->currentColorMode());
        }
        return;
    }
    const auto mediator = getMediator();
    if (current->getPrinterInfoType() != PrinterInfoType::Printer || !mediator) {
        return;
    }
    const auto typeBefore = getCurrentType();
    const auto printers = getRegisteredPrinters();
    const auto found = std::find(printers.begin(), printers.end(), current);
    if (found == printers.end()) {
        return;
    }
    const auto index = static_cast<uint32_t>(found - printers.begin());
    const auto started = std::chrono::steady_clock::now();
    if (const auto services = mediator->serviceContainer()) {
        const auto printerUpdate = services->printerUpdateService();
        const auto rollPaper = services->rollPaperUpdateService();
        const auto slots = services->layoutSlotModifyService();
        if (printerUpdate && rollPaper) {
            printerUpdate->changeCurrentPrinter(index, *rollPaper, slots.get());
        }
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count() /
                         1000;
    checkColorMode(colorBefore, colors->currentColorMode());
    const auto typeAfter = getCurrentType();
    showChangeLayoutModeMessage(typeBefore.get(), typeAfter.get());
    if (typeBefore && typeAfter) {
        setDefaultPresetID(typeBefore->getTypeID(), typeAfter->getTypeID());
    }
    common::GAManager::instance().recordTimingInfo(common::TIMING_CATEROGY_DPL,
                                                   common::TIMING_NAME_CHANGEPRINTER, elapsed);
    const auto now = getCurrentPrinter();
    if (previousPrinter_ && now && previousPrinter_->getDisplayName() != now->getDisplayName()) {
        runEasyPrintSettings();
    }
}

void MainWindowPresentationModel::checkColorMode(const std::shared_ptr<model::ColorMode>& before,
                                                 const std::shared_ptr<model::ColorMode>& after) {
    if (before && after && before->getId() != after->getId()) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ColorModeChanged);
    }
}

void MainWindowPresentationModel::showChangeLayoutModeMessage(
    const TypeInfoPresentationModel* before, const TypeInfoPresentationModel* after) {
    if (!before || !after) {
        return;
    }
    const model::TypeID b = before->getTypeID();
    const model::TypeID a = after->getTypeID();
    const std::vector<std::string> nesting{
        model::ResourceManager::getString("IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_FREE")};
    if ((b != model::kCategoryGalleryWrap && a == model::kCategoryGalleryWrap) ||
        (b == model::kCategoryGalleryWrap && a != model::kCategoryGalleryWrap)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::GalleryWrapChanged);
    } else if (b != model::kCategoryNesting && a == model::kCategoryNesting) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::NestingStarted, nesting,
                                                         nullptr);
    } else if (b == model::kCategoryNesting && a != model::kCategoryNesting) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::NestingEnded, nesting,
                                                         nullptr);
    }
}

void MainWindowPresentationModel::setDefaultPresetID(model::TypeID before, model::TypeID after) {
    if (before != after) {
        editCommands().updateZoomPreset(after == model::kCategoryNesting ? kZoomFitWidth
                                                                         : kZoomShowAll);
    }
}

void MainWindowPresentationModel::setFromObserverCurrentType(
    std::shared_ptr<TypeInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    if (value) {
        const auto before = getCurrentType();
        showChangeLayoutModeMessage(before.get(), value.get());
        setDefaultPresetID(typeIdOf(before), value->getTypeID());
    }
    MainWindowPresentationModelBase::setFromObserverCurrentType(value, originator, notifyView);
    // The category goes to the model through the favourite area's
    // operations, not by writing the mirrored value back.
    const auto mediator = getMediator();
    const auto typeInfo = value ? value->getModel() : nullptr;
    if (!typeInfo || !mediator) {
        return;
    }
    const auto operations = favoriteAreaOperations(mediator);
    const auto services = mediator->serviceContainer();
    if (!operations || !services) {
        return;
    }
    const auto render = services->renderUpdateService();
    const auto galleryWrap = services->galleryWrapStartStopService();
    const auto galleryWrapImages = services->gwImageRootImageUpdateService();
    if (render && galleryWrap && galleryWrapImages) {
        operations->changeCurrentLayoutCategory(typeInfo->getTypeID(), *render, *galleryWrap,
                                                *galleryWrapImages);
    }
}

void MainWindowPresentationModel::onOpenPrinterSearchWindow() {
    auto window = PrinterSearchWindowPresentationModel::create(this);
    window->setRegisteredPrinters(getRegisteredPrinters());
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PRINTERADD);
    // Modal: the window has closed when the setter returns.
    setPrinterSearchWindow(window);
    const bool cancelled = window->getIsRegisterCancel();
    targetPrinters_ = window->getTargetPrinters();
    if (cancelled) {
        if (getRegisteredPrinters().empty()) {
            ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::PrinterNotRegistered);
            close();
        }
        return;
    }
    onOpenPrinterStatusWindow();
    model::PrinterInfoFile::update();
}

void MainWindowPresentationModel::onOpenPrinterStatusWindow() {
    const bool wasEmpty = getRegisteredPrinters().empty();
    const auto mediator = getMediator();
    if (!mediator) {
        if (wasEmpty) {
            ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::PrinterNotRegistered);
            close();
        }
        return;
    }
    auto window = PrinterStatusWindowPresentationModel::create(this);
    window->setTargetPrinters(targetPrinters_);
    window->setIAddPrinter(std::make_shared<model::PrinterInfoManager>());
    setPrinterStatusWindow(window);
    if (!window->isCanceled()) {
        if (const auto operations = favoriteAreaOperations(mediator)) {
            operations->updatePrinters(false, {});
        }
    }
    if (getRegisteredPrinters().empty()) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::PrinterNotRegistered);
        close();
        return;
    }
    if (!wasEmpty) {
        return;
    }
    // The first printers of this run.
    mediator->maintainFavoriteAtFirstTime();
    // A first printer fed from a roll shows the roll-paper preview.
    if (mediator->isRollPaperSupported() && mediator->isCurrentInputBinRollPaper()) {
        if (const auto preview = getPreviewArea()) {
            preview->setCurrentPreviewType(1);
        }
    }
    if (const auto services = mediator->serviceContainer()) {
        if (const auto categories = services->layoutCategoryUpdateService()) {
            categories->updateLayoutCategoryTypes();
        }
    }
}

void MainWindowPresentationModel::onOpenPrinterRemoveWindow() {
    if (auto window = PrinterRemoveWindowPresentationModel::create(this, getRegisteredPrinters())) {
        setPrinterRemoveWindow(window);
    }
}

void MainWindowPresentationModel::onClosePrinterRemoveWindow() {
    const auto window = getPrinterRemoveWindow();
    if (window && window->getIsSuccess()) {
        if (const auto operations = favoriteAreaOperations(getMediator())) {
            std::vector<uint32_t> indexes;
            for (const int index : window->getTargetPrinterIdList()) {
                if (index >= 0) {
                    indexes.push_back(static_cast<uint32_t>(index));
                }
            }
            const std::weak_ptr<MainWindowPresentationModelBase> self = getSelfPointer();
            // Runs only when the current printer went: the one current now
            // is applied.
            operations->removePrinters(indexes, [self] {
                if (const auto window = self.lock()) {
                    window->printerSelectionChanged();
                }
            });
        }
        model::PrinterInfoFile::update();
    }
    setPrinterRemoveWindow(nullptr);
}
// ---- end of the printers and the layout category ----

// ---- the favourites ----
namespace {

// The names joined as a list of the user's language ("a; b; c").
std::string joinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        joined += i + 1 < names.size()
                      ? model::ResourceManager::getString("IDS_ANY_DELIMITER", {names[i]}) + " "
                      : names[i];
    }
    return joined;
}

// The file names of kept-aside copies, for the user to look for.
std::vector<std::string> fileNamesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const auto& path : paths) {
        names.push_back(std::filesystem::path(path).filename().string());
    }
    return names;
}

// One message naming the favourites and the print history's entries, and
// their lists, that could not be read and were kept aside; nothing when
// there are none.
void showUnreadableUserData(VisualPresentationModel* parent,
                            const model::UnreadableFavorites& favorites,
                            const model::UnreadablePrintHistory& history) {
    std::string text;
    const auto addLine = [&text](const char* key, const std::vector<std::string>& names) {
        if (!names.empty()) {
            text += (text.empty() ? "" : "\n") +
                    model::ResourceManager::getString(key, {joinedNames(names)});
        }
    };
    addLine("IDS_MESSAGE_WARNING_FAVORITE_UNREADABLE", favorites.names);
    addLine("IDS_MESSAGE_WARNING_FAVORITE_LIST_UNREADABLE", fileNamesOf(favorites.keptListPaths));
    addLine("IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", history.entryNames);
    addLine("IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE",
            fileNamesOf(history.keptIndexPaths));
    if (!text.empty()) {
        MessageBox::show(parent, text, std::string(), MessageBox::Button::OK,
                         MessageBox::Image::Warning, MessageBox::Result::None);
    }
}

// Tells what the main model's user data kept aside since it was last told.
void tellUnreadableUserData(VisualPresentationModel* parent,
                            const std::shared_ptr<model::MainModel>& mainModel) {
    if (!mainModel) {
        return;
    }
    const auto favorite = mainModel->getFavorite();
    const model::IPrintHistoryAccessor* history = mainModel->getPrintHistoryAccessor();
    showUnreadableUserData(
        parent, favorite ? favorite->takeUnreadableFavorites() : model::UnreadableFavorites(),
        history ? history->takeUnreadablePrintHistory() : model::UnreadablePrintHistory());
}

constexpr auto kFavoriteSeparatorType = static_cast<model::FavoriteTypeID>(4);
constexpr auto kFavoriteSaveType = static_cast<model::FavoriteTypeID>(5);
constexpr auto kFavoriteEditType = static_cast<model::FavoriteTypeID>(6);

std::shared_ptr<FavoriteInfoPresentationModel> createFavoriteItem(model::FavoriteTypeID type,
                                                                  const std::string& name) {
    auto entry = FavoriteInfoPresentationModel::create();
    entry->setTypeId(type);
    entry->setName(name);
    entry->setIsSeparator(false);
    return entry;
}

std::shared_ptr<FavoriteInfoPresentationModel> createFavoriteItemSeparator() {
    auto entry = FavoriteInfoPresentationModel::create();
    entry->setTypeId(kFavoriteSeparatorType);
    entry->setIsSeparator(true);
    return entry;
}

} // namespace

void MainWindowPresentationModel::createFavoriteItemData() {
    favoriteSaveItem_ = createFavoriteItem(
        kFavoriteSaveType, model::ResourceManager::getString("IDS_MAIN_MYSETTINGS_PRESET_SAVE"));
    favoriteEditItem_ = createFavoriteItem(
        kFavoriteEditType, model::ResourceManager::getString("IDS_MAIN_FAVORITESETTINGS_EDIT"));
    favoriteSeparatorItems_ = {createFavoriteItemSeparator(), createFavoriteItemSeparator(),
                               createFavoriteItemSeparator()};
}

void MainWindowPresentationModel::updateFavoriteItems() {
    if (favoriteSeparatorItems_.size() != 3) {
        return;
    }
    FavoriteInfoPresentationModelList items = getFavorites();
    if (items.size() >= 2) {
        items.insert(items.begin() + 1, favoriteSeparatorItems_[0]);
    }
    items.push_back(favoriteSeparatorItems_[1]);
    items.push_back(favoriteSaveItem_);
    items.push_back(favoriteSeparatorItems_[2]);
    items.push_back(favoriteEditItem_);
    setFavoriteItems(std::move(items));
}

const model::IFavoriteAccessor* MainWindowPresentationModel::getFavoriteAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getFavorite().get() : nullptr;
}

const model::IPrintHistoryAccessor* MainWindowPresentationModel::getPrintHistoryAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getPrintHistoryAccessor() : nullptr;
}

void MainWindowPresentationModel::setFromObserverCurrentFavorite(
    std::shared_ptr<FavoriteInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    if (const auto current = getCurrentFavorite()) {
        previousFavorite_ = current;
    }
    isFavoriteSelectionRefused_ = false;
    if (isFavoriteChangeInProgress_) {
        return;
    }
    const auto info = value ? FavoriteInfoPresentationModel::convert(value) : nullptr;
    const model::IFavoriteAccessor* favorites = getFavoriteAccessor();
    if (info && favorites && favorites->isNecessaryToAcquireImages(*info)) {
        if (ResultMessageAction::showErrorMessageIfNecessary(
                this, MQTResult::FetchImagesQuestion) == common::MessageBoxResult::Cancel) {
            isFavoriteSelectionRefused_ = true;
            return;
        }
    }
    MainWindowPresentationModelBase::setFromObserverCurrentFavorite(std::move(value), originator,
                                                                    notifyView);
}

void MainWindowPresentationModel::restorePreviousFavorite() {
    if (previousFavorite_) {
        MainWindowPresentationModelBase::setFromObserverCurrentFavorite(previousFavorite_, this,
                                                                        true);
    }
}

void MainWindowPresentationModel::onFavoriteSelectChanged() {
    const auto current = getCurrentFavorite();
    if (!getMediator() || !current) {
        return;
    }
    if (previousFavorite_ && (previousFavorite_->getTypeId() == kFavoriteSaveType ||
                              previousFavorite_->getTypeId() == kFavoriteEditType)) {
        return;
    }
    if (isRegisteringFavorite_) {
        return;
    }
    const model::FavoriteTypeID type = current->getTypeId();
    if (type < kFavoriteSeparatorType) {
        if (isFavoriteChangeInProgress_) {
            return;
        }
        isFavoriteChangeInProgress_ = true;
        const model::TypeID before = typeIdOf(getCurrentType());
        changeCurrentFavorite(*current);
        setDefaultPresetID(before, typeIdOf(getCurrentType()));
        isFavoriteChangeInProgress_ = false;
    } else if (type == kFavoriteSaveType || type == kFavoriteEditType) {
        restorePreviousFavorite();
        if (type == kFavoriteEditType) {
            common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_FROMPRINTHISTORY);
            onOpenPrintHistoryWindow();
        } else {
            isRegisteringFavorite_ = true;
            openFavoriteRegisterWindow();
            isRegisteringFavorite_ = false;
        }
    }
}

void MainWindowPresentationModel::changeCurrentFavorite(
    const FavoriteInfoPresentationModel& favorite) {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    if (isFavoriteSelectionRefused_) {
        restorePreviousFavorite();
        return;
    }
    // Read before applying: the entry may go with its favourite.
    const model::FavoriteTypeID type = favorite.getTypeId();
    const std::string fileName = favorite.getFileName();
    const MQTResult result = mediator->changeCurrentFavorite(type, fileName);
    if (const auto panel = getColorSettingsPanelUserControlViewModel()) {
        panel->changePatternPrintButtonStatus();
    }
    if (result == MQTResult::Success || result == MQTResult::FavoriteSubstituted) {
        clearUndoHistory(mediator);
        return;
    }
    if (ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNotApplied) ==
        common::MessageBoxResult::Yes) {
        mediator->removeFavorite(type, fileName);
        clearUndoHistory(mediator);
    } else {
        restorePreviousFavorite();
    }
}

void MainWindowPresentationModel::onOpenFavoriteRegisterWindow() {
    if (const model::IFavoriteAccessor* favorites = getFavoriteAccessor()) {
        setFavoriteRegisterWindow(
            FavoriteRegisterWindowPresentationModel::create(this, *favorites));
    }
}

void MainWindowPresentationModel::onCloseFavoriteRegisterWindow() {
    const auto window = getFavoriteRegisterWindow();
    const bool ok = window && window->getIsOK();
    const std::string name = window ? window->getName() : std::string();
    setFavoriteRegisterWindow(nullptr);
    if (!ok) {
        return;
    }
    if (const auto operations = favoriteAreaOperations(getMediator())) {
        operations->registerCurrentSettingInFavorite(name);
    }
}

void MainWindowPresentationModel::onOpenPrintHistoryWindow() {
    const auto mediator = getMediator();
    const model::IFavoriteAccessor* favorites = getFavoriteAccessor();
    const model::IPrintHistoryAccessor* histories = getPrintHistoryAccessor();
    if (!mediator || !favorites || !histories) {
        return;
    }
    model::PrintHistoryInfoList entries = histories->clonePrintHistories();
    model::FavoriteInfoList favoriteCopies = mediator->cloneFavorites(true);
    // What these readings (or a print before them) could not read and kept
    // aside is said once, before the window shows what could be read.
    tellUnreadableUserData(this, getModel());
    if (auto window = PrintHistoryWindowPresentationModel::create(
            this, *favorites, std::move(favoriteCopies), std::move(entries))) {
        setPrintHistoryWindow(window);
    }
}

void MainWindowPresentationModel::onClosePrintHistoryWindow() {
    const auto window = getPrintHistoryWindow();
    const auto mediator = getMediator();
    if (window && mediator) {
        const model::TypeID before = typeIdOf(getCurrentType());
        const auto manager =
            window->getIsSuccess() ? window->getPrintHistoryWindowManager() : nullptr;
        if (manager) {
            const std::weak_ptr<MainWindowPresentationModelBase> self = getSelfPointer();
            const auto ask = [self]() {
                const auto owner = self.lock();
                return owner && ResultMessageAction::showErrorMessageIfNecessary(
                                    owner.get(), MQTResult::FavoriteNotApplied) ==
                                    common::MessageBoxResult::Yes;
            };
            const auto applied = [self]() {
                if (const auto owner = self.lock()) {
                    owner->favoriteSelectChanged();
                }
            };
            mediator->updateFavoriteAndPrintHistory(manager->getFavorites(),
                                                    manager->getPrintHistories(),
                                                    manager->getApplyPrintHistory(), ask, applied);
            if (const auto panel = getColorSettingsPanelUserControlViewModel()) {
                panel->changePatternPrintButtonStatus();
            }
            setDefaultPresetID(before, typeIdOf(getCurrentType()));
        }
    }
    setPrintHistoryWindow(nullptr);
}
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
namespace {

// The paper sources that are rolls.
constexpr std::array<const char*, 10> kInputBinRollIds{"ROLL_01", "ROLL_02", "ROLL_03", "ROLL_04",
                                                       "ROLL_05", "ROLL_06", "ROLL_07", "ROLL_08",
                                                       "ROLL_09", "ROLL_10"};

} // namespace

void MainWindowPresentationModel::onStartPrint() {
    try {
        const auto mainModel = getModel();
        if (!mainModel) {
            return;
        }
        const auto checks = PrintPreparationFactory::createPrintPreparation(*mainModel, this);
        if (!checks || !checks->checkPrint() || !getIsPrintEnable()) {
            return;
        }
        const common::Preferences* store = common::Preferences::getStandard();
        if (store && store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW)) {
            openPrintConfirmWindow();
            if (!isPrintConfirmed_) {
                return;
            }
        } else {
            isPrintConfirmed_ = true;
        }
        const auto categories = getLayoutCategoryType();
        if (categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
            // The nesting sheet prints at the roll's print length.
            applyNestingRollPaperSize(false);
        }
        openPrintProgressWindow();
        common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PRINTING);
    } catch (const std::exception&) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ErrorOccurred);
    }
}

void MainWindowPresentationModel::applyNestingRollPaperSize(bool preview) {
    const auto mediator = getMediator();
    const auto services = mediator ? mediator->serviceContainer() : nullptr;
    if (!services) {
        return;
    }
    const auto rollPaper = services->rollPaperUpdateService();
    const auto slots = services->layoutSlotModifyService();
    if (rollPaper) {
        rollPaper->applyNestingRollPaperSize(preview, false, slots.get(), false, true, false);
    }
}

bool MainWindowPresentationModel::isCrpPrint() const {
    const auto mainModel = getModel();
    const auto mediator = getMediator();
    const auto printable = mediator ? mediator->getCurrentPrintable() : nullptr;
    const model::IImageRootAccessor* images =
        mainModel ? mainModel->getImageRootAccessor() : nullptr;
    if (!printable || !images || !printable->hasUseCRPImage(*images)) {
        return false;
    }
    const auto panel = getBasicSettingsPanelUserControlViewModel();
    const auto area = panel ? panel->getPrintSettingsAreaViewModel() : nullptr;
    return area && area->getIsCRPEnabled();
}

void MainWindowPresentationModel::onOpenPrintConfirmWindow() {
    const auto mainModel = getModel();
    if (!mainModel) {
        return;
    }
    const auto categories = getLayoutCategoryType();
    const bool nesting =
        categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting;
    auto window = PrintConfirmWindowPresentationModel::create(
        this, mainModel->getColorManagementAccessor(), mainModel->getPrintSettingAccessor(),
        mainModel->getLayoutAccessor(), mainModel->getCorrectionSettingsAccessor(), nesting,
        isCrpPrint());
    if (window) {
        // A window closed without an answer confirms nothing.
        isPrintConfirmed_ = false;
        setPrintConfirmWindow(window);
    }
}

void MainWindowPresentationModel::onClosePrintConfirmWindow() {
    if (const auto window = getPrintConfirmWindow()) {
        isPrintConfirmed_ = window->getIsSuccess();
        if (isPrintConfirmed_) {
            common::Preferences* store = common::Preferences::getStandard();
            store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW,
                            !window->getIsNotShowPrintConfirmWindow());
            store->save();
        }
    }
    setPrintConfirmWindow(nullptr);
}

void MainWindowPresentationModel::onOpenPrintProgressWindow() {
    const auto mainModel = getModel();
    const auto mediator = getMediator();
    if (!mainModel || !mediator) {
        return;
    }
    auto printMediator = mediator->createPrintMediator(mainModel->getErrorHandler());
    if (!printMediator) {
        // Nothing could print: no window that would never end.
        return;
    }
    const bool crp = isCrpPrint();
    auto window =
        PrintProgressWindowPresentationModel::create(this, getNumberOfCopy(), printMediator, crp);
    if (!window) {
        return;
    }
    model::JobOutputSetting job;
    job.copies = getNumberOfCopy();
    const auto data = mainModel->getOtherSettingData();
    if (const auto configuration = data ? data->getConfiguration() : nullptr) {
        job.isPrintPageByPage = configuration->getIsPrintPageByPage();
        job.isPrintUnits = configuration->getIsPrintUnits();
        job.saveInJobBox = configuration->getSaveInJobBox();
        job.boxNumber = configuration->getCurrentBoxNumber();
        job.jobName = configuration->getSavedDataName();
        job.printAfterCompleteReception = configuration->getPrintAfterCompleteReception();
    }
    window->print(mainModel->getImageCacheSystemID(), job);
    // Modal: the print has ended and the window closed when this returns.
    setPrintProgressWindow(window);
    ResultMessageAction::showErrorMessageIfNecessary(this, window->getResult());
    // The print's history entry is written beside the entries it read: one
    // that did not read was kept aside, and is said now.
    tellUnreadableUserData(this, mainModel);
}

void MainWindowPresentationModel::onClosePrintProgressWindow() {
    setPrintProgressWindow(nullptr);
    const auto categories = getLayoutCategoryType();
    if (categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
        // The preview shows the roll at its preview length again.
        applyNestingRollPaperSize(true);
    }
}

void MainWindowPresentationModel::runEasyPrintSettings() {
    if (getRegisteredPrinters().empty()) {
        return;
    }
    const auto mainModel = getModel();
    const auto panel = getBasicSettingsPanelUserControlViewModel();
    const auto area = panel ? panel->getPrintSettingsAreaViewModel() : nullptr;
    const model::IPrintSettingAccessor* printSetting =
        mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
    const auto favorite = getCurrentFavorite();
    if (!area || !printSetting || !favorite) {
        return;
    }
    const model::FavoriteTypeID type = favorite->getTypeId();
    if (!printSetting->useEasyPrintSettings() || type == model::FavoriteTypeRelation) {
        return;
    }
    if ((type != model::FavoriteTypePrinterDefault && type != model::FavoriteTypeCustom) ||
        area->getIsUsingEasyPrintSettings()) {
        return;
    }
    if (!isSelectedUsingProfileAuto() || !isSelectedRollPaperExceptAuto()) {
        return;
    }
    area->applyMediaTypeByInputBin();
}

bool MainWindowPresentationModel::isSelectedUsingProfileAuto() const {
    const auto mainModel = getModel();
    const model::IColorManagementAccessor* colors =
        mainModel ? mainModel->getColorManagementAccessor() : nullptr;
    const auto mode = colors ? colors->currentColorMode() : nullptr;
    const auto profile = colors ? colors->currentProfileData() : nullptr;
    return mode && profile && mode->getIsUsingProfile() && profile->getIsAuto();
}

bool MainWindowPresentationModel::isSelectedRollPaperExceptAuto() const {
    const auto mainModel = getModel();
    const model::IPrintSettingAccessor* printSetting =
        mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
    const auto bin = printSetting ? printSetting->getCurrentInputBin() : nullptr;
    if (!bin) {
        return false;
    }
    const std::string id = bin->getId();
    return std::any_of(kInputBinRollIds.begin(), kInputBinRollIds.end(),
                       [&](const char* roll) { return id == roll; });
}
// ---- end of print start ----

void MainWindowPresentationModel::onContentRendered() {
    if (getIsVisiblePrivacyPolicy()) {
        openPrivacyPolicyWindow();
    }
    // The favourites the start-up could not read were kept aside: said once.
    tellUnreadableUserData(this, getModel());
    const std::vector<std::string> guide{
        model::ResourceManager::getString("IDS_GUIDEPAGENAVIGATION_MSG_GUIDE")};
    if (ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FirstStepsGuideQuestion,
                                                         guide, nullptr) ==
        common::MessageBoxResult::Yes) {
        common::WebManuals::showFirstStep();
    }
    const auto printer = getPrinter();
    if (!printer || printer->getRegisteredPrinters().empty()) {
        if (ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::AddPrinterQuestion) !=
            common::MessageBoxResult::OK) {
            ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::PrinterNotRegistered);
            close();
            return;
        }
        onOpenPrinterSearchWindow();
    }
    runEasyPrintSettings();
}

void MainWindowPresentationModel::onSwitchSettingsAreaDeployed() {
    setIsSettingsAreaDeployed(!getIsSettingsAreaDeployed());
}

void MainWindowPresentationModel::onShowInstructions() {
    // Where nothing opens the manual the user is told, with its address.
    const std::weak_ptr<MainWindowPresentationModelBase> self = getSelfPointer();
    common::WebManuals::showInstructions([self] {
        if (const auto window = self.lock()) {
            ResultMessageAction::showErrorMessageIfNecessary(
                window.get(), MQTResult::ManualNotOpened,
                {common::WebManuals::address(common::WebManuals::Page::Instructions)}, nullptr);
        }
    });
}

void MainWindowPresentationModel::onShowPrivacyPolicy() {
    openPrivacyPolicyWindowExecute();
}

void MainWindowPresentationModel::onOpenPrivacyPolicyWindow() {
    openPrivacyPolicyWindowExecute();
}

void MainWindowPresentationModel::openPrivacyPolicyWindowExecute() {
    auto window = PrivacyPolicyWindowPresentationModel::create(this);
    window->setTitle(model::ResourceManager::getString("IDS_MAIN_APPNAME"));
    window->setText(model::ResourceManager::getString("IDS_PRIVACYPOLICY_MESSAGE"));
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_LICENSE_AGREEMENT);
    setPrivacyPolicyWindow(window);
}

void MainWindowPresentationModel::onClosePrivacyPolicyWindow() {
    common::Preferences* store = common::Preferences::getStandard();
    store->setValue(keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, kPrivacyPolicyVersion);
    store->save();
    setPrivacyPolicyWindow(nullptr);
}

// ---- the preview area and dropped images ----

namespace {

// No layout category known.
constexpr model::TypeID kMainWindowNoCategory = ~model::TypeID{0};

// The files of the drag as import data without a position.
std::shared_ptr<model::ImportFileData>
importDataWithoutPosition(const DragEventDataPresentationModel& data) {
    return std::make_shared<model::ImportFileData>(data.getFiles(), nullptr);
}

// A view point mapped back into the page (1/100 mm), truncated toward zero.
bool pointOnPage(const PreviewAreaPresentationModel& preview, const model::PointDouble& view,
                 model::Point& page) {
    const auto transform = preview.PreviewAreaPresentationModelBase::getAffineTransform();
    model::PointDouble mapped;
    if (!transform || !transform->invertPoint(view, mapped)) {
        return false;
    }
    page = model::Point(static_cast<int32_t>(mapped.getX()), static_cast<int32_t>(mapped.getY()));
    return true;
}

} // namespace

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

void MainWindowPresentationModel::onOpenImageFile() {
    if (!getMediator()) {
        return;
    }
    common::GAManager::instance().recordScreenInfo("SelectImage");
    std::vector<std::string> paths;
    const bool confirmed = FileDialog::showOpenFileDialog(this, paths, kImageFileTypes, 0, "");
    common::GAManager::instance().recordScreenInfo("SelectImage_Back");
    if (!confirmed || paths.empty()) {
        return;
    }
    auto files = std::make_shared<model::ImportFileData>(paths, nullptr);
    if (!files->empty()) {
        importImageFiles(files);
    }
}

namespace {

// Shows what an import came to: an import that left files out names them,
// each with why, in one message, and answers that files were left out.
MQTResult showImportResult(VisualPresentationModel* parent, MQTResult result,
                           const model::ImportFileData& files) {
    if (result != MQTResult::Success || files.leftOutFiles().empty()) {
        ResultMessageAction::showErrorMessageIfNecessary(parent, result);
        return result;
    }
    std::string list;
    for (const auto& file : files.leftOutFiles()) {
        using Reason = model::ImportFileData::LeftOutReason;
        const char* why = file.reason == Reason::NotJpegOrTiff
                              ? "IDS_MESSAGE_IMPORT_NOT_JPEG_OR_TIFF"
                          : file.reason == Reason::TooLarge ? "IDS_MESSAGE_IMPORT_TOO_LARGE"
                                                            : "IDS_MESSAGE_IMPORT_CANNOT_BE_READ";
        list += "\n" + model::ResourceManager::getString(
                           "IDS_MESSAGE_IMPORT_LEFT_OUT_FILE",
                           {file.fileName, model::ResourceManager::getString(why)});
    }
    ResultMessageAction::showErrorMessageIfNecessary(parent, MQTResult::FilesLeftOut, {list},
                                                     nullptr);
    return MQTResult::FilesLeftOut;
}

} // namespace

bool MainWindowPresentationModel::importImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = getMediator();
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    const auto service = container ? container->imageRootImageUpdateService() : nullptr;
    if (!files || !service) {
        return false;
    }
    return showImportResult(this, service->importImageFiles(*files), *files) == MQTResult::Success;
}

void MainWindowPresentationModel::onDraggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    DragDropEffects effect = kDragDropEffectsNone;
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        if (data->getItemIndexes().size() == 1 && data->getValidItemIndexes().size() == 1) {
            effect = kDragDropEffectsCopy;
        }
    } else if (data->getSourceType() == kDragSourceFiles) {
        if (!data->getFiles().empty() && canOpenImageFile() && getCanAddImageFile() &&
            !importDataWithoutPosition(*data)->empty()) {
            effect = kDragDropEffectsCopy;
        }
    }
    data->setEffects(effect);
}

void MainWindowPresentationModel::onAcceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    bool placed = false;
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        placed = assignSlotImage(data->toThumbnailDataDouble());
    } else if (data->getSourceType() == kDragSourceFiles && canOpenImageFile()) {
        const auto categories = getLayoutCategoryType();
        const model::TypeID category =
            categories ? categories->getCurrentLayoutCategoryTypeID() : kMainWindowNoCategory;
        placed = onAcceptDropFromOtherApplication(data, category, getCurrentGWPreviewType());
    }
    data->setEffects(placed ? kDragDropEffectsCopy : kDragDropEffectsNone);
}

void MainWindowPresentationModel::onDraggingOverImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    const bool accepted = !data->getFiles().empty() && canOpenImageFile() &&
                          !importDataWithoutPosition(*data)->empty();
    data->setEffects(accepted ? kDragDropEffectsCopy : kDragDropEffectsNone);
}

bool MainWindowPresentationModel::onAcceptDropFromOtherApplication(
    const std::shared_ptr<DragEventDataPresentationModel>& data, model::TypeID category,
    model::GWPreviewType previewType) {
    if (!data) {
        return false;
    }
    if (category == model::kCategoryStandard || category == model::kCategoryArrange ||
        category == model::kCategoryNesting) {
        return assignSlotImageFiles(data->toImportFileData());
    }
    if (category == model::kCategoryGalleryWrap && previewType == model::kGWWholePreview) {
        return importImageFilesWithApplicationService(data->toImportFileData());
    }
    return false;
}

bool MainWindowPresentationModel::assignSlotImage(
    const std::shared_ptr<model::ThumbnailDataDouble>& data) {
    const auto mediator = getMediator();
    const auto preview = getPreviewArea();
    if (!mediator || !data || !preview || !data->getImageID() || !data->getPosition_gunit()) {
        return false;
    }
    model::Point point;
    if (!pointOnPage(*preview, *data->getPosition_gunit(), point)) {
        return false;
    }
    const auto services = mediator->applicationServiceContainer();
    const auto operations = services ? services->previewOperationService() : nullptr;
    if (!operations) {
        return false;
    }
    const auto thumbnail = model::ThumbnailDataInt::create(*data->getImageID(), point);
    const MQTResult result = operations->assignThumbnailDropImage(*thumbnail);
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
    return result == MQTResult::Success;
}

bool MainWindowPresentationModel::assignSlotImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = getMediator();
    const auto preview = getPreviewArea();
    const auto* layout = getLayoutAccessor();
    if (!mediator || !files || !preview || !layout || !files->getPosition_gunit()) {
        return false;
    }
    model::Point point;
    if (!pointOnPage(*preview, *files->getPosition_gunit(), point)) {
        return false;
    }
    const auto categories = getLayoutCategoryType();
    const model::TypeID category =
        categories ? categories->getCurrentLayoutCategoryTypeID() : kMainWindowNoCategory;
    const auto services = mediator->applicationServiceContainer();
    const auto operations = services ? services->previewOperationService() : nullptr;
    if (!operations) {
        return false;
    }
    const bool oneFileOnSlot =
        files->getFiles().size() == 1 && layout->slotInfoAtPosition(point) != nullptr;
    MQTResult result = MQTResult::Nothing;
    if (category == model::kCategoryStandard) {
        if (oneFileOnSlot) {
            result = operations->importImageFileToCurrentSlot(*files);
        } else {
            const auto setting = getLayoutSetting();
            const auto info = setting ? setting->getPaperSizeInfo() : nullptr;
            const auto paper = info ? info->getPaperRect() : nullptr;
            const model::Point centre =
                paper ? model::Point(paper->getWidth() / 2, paper->getHeight() / 2)
                      : model::Point(0, 0);
            result = showImportResult(this, operations->importImageFiles(*files, centre), *files);
        }
    } else if (category == model::kCategoryArrange || category == model::kCategoryNesting) {
        if (oneFileOnSlot) {
            result = operations->importImageFileToSlot(*files, point);
        } else {
            result = showImportResult(this, operations->importImageFiles(*files, point), *files);
        }
    }
    return result == MQTResult::Success;
}

bool MainWindowPresentationModel::importImageFilesWithApplicationService(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = getMediator();
    const auto services = mediator ? mediator->applicationServiceContainer() : nullptr;
    const auto operations = services ? services->previewOperationService() : nullptr;
    if (!files || !operations) {
        return false;
    }
    return showImportResult(this,
                            operations->importImageFilesForImageRootImageUpdateService(*files),
                            *files) == MQTResult::Success;
}
// ---- end of the preview area and dropped images ----

} // namespace qmk::view_model
