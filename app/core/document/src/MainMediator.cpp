/*
 * Ties the document's models together: create() checks them and moves them into one context, which
 * the later work reads and changes. Print, favourite, colour and startup work goes to helper
 * objects built for a single call and handed that context; the favourite and colour helpers also
 * get the mediator's updater and watch, so whatever has to last between calls stays in the
 * mediator. The service container is set separately, and the gallery wrap methods do nothing until
 * it is there.
 */
#include "qmk/core/document/MainMediator.h"

#include "MediatorColorOperations.h"
#include "MediatorFavoriteOperations.h"
#include "MediatorPrintOperations.h"
#include "MediatorStartup.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Environment.h"
#include "qmk/common/ModelStatusManager.h"
#include "qmk/core/color/CorrectionPrintSettingAccessor.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageManager.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/SlotSizeSettingFileParser.h"
#include "qmk/userdata/UserDataPath.h"

#include <cerrno>
#include <stdexcept>

namespace qmk::model {

MainMediator::MainMediator(ImageCacheSystemID imageCacheSystemId) {
    context_.imageCacheSystemId = imageCacheSystemId;
    // Both are plain back pointers to this object, so the context doesn't keep its own mediator
    // alive. They hold only while the mediator stays at this address.
    context_.relationManager = this;
    context_.mediator = this;
}

MainMediator::~MainMediator() = default;

std::shared_ptr<MainMediator> MainMediator::create(
    ImageCacheSystemID imageCacheSystemId, std::shared_ptr<ImageManager> imageManager,
    std::shared_ptr<Favorite> favorite, std::shared_ptr<PrintHistory> printHistory,
    std::shared_ptr<Printer> printer, std::shared_ptr<LayoutCategoryType> layoutCategory,
    std::shared_ptr<PrinterMarks> printerMarks, std::shared_ptr<Layout> layout,
    std::shared_ptr<DragOperationInfo> dragOperationInfo,
    std::shared_ptr<ColorManagement> colorManagement,
    std::shared_ptr<CorrectionSettings> correctionSettings, std::shared_ptr<ImageRoot> imageRoot,
    std::shared_ptr<Thumbnail> thumbnail, std::shared_ptr<Render> render,
    std::shared_ptr<OtherSettingData> otherSettingData, std::shared_ptr<Environment> environment,
    std::shared_ptr<ImageDataCreator> imageDataCreator,
    std::shared_ptr<TextSettingManager> textSettingManager,
    std::shared_ptr<SlotSizeSetting> slotSizeSetting,
    std::shared_ptr<PatternPrintSettings> patternPrintSettings,
    std::shared_ptr<GalleryWrap> galleryWrap, std::shared_ptr<OperationHistory> operationHistory) {
    // Tested before anything is built, so a refused call leaves no half-filled mediator behind.
    // imageDataCreator is the one pointer left out of the test and may be null; a null in any
    // other place throws.
    if (!imageManager || !favorite || !printHistory || !printer || !layoutCategory ||
        !printerMarks || !layout || !dragOperationInfo || !colorManagement || !correctionSettings ||
        !imageRoot || !thumbnail || !render || !otherSettingData || !environment ||
        !textSettingManager || !slotSizeSetting || !patternPrintSettings || !galleryWrap ||
        !operationHistory) {
        throw std::invalid_argument("Argument is null");
    }
    std::shared_ptr<MainMediator> mediator(new MainMediator(imageCacheSystemId));
    // Runs while the models are still missing from the context, so initialize() can't use them;
    // they are moved in below.
    mediator->initialize();
    auto& c = mediator->context_;
    // The parameters are taken by value and moved on, which passes ownership without touching the
    // reference counts again. A model added to the context needs a parameter, a place in the null
    // test and a line here.
    c.imageManager = std::move(imageManager);
    c.favorite = std::move(favorite);
    c.printHistory = std::move(printHistory);
    c.printer = std::move(printer);
    c.layoutCategory = std::move(layoutCategory);
    c.printerMarks = std::move(printerMarks);
    c.layout = std::move(layout);
    c.dragOperationInfo = std::move(dragOperationInfo);
    c.colorManagement = std::move(colorManagement);
    c.correctionSettings = std::move(correctionSettings);
    c.imageRoot = std::move(imageRoot);
    c.thumbnail = std::move(thumbnail);
    c.render = std::move(render);
    c.otherSettingData = std::move(otherSettingData);
    c.environment = std::move(environment);
    c.imageDataCreator = std::move(imageDataCreator);
    c.textSettingManager = std::move(textSettingManager);
    c.slotSizeSetting = std::move(slotSizeSetting);
    c.patternPrintSettings = std::move(patternPrintSettings);
    c.galleryWrap = std::move(galleryWrap);
    c.operationHistory = std::move(operationHistory);
    return mediator;
}

void MainMediator::initializeAtStartup() {
    // Needs the context that create() fills. The helper lives for this one call, so nothing it
    // keeps in itself survives the startup.
    MediatorStartup(*this, context_).run();
}

// Saves the slot size settings and then lets the favourites save theirs, collecting failures
// instead of stopping at the first. An empty list means that neither step reported one. If the
// slot size write fails and the favourites report two failures, the list has three entries, with
// the slot size file first.
std::vector<common::PreferencesSaveFailure> MainMediator::endProcessing() {
    std::vector<common::PreferencesSaveFailure> failed;
    const std::string slotSize = UserDataPath::getLastSlotSizeSettingFilePath();
    // Library calls set errno when they fail but don't clear it when they succeed, so an old value
    // could otherwise be taken for the reason this write failed.
    errno = 0;
    if (!SlotSizeSettingFileParser::write(slotSize, *context_.slotSizeSetting)) {
        failed.push_back(common::fileSaveFailure(slotSize));
    }
    for (auto& failure : context_.favorite->endProcessing()) {
        failed.push_back(std::move(failure));
    }
    return failed;
}

MQTResult MainMediator::operateModel(const ModelOperation& operation) {
    // The favourite and colour helpers are given this same updater, so operations from outside and
    // changes made by the helpers share one updater.
    return updater_.operateModel(operation);
}

void MainMediator::setServiceContainer(std::shared_ptr<service::Container> container) {
    // Replaces the container for later calls; null is accepted and switches the gallery wrap
    // methods back to doing nothing. Those methods hold their own shared_ptr while they run, so a
    // replacement in the middle doesn't destroy the container they are using.
    context_.container = std::move(container);
}

std::shared_ptr<PrintSetting> MainMediator::getPrintSetting() const {
    // The printer is null until create() has filled the context, so the result can be null as well
    // as when the printer has no print setting.
    return context_.printer ? context_.printer->getPrintSetting() : nullptr;
}

void MainMediator::initializeModelStatusManager() {
    // The manager's presence marks the work as done: a second call returns here, and no model is
    // registered twice.
    if (context_.statusManager) {
        return;
    }
    auto& c = context_;
    c.statusManager = std::make_shared<ModelStatusManager>();
    // The models get a plain pointer, while the context owns the manager. The models are used
    // without a null test, so the context must have been filled by create().
    auto* manager = c.statusManager.get();
    c.favorite->registerToStatusManager(ModelTypeId::Favorite, manager);
    c.printer->registerToStatusManager(ModelTypeId::Printer, manager);
    // The print setting is reached through the printer and may be absent; it is then left
    // unregistered and the rest goes on.
    if (const auto printSetting = c.printer->getPrintSetting()) {
        printSetting->registerToStatusManager(ModelTypeId::PrintSetting, manager);
    }
    c.imageRoot->registerToStatusManager(ModelTypeId::ImageRoot, manager);
    c.colorManagement->registerToStatusManager(ModelTypeId::ColorManagement, manager);
    c.correctionSettings->registerToStatusManager(ModelTypeId::CorrectionSetting, manager);
    c.layoutCategory->registerToStatusManager(ModelTypeId::LayoutCategory, manager);
    c.layout->registerToStatusManager(ModelTypeId::Layout, manager);
    c.otherSettingData->registerToStatusManager(ModelTypeId::OtherSetting, manager);
    c.thumbnail->registerToStatusManager(ModelTypeId::Thumbnail, manager);
    c.patternPrintSettings->registerToStatusManager(ModelTypeId::PatternPrint, manager);
    c.galleryWrap->registerToStatusManager(ModelTypeId::GalleryWrap, manager);
}

const ICorrectionPrintSettingAccessor& MainMediator::correctionPrintSettingAccessor() {
    // Built at the first call from the print setting the printer has at that moment, which must
    // not be null. Later calls return the same object and don't ask the printer again.
    if (!correctionAccessor_) {
        correctionAccessor_ =
            std::make_unique<CorrectionPrintSettingAccessor>(*context_.printer->getPrintSetting());
    }
    return *correctionAccessor_;
}

std::shared_ptr<PrintMediator>
MainMediator::createPrintMediator(std::shared_ptr<IImageErrorHandler> errorHandler) {
    return MediatorPrintOperations(*this, context_).createPrintMediator(std::move(errorHandler));
}

std::shared_ptr<IPrintable> MainMediator::getCurrentPrintable() const {
    return MediatorPrintOperations(*this, context_).getCurrentPrintable();
}

Size MainMediator::getCustomPaperSizeMax_100mm(const PrintSetting& printSetting) const {
    // A static helper function is enough, since the answer is worked out from the print setting
    // passed in and not from the document's current one.
    return MediatorPrintOperations::getCustomPaperSizeMax_100mm(printSetting);
}

bool MainMediator::isCurrentInputBinRollPaper() const {
    return MediatorPrintOperations(*this, context_).isCurrentInputBinRollPaper();
}

bool MainMediator::isRollPaperSupported() const {
    return MediatorPrintOperations(*this, context_).isRollPaperSupported();
}

void MainMediator::updateOtherSetting(const OtherSettingData& edited,
                                      const std::function<void()>& commit, MainModel& mainModel) {
    MediatorPrintOperations(*this, context_).updateOtherSetting(edited, commit, mainModel);
}

// Starts gallery wrap for the image at imageIndex and, when the category was gallery wrap already
// and reselect is set, selects the image that was current before. For example, with image 7
// current, a restart on the index of image 3 starts with image 3 and then selects image 7. Coming
// from another category, the selection is left as start() leaves it.
void MainMediator::startGalleryWrap(TypeID previousCategory, int imageIndex, bool reselect) {
    const auto container = context_.container;
    if (!container) {
        return;
    }
    // Read before start(), which is given the image services and may change the current image;
    // read afterwards, it could be a different one.
    const std::shared_ptr<Image> previous = context_.imageRoot->currentImage();
    const auto startStop = container->galleryWrapStartStopService();
    ImageID imageId = context_.imageRoot->imageID(imageIndex);
    const auto images = container->gwImageRootImageUpdateService();
    const auto render = container->renderUpdateService();
    // The services are fetched and tested before start() is called, so a missing one leaves the
    // document unchanged instead of half started.
    if (!startStop || !images || !render) {
        return;
    }
    startStop->start(imageId, *images, *render);
    // The previous image can be null, and its ID is optional too, so both are tested before the ID
    // is read.
    if (previousCategory == kCategoryGalleryWrap && reselect && previous && previous->getId()) {
        images->selectCurrentImage(*previous->getId(), true);
    }
}

void MainMediator::stopGalleryWrap() {
    const auto container = context_.container;
    if (!container) {
        return;
    }
    const auto startStop = container->galleryWrapStartStopService();
    const auto images = container->gwImageRootImageUpdateService();
    // Stopping doesn't need the render service, so it still works where startGalleryWrap() would
    // give up for want of it.
    if (startStop && images) {
        startStop->stop(*images);
    }
}

void MainMediator::onCurrentLayoutCategoryTypeChangedInApplyingFavorite(TypeID from,
                                                                        TypeID /*to*/) {
    // Only leaving gallery wrap matters here, whatever the new category is. A change from nesting
    // to gallery wrap returns at once; one from gallery wrap to nesting stops gallery wrap and
    // then refreshes the drawing.
    if (from != kCategoryGalleryWrap) {
        return;
    }
    stopGalleryWrap();
    // The draw contents are updated after the stop, so that they are made from the state without
    // gallery wrap. The container is tested again because stopGalleryWrap() returns quietly when
    // there is none.
    if (const auto container = context_.container) {
        if (const auto render = container->renderUpdateService()) {
            render->updateDrawContents();
        }
    }
}

// The thumbnails' use counts are reset through the thumbnail services once
// they are there.
void MainMediator::resetThumbnailImageCountsIfNeeds() {
    images_.resetThumbnailImageCountsIfNeeds();
}

void MainMediator::onCrpMediatorChanged() {
    // The context holds its own copy of the pointer for the helpers that are given the context;
    // without this step they would go on using the earlier one.
    context_.crpMediator = getCrpMediator();
}

// ---- favourites

MQTResult MainMediator::changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName) {
    // The favourite helper also gets the mediator itself, unlike the colour helper. It is gone
    // when the call returns, so work that spans several calls can't rely on its members.
    return MediatorFavoriteOperations(*this, context_, updater_, watch_)
        .changeCurrentFavorite(type, fileName);
}

