#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/WebManuals.h"
#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/service/ApplicationServiceContainer.h"
#include "qmk/service/Container.h"
#include "qmk/service/ImageRootImageUpdateService.h"
#include "qmk/service/PreviewOperationService.h"

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

constexpr auto kGuideQuestion = static_cast<MQTResult>(48);
constexpr auto kAddPrinterQuestion = static_cast<MQTResult>(39);
constexpr auto kPrinterNotRegistered = static_cast<MQTResult>(40);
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
    auto window = std::make_shared<MainWindowPresentationModel>(parent);
    window->setSelfPointer(window);
    MainWindowPresentationModelBase::setUpInstance(window);
    return window;
}

void MainWindowPresentationModel::initialize() {
    MainWindowPresentationModelBase::initialize();
    createPreviewArea();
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

void MainWindowPresentationModel::updateZoomPreset(int32_t preset) {
    requestedZoomPreset_ = preset;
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
    changeEditEnable();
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
        changeEditEnable();
    } else if (id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        setCanOpenImageFile(canOpenImageFile());
        changeEditEnable();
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
    updateZoomPreset(type && type->getTypeID() == model::kCategoryNesting ? kZoomFitWidth
                                                                          : kZoomShowAll);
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
    updateToolBar();
}

void MainWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    if (const auto strip = getThumbnailArea()) {
        strip->updateThumbnails();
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

void MainWindowPresentationModel::onContentRendered() {
    if (getIsVisiblePrivacyPolicy()) {
        openPrivacyPolicyWindow();
    }
    const std::vector<std::string> guide{
        model::ResourceManager::getString("IDS_GUIDEPAGENAVIGATION_MSG_GUIDE")};
    if (ResultMessageAction::showErrorMessageIfNecessary(this, kGuideQuestion, guide, nullptr) ==
        common::MessageBoxResult::Yes) {
        common::WebManuals::showFirstStep();
    }
    const auto printer = getPrinter();
    if (!printer || printer->getRegisteredPrinters().empty()) {
        if (ResultMessageAction::showErrorMessageIfNecessary(this, kAddPrinterQuestion) !=
            common::MessageBoxResult::OK) {
            ResultMessageAction::showErrorMessageIfNecessary(this, kPrinterNotRegistered);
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
    common::WebManuals::showInstructions();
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

bool MainWindowPresentationModel::importImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = getMediator();
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    const auto service = container ? container->imageRootImageUpdateService() : nullptr;
    if (!files || !service) {
        return false;
    }
    const MQTResult result = service->importImageFiles(*files);
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
    return result == MQTResultSuccess;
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
    return result == MQTResultSuccess;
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
    MQTResult result = MQTResultNothing;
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
            result = operations->importImageFiles(*files, centre);
            ResultMessageAction::showErrorMessageIfNecessary(this, result);
        }
    } else if (category == model::kCategoryArrange || category == model::kCategoryNesting) {
        if (oneFileOnSlot) {
            result = operations->importImageFileToSlot(*files, point);
        } else {
            result = operations->importImageFiles(*files, point);
            ResultMessageAction::showErrorMessageIfNecessary(this, result);
        }
    }
    return result == MQTResultSuccess;
}

bool MainWindowPresentationModel::importImageFilesWithApplicationService(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = getMediator();
    const auto services = mediator ? mediator->applicationServiceContainer() : nullptr;
    const auto operations = services ? services->previewOperationService() : nullptr;
    if (!files || !operations) {
        return false;
    }
    const MQTResult result = operations->importImageFilesForImageRootImageUpdateService(*files);
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
    return result == MQTResultSuccess;
}
// ---- end of the preview area and dropped images ----

} // namespace qmk::view_model
