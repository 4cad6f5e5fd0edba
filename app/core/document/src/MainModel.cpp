/*
 * Builds the document model and runs it from start to end. create() checks its arguments, then
 * initialize() sets up the base and calls the delegate, and prepare() makes the image parts and
 * joins the models in a mediator. initializeAtStartup() follows once that mediator exists, and
 * endProcessing() and selectHistoryWrite() save at the end and return what failed. The accessor
 * getters lend plain pointers to models, and the image task methods do nothing before prepare().
 */
#include "qmk/core/document/MainModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Environment.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainModelDelegate.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/print/PrintLayoutMode.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/Configuration.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"

#include <stdexcept>

namespace qmk::model {

namespace {

// A plain function, so that its address can be registered in prepare(). Each call makes a new
// settings object for the print setting it is given.
std::shared_ptr<ISlotSizeSettingsAccessor>
createSlotSizeSettingsForConfiguration(const IPrintSettingAccessor& printSetting) {
    return std::make_shared<SlotSizeSettings>(printSetting);
}

} // namespace

// Only stores its arguments; the object can't be used until initialize() and prepare() have run,
// which create() sees to. The delegate is not owned and may be null.
MainModel::MainModel(ImageCacheSystemID imageCacheSystemId, IMainModelDelegate* delegate,
                     std::shared_ptr<PrintLayoutMode> printLayoutMode)
    : printLayoutMode_(std::move(printLayoutMode))
    , delegate_(delegate)
    , imageCacheSystemId_(imageCacheSystemId) {}

MainModel::~MainModel() = default;

std::shared_ptr<MainModel> MainModel::create(ImageCacheSystemID imageCacheSystemId,
                                             IMainModelDelegate* delegate,
                                             std::shared_ptr<PrintLayoutMode> printLayoutMode,
                                             PrintMode printMode,
                                             std::shared_ptr<ImageManager> imageManager,
                                             std::shared_ptr<Environment> environment) {
    if (!imageManager) {
        throw std::invalid_argument("imageManager is null");
    }
    if (!environment) {
        throw std::invalid_argument("environment is null");
    }
    auto model =
        std::make_shared<MainModel>(imageCacheSystemId, delegate, std::move(printLayoutMode));
    // The order matters: prepare() passes the models it gets from the getters to
    // MainMediator::create(), which throws when a required one is null, so they have to exist by
    // then.
    model->initialize();
    model->prepare(printMode, std::move(imageManager), std::move(environment));
    return model;
}

void MainModel::initialize() {
    MainModelBase::initialize();
    // Called between the base setup and prepare(), so the delegate can still act on the model
    // before create() builds the mediator.
    if (delegate_) {
        delegate_->mainModelInitializeAfter(*this);
    }
}

void MainModel::prepare(PrintMode printMode, std::shared_ptr<ImageManager> imageManager,
                        std::shared_ptr<Environment> environment) {
    // The mediator marks the model as prepared. A second call returns here and ignores its
    // arguments, the print mode included.
    if (getMediator()) {
        return;
    }
    setForSelfPrintMode(printMode);
    imageManager_ = std::move(imageManager);
    // Has to come before MainMediator::create(), which is given getEnvironment() and refuses null.
    setEnvironment(std::move(environment));
    // Made in two steps because of a circular need: the image data creator wants the handler now,
    // but the handler's initialize() wants the mediator, which in turn is built with the image
    // data creator.
    errorHandler_ = std::make_shared<ImageErrorHandler>();
    // The creator gets the image manager and the delegate as plain pointers; imageManager_ and
    // printLayoutMode_ keep those objects alive for it.
    imageDataCreator_ = std::make_shared<ImageDataCreator>(
        imageManager_.get(), createImageAdjustSetting(), getImageRoot(), errorHandler_,
        getImageDataCreatorDelegate());
    textSettingManager_ = TextSettingManager::create();
    // The configuration's slot size settings are the layout's class.
    Configuration::setSlotSizeSettingsCreator(&createSlotSizeSettingsForConfiguration);
    // The mediator shares this object and writes it to the last slot size file in its
    // endProcessing().
    slotSizeSetting_ = std::make_shared<SlotSizeSetting>(true, Size100mm(0, 0));
    setMediator(MainMediator::create(
        imageCacheSystemId_, imageManager_, getFavorite(), getPrintHistory(), getPrinter(),
        getLayoutCategoryType(), getPrinterMarks(), getLayout(), getDragOperationInfo(),
        getColorManagement(), getCorrectionSettings(), getImageRoot(), getThumbnail(), getRender(),
        getOtherSettingData(), getEnvironment(), imageDataCreator_, textSettingManager_,
        slotSizeSetting_, getPatternPrintSettings(), getGalleryWrap(), getOperationHistory()));
    errorHandler_->initialize(getMediator(), getImageRoot());
}

void MainModel::initializeAtStartup() {
    if (delegate_) {
        delegate_->mainModelInitializeAtStartupBefore(*this);
    }
    // Used without a null test, so prepare() must have run. The delegate's two calls enclose the
    // mediator's startup, the first seeing the model before it and the second after it.
    getMediator()->initializeAtStartup();
    if (delegate_) {
        delegate_->mainModelInitializeAtStartupAfter(*this);
    }
}

std::vector<common::PreferencesSaveFailure> MainModel::endProcessing() {
    const auto mediator = getMediator();
    // Without a mediator the list is empty, just as when nothing failed.
    return mediator ? mediator->endProcessing() : std::vector<common::PreferencesSaveFailure>{};
}

std::vector<common::PreferencesSaveFailure> MainModel::selectHistoryWrite() {
    const auto mediator = getMediator();
    // Each link from mediator to container to service may be missing, and then nothing is written
    // and the list is empty. The mediator's endProcessing() doesn't call this, so the selection
    // history needs its own call while the container is still set.
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (const auto history = container ? container->selectHistoryService() : nullptr) {
        return history->xmlWrite();
    }
    return {};
}

// The pointer is borrowed: it is valid only as long as the model object behind it is kept alive,
// and callers must not delete it. The accessors below follow the same rule.
const IPrinterAccessor* MainModel::getPrinterAccessor() const {
    return getPrinter().get();
}

const IPrintSettingAccessor* MainModel::getPrintSettingAccessor() const {
    const auto printer = getPrinter();
    // The print setting is reached through the printer, so the result is null when either is
    // missing.
    return printer ? printer->getPrintSetting().get() : nullptr;
}

const ILayoutAccessor* MainModel::getLayoutAccessor() const {
    return getLayout().get();
}

const ILayoutCategoryAccessor* MainModel::getLayoutCategoryAccessor() const {
    return getLayoutCategoryType().get();
}

const IPrintHistoryAccessor* MainModel::getPrintHistoryAccessor() const {
    return getPrintHistory().get();
}

const IImageRootAccessor* MainModel::getImageRootAccessor() const {
    return getImageRoot().get();
}

const ICorrectionSettingsAccessor* MainModel::getCorrectionSettingsAccessor() const {
    return getCorrectionSettings().get();
}

const IColorManagementAccessor* MainModel::getColorManagementAccessor() const {
    return getColorManagement().get();
}

const IGalleryWrapAccessor* MainModel::getGalleryWrapAccessor() const {
    return getGalleryWrap().get();
}

IImageDataCreatorDelegate* MainModel::getImageDataCreatorDelegate() const {
    // Null when the model was created without a print layout mode; prepare() passes it on as it
    // is.
    return printLayoutMode_.get();
}

std::shared_ptr<ImageAdjustSetting> MainModel::createImageAdjustSetting() const {
    // The new setting is handed the model's own objects, not copies made here.
    return std::make_shared<ImageAdjustSetting>(getColorManagement(), getOtherSettingData(),
                                                getCorrectionSettings());
}

void MainModel::cancelImageTaskAll() {
    if (imageDataCreator_) {
        imageDataCreator_->cancelAll();
    }
}

bool MainModel::isBusy() const {
    // Before prepare() there is no creator, and the model counts as not busy.
    return imageDataCreator_ && imageDataCreator_->isBusy();
}

void MainModel::stopCreateImage() {
    if (imageDataCreator_) {
        imageDataCreator_->stop();
    }
}

} // namespace qmk::model