void MainMediator::removeFavorite(FavoriteTypeID type, const std::string& fileName) {
    MediatorFavoriteOperations(*this, context_, updater_, watch_).removeFavorite(type, fileName);
}

FavoriteInfoList MainMediator::cloneFavorites(bool loadData) const {
    // Works on the context alone, without the updater or the watch, which lets this method be
    // const.
    return MediatorFavoriteOperations::cloneFavorites(context_, loadData);
}

MQTResult MainMediator::updateFavoriteAndPrintHistory(
    const FavoriteInfoList& favorites, const PrintHistoryInfoList& histories,
    const std::shared_ptr<PrintHistoryInfo>& applyEntry, const std::function<bool()>& confirmRemove,
    const std::function<void()>& afterApply) {
    return MediatorFavoriteOperations(*this, context_, updater_, watch_)
        .updateFavoriteAndPrintHistory(favorites, histories, applyEntry, confirmRemove, afterApply);
}

void MainMediator::maintainFavoriteAtFirstTime() {
    MediatorFavoriteOperations(*this, context_, updater_, watch_).maintainFavoriteAtFirstTime();
}

void MainMediator::updateOnModelRelationAfterFavoriteChanged() {
    MediatorFavoriteOperations(*this, context_, updater_, watch_)
        .updateOnModelRelationAfterFavoriteChanged();
}

bool MainMediator::needArrangeLayoutSlot() const {
    // True for the nesting category alone; a new category that needs its slots arranged has to be
    // added here.
    return context_.currentLayoutCategory() == kCategoryNesting;
}

// ---- colour and tone curves

void MainMediator::changeCurrentColorMode(const std::shared_ptr<ColorMode>& mode) {
    // The colour helper gets images_ in addition to the context, updater and watch, so colour
    // changes can reach the mediator's image handling. The other colour methods that change the
    // document build it with the same four arguments.
    MediatorColorOperations(context_, updater_, watch_, images_).changeCurrentColorMode(mode);
}

void MainMediator::changeCurrentProfileIndex(int32_t index) {
    MediatorColorOperations(context_, updater_, watch_, images_).changeCurrentProfileIndex(index);
}

void MainMediator::changeCurrentToneCurveChannelID(ToneCurveChannelID channel) {
    MediatorColorOperations(context_, updater_, watch_, images_)
        .changeCurrentToneCurveChannelID(channel);
}

void MainMediator::updateIsHRP(bool hrp, bool lrp) {
    MediatorColorOperations(context_, updater_, watch_, images_).updateIsHRP(hrp, lrp);
}

void MainMediator::updateCorrectionData(const std::shared_ptr<CorrectionImageSetting>& setting) {
    MediatorColorOperations(context_, updater_, watch_, images_).updateCorrectionData(setting);
}

MQTResult MainMediator::loadFromToneCurveFile(const std::string& path) {
    return MediatorColorOperations(context_, updater_, watch_, images_).loadFromToneCurveFile(path);
}

MQTResult MainMediator::saveToToneCurveFile(const std::string& path) const {
    // Saving takes only the context and bypasses the updater, while loadFromToneCurveFile() is
    // given it because loading changes the model.
    return MediatorColorOperations::saveToToneCurveFile(context_, path);
}

void MainMediator::onResetToneCurves() {
    MediatorColorOperations(context_, updater_, watch_, images_).resetToneCurves();
}

void MainMediator::updateMatchingMethodsOfColorManagement() {
    MediatorColorOperations(context_, updater_, watch_, images_)
        .updateMatchingMethodsOfColorManagement();
}

void MainMediator::updatePrinterProfilesOfColorManagement() {
    MediatorColorOperations(context_, updater_, watch_, images_)
        .updatePrinterProfilesOfColorManagement();
}

} // namespace qmk::model
