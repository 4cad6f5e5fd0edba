/*
 * Takes the models of a mediator context through one fixed start-up sequence. The status manager
 * and the service container come first because later steps depend on them, then the models are
 * initialised, each using ones prepared earlier. After that the favourite is applied, which can
 * change the layout category, and the layout, slot sizes, preview and printability are settled
 * from the result. Where the delegate is offered a step, a true answer means that it has done the
 * work and the default is skipped. The starting flag is cleared at the very end.
 */
#include "MediatorStartup.h"

#include "CorrectionFavoriteSerializable.h"
#include "PrintSettingInfoReader.h"

#include "qmk/analytics/GARecordService.h"
#include "qmk/color/CRPMediator.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Environment.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/TextMeasurementServices.h"
#include "qmk/core/favorite/FavoriteInitializeService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/ImageSlotUpdateService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/MainImageFilter.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/ImageRootPhotoInfoReader.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layoutgen/DefaultLayoutInfoCreators.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSetting.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/OperationHistoryEventRecorder.h"
#include "qmk/userdata/SlotSizeSettingFileParser.h"
#include "qmk/userdata/UserDataPath.h"

#include <vector>

namespace qmk::model {

namespace {

// The launch kind and host type as the start-up compares them.
int launchKindForStartup() {
    // The integer form allows order comparisons such as the test for kinds above 2 in
    // useSlotSizeSettingsLaunchOtherApp, so the numeric order of the enumerators matters.
    return static_cast<int>(Environment::launchAppType());
}
int hostKindForStartup() {
    return static_cast<int>(Environment::pluginAppType());
}

} // namespace

void MediatorStartup::run() {
    auto& c = context_;
    const MainMediator& self = mediator_;
    auto* delegate = c.delegate;
    // 1. the change tracker
    mediator_.initializeModelStatusManager();
    // 2. the print setting of the whole start-up, the rotate-90 calculator
    const std::shared_ptr<PrintSetting> printSetting = c.printer->getPrintSetting();
    const IPrintSettingAccessor* printAccessor = printSetting.get();
    // The calculator shares ownership of the category and the print setting. The layout later gets
    // it as a raw pointer, so the context has to go on holding it.
    c.rotate90 = std::make_shared<Rotate90AngleCalculator>(
        std::shared_ptr<ILayoutCategoryAccessor>(c.layoutCategory, c.layoutCategory.get()),
        std::shared_ptr<IPrintSettingAccessor>(printSetting, printSetting.get()));
    // 3. the undo history's usage events
    c.operationHistory->initializeAtStartup(std::make_unique<OperationHistoryEventRecorder>());
    // 4. the service container
    c.container = c.makeServiceContainer(delegate ? delegate->mainMediatorGetContainerDelegate(self)
                                                  : nullptr);
    // 5. the application service container
    if (printSetting) {
        // Needs the print setting as an object rather than a pointer, hence the check. Later steps
        // that dereference the print setting repeat it.
        c.applicationServices = std::make_shared<application_service::ApplicationServiceContainer>(
            *c.container, *c.favorite, *c.layout, *c.layoutCategory, *printSetting, *c.imageRoot);
    }
    // 6. the tone-curve watch
    mediator_.toneCurveWatch().startWatching();
    // 7. unless the delegate does it
    if (!(delegate &&
          delegate->mainMediatorInitializeOtherSettingData(self, *c.otherSettingData))) {
        // Reached with no delegate or when the delegate answers false. It has to precede the image
        // and printer steps, which read the current-image choice, the quality and the margin level
        // from this data.
        c.otherSettingData->initializeAtStartup(printAccessor);
    }
    // 8.
    if (!(delegate &&
          delegate->mainMediatorInitializePatternPrintSettings(self, *c.patternPrintSettings))) {
        c.patternPrintSettings->loadFromPreferences();
    }
    // 9. the main image filter and the image root
    c.imageRoot->initializeAtStartup(ImageFilterFactory::create(*c.colorManagement, false, false),
                                     c.imageManager, c.layoutCategory.get());
    // 10. the start-up images
    const bool targetCurrentImage = c.otherSettingData->isTargetOfCurrentImage() &&
                                    (hostKindForStartup() == 2 || hostKindForStartup() == 4);
    // The second argument is true only if the setting asks for the current image and the host kind
    // is 2 or 4; with kind 5 it is false whatever the setting says. Step 26 uses the same value,
    // so images and slot sizes agree on the target.
    c.imageRoot->setupImages(launchKindForStartup() == 3, targetCurrentImage);
    // 11. to 16.
    c.layoutCategory->initializeAtStartup(*c.printer, mediator_);
    // Asks the image root about its images and the other settings about quality and margins, so it
    // cannot move ahead of the image set-up or step 7.
    c.printer->initializeAtStartup(
        c.imageRoot->hasLUMEQAvailableImage(), Environment::isArchitectureX64(),
        c.otherSettingData->useFinestQuality(), c.otherSettingData->currentMarginBorderlessLevel(),
        Environment::languageID(), c.imageRoot.get(), c.layout.get(), c.layoutCategory.get());
    c.printerMarks->initializeAtStartup();
    c.colorManagement->initializeAtStartup(c.imageRoot.get(), c.printer.get(), printAccessor);
    if (printSetting) {
        c.correctionSettings->initializeAtStartup(*c.colorManagement,
                                                  mediator_.correctionPrintSettingAccessor());
    }
    if (!(delegate && delegate->mainMediatorInitializeThumbnail(self, *c.thumbnail))) {
        c.thumbnail->initializeAtStartup(ImageRoot::getMaxCountPerImage());
    }
    // 17. the configuration's slot sizes; 18. the text settings
    const auto configuration = c.otherSettingData->getConfiguration();
    // Null without a configuration, and the layout then receives a null pointer. The context below
    // only borrows the object, so this local keeps it alive through the layout's initialisation.
    const auto slotSizeSettings = configuration ? configuration->getSlotSizeSettings() : nullptr;
    if (printSetting) {
        // Both readers are stored in the context instead of in locals, so they still exist after
        // run returns. The text setting manager is given them just below.
        c.printSettingInfoReader = std::make_shared<PrintSettingInfoReader>(
            *c.printer, *printSetting, *c.colorManagement, *c.correctionSettings);
        c.photoInfoReader = std::make_shared<ImageRootPhotoInfoReader>(*c.imageRoot);
        c.textSettingManager->initializeAtStartup(*c.printSettingInfoReader, *c.photoInfoReader,
                                                  TextMeasurementServices::fontGetter(),
                                                  TextMeasurementServices::textSizeGetter());
    }
    // 19. the layout
    LayoutContext layoutContext;
    // The image root fills two roles, reading and modifying, and so does the slot size setting
    // further down: changes made through one pointer are visible through the other.
    layoutContext.imageRoot = c.imageRoot.get();
    layoutContext.imageModifier = c.imageRoot.get();
    layoutContext.registeredPrinter = c.printer.get();
    layoutContext.printSetting = printAccessor;
    layoutContext.category = c.layoutCategory.get();
    layoutContext.printerMarks = c.printerMarks;
    layoutContext.slotSizeSettings = slotSizeSettings.get();
    layoutContext.lastSlotAccessor = c.slotSizeSetting.get();
    layoutContext.lastSlotModifier = c.slotSizeSetting.get();
    layoutContext.rotate90 = c.rotate90.get();
    // Host kind 5 gives mode 1 and any other kind mode 0. The same kind has its registration marks
    // switched off near the end of the sequence.
    layoutContext.initMode = hostKindForStartup() == 5 ? 1 : 0;
    // The layout's text settings, answered through the main model's manager.
    if (!c.layout->getTextSetting()) {
        // Made only when the layout has no text setting yet; otherwise the context's field keeps
        // its initial value.
        const auto texts = TextSetting::create();
        texts->initializeAtStartup(c.textSettingManager);
        layoutContext.textSetting = texts;
    }
    // Set before the layout is initialised, so the factory is already in place for any layout
    // information created during that call.
    c.layout->setLayoutInfoCreatorFactory(&defaultLayoutInfoCreatorFactory());
    c.layout->initializeAtStartup(layoutContext);
    // 20. The frame's sides are made by the gallery-wrap makers from here
    // on: blurred, mirrored, white or black instead of the plain image.
    GWEffectImageCreator::installSideImageMakers();
    if (printSetting) {
        // Follows the layout's initialisation because it takes the layout's setting as an
        // argument.
        c.galleryWrap->initializeAtStartup(*c.layoutCategory, *printSetting, c.printerMarks,
                                           c.layout->getSetting());
    }
    // 21., 22.
    applyFavoriteAtStartup();
    // Asked after the favourite, not before: the layout category is one of the models a favourite
    // is applied to, and the answer depends on the category that results.
    if (needInitializeStandardLayoutAtStartup()) {
        initializeStandardLayout();
    }
    // 23., 24.
    if (launchKindForStartup() != 3) {
        // Skipped for launch kind 3, the kind for which setupImages was given true. The slots are
        // fitted to their images before the last slot setting is refreshed from the layout.
        mediator_.relationUpdater().updateThumbnailOnModelRelation(false);
        c.layout->fitImageSlotToImageSizeAllPage();
        c.layout->updateLastSlotSettingIfNeeds();
    }
    mediator_.relationUpdater().updateOtherSettingOnModelRelation();
    // 25. the last slot size
    if (!c.delegateHandles(&IMainMediatorDelegate::mainMediatorInitializeLastSlotSizeSetting)) {
        // Comes after the layout's own update of the last slot setting, so the values read from
        // the file are not replaced by that step.
        SlotSizeSettingFileParser::read(UserDataPath::getLastSlotSizeSettingFilePath(),
                                        c.slotSizeSetting.get());
    }
    // 26. the launching host's slot sizes, the last slot size held meanwhile
    bool slotSizesApplied = false;
    if (useSlotSizeSettingsLaunchOtherApp()) {
        // Keeps the size just read from being overwritten while the slots are resized. The
        // prohibition has to be lifted again on every path, so it is released outside the service
        // check.
        c.slotSizeSetting->setProhibitUpdateSlotSizeSetting(true);
        unsigned int imageIndex = 0;
        // The index is asked for only when the current image is the target. A failed query resets
        // it to 0, so the first image is used whatever the call left behind.
        if (targetCurrentImage && !c.imageManager->getCurrentIndex(&imageIndex)) {
            imageIndex = 0;
        }
        // Without the service nothing is applied, slotSizesApplied stays false and the favourite
        // is not made custom at the end.
        if (const auto slots = c.container ? c.container->imageSlotUpdateService() : nullptr) {
            slotSizesApplied = slots->updateAllImageSlotWithSlotSizeSettingsAtStartup(
                targetCurrentImage, imageIndex);
        }
        c.slotSizeSetting->setProhibitUpdateSlotSizeSetting(false);
    }
    // 27.
    mediator_.relationUpdater().updateTextSettingManagerOnModelRelation();
    // 28. the gallery-wrap mode, or the nesting arrangement; 29.
    if (c.currentLayoutCategory() == kCategoryGalleryWrap) {
        unsigned int imageIndex = 0;
        // Only launch kind 2 starts on the image manager's current image; kinds 0, 1 or 3 start on
        // image 0.
        if (launchKindForStartup() == 2) {
            c.imageManager->getCurrentIndex(&imageIndex);
        }
        mediator_.startGalleryWrap(kCategoryGalleryWrap, static_cast<int>(imageIndex), false);
        c.galleryWrap->updateOnModelRelationAfterFavoriteChanged();
    } else if (c.currentLayoutCategory() == kCategoryNesting && c.container) {
        if (const auto slots = c.container->layoutSlotModifyService()) {
            slots->arrangeAllSlotsOnCurrentPage(true, true);
        }
    }
    // Placed after the gallery wrap start or the nesting arrangement, so the draw contents reflect
    // the final arrangement of slots.
    mediator_.relationUpdater().updatePreviewOnModelRelation();
    // 30. to 34.
    if (Environment::isArchitectureX64()) {
        createCrpMediator();
    }
    // Ends the life of the default printer data that applyFavoriteAtStartup handed to the printer.
    // It must stay behind the favourite and the steps that follow from it.
    c.printer->clearDefaultCurrentPrinterInfoData();
    if (!(delegate && delegate->mainMediatorInitializeFavoritePost(self, *c.favorite))) {
        c.favorite->postProcessingOfInitializeAtStartup();
    }
    // The printer marks are among the favourite's models, so this comes after the favourite has
    // been applied; set earlier, the value could be replaced by the favourite's own.
    if (hostKindForStartup() == 5) {
        c.printerMarks->setIsUsingRegistrationMarks(false);
    }
    // Evaluated once the printer, the marks and the slots have reached their start-up state, since
    // each of them may bear on whether printing is possible.
    mediator_.relationUpdater().updateCanPrint();
    // 35. the selection history; 36. slot sizes applied at launch make the
    // favourite custom; 37.
    if (c.container) {
        if (const auto history = c.container->selectHistoryService()) {
            history->xmlRead();
        }
    }
    if (slotSizesApplied) {
        c.favorite->changeCurrentToCustom(false);
    }
    // Cleared last, so code that reads the flag during the steps above still sees the start-up as
    // running.
    c.starting = false;
}

// Prepares the favourite service with its models, passes the default printer data on and then
// applies the favourite. It leaves early when the delegate has applied one itself or when no
// service is available, and in both cases the correction adapter is not created.
void MediatorStartup::applyFavoriteAtStartup() {
    if (context_.delegate &&
        context_.delegate->mainMediatorApplyFavoriteAtStartup(mediator_, *context_.layout)) {
        return;
    }
    auto& c = context_;
    const auto favorites = c.container ? c.container->favoriteInitializeService() : nullptr;
    if (!favorites) {
        return;
    }
    // The models a favourite is captured from and applied to, in this order.
    c.correctionFavorite = std::make_shared<CorrectionFavoriteSerializable>(*c.correctionSettings);
    // The vector holds raw pointers and owns nothing. The correction settings take part through an
    // adapter, which is stored in the context so that it outlives this method.
    const std::vector<IFavoriteDataSerializable*> models = {
        c.layoutCategory.get(), c.printer.get(), c.printerMarks.get(), c.colorManagement.get(),
        c.imageRoot.get(),      c.layout.get(),  c.galleryWrap.get(),  c.correctionFavorite.get()};
    favorites->initializeAtStartup(models);
    // Has to reach the printer before the favourite is applied, so that it is available during
    // that step. When there is none, the printer is left as it is.
    if (const auto printer = c.favorite->getDefaultCurrentPrinterInfoData()) {
        c.printer->setDefaultCurrentPrinterInfoData(*printer);
    }
    // A start handed over by the collaborating application is reported.
    const auto recorder =
        Favorite::isCollabCollaborationStartup() ? c.container->gaRecordService() : nullptr;
    // The recorder is null for an ordinary start. The local variable owns it until the call
    // returns, as only the raw pointer is passed.
    favorites->applyFavoriteAtStartup(
        recorder.get(), static_cast<std::uint32_t>(Environment::launchAppMajorVersion()),
        static_cast<std::uint32_t>(Environment::launchAppMinorVersion()), "Photoshop CC");
}

void MediatorStartup::initializeStandardLayout() {
    auto& c = context_;
    const auto render = c.container ? c.container->renderUpdateService() : nullptr;
    const auto galleryWrap = c.container ? c.container->galleryWrapStartStopService() : nullptr;
    const auto galleryWrapImages =
        c.container ? c.container->gwImageRootImageUpdateService() : nullptr;
    const auto categories = c.container ? c.container->layoutCategoryUpdateService() : nullptr;
    // The change call takes the three other services by dereference, so a single missing one is
    // enough to choose the fallback.
    if (render && galleryWrap && galleryWrapImages && categories) {
        categories->changeCurrentLayoutCategory(kCategoryStandard, *render, *galleryWrap,
                                                *galleryWrapImages);
    } else {
        // Without the services the category still becomes the standard one.
        c.layoutCategory->setCurrentLayoutCategory(kCategoryStandard);
    }
    // Runs after either branch, so the preset layout is built once the category is already the
    // standard one.
    c.layout->initializePresetLayout();
}

bool MediatorStartup::needInitializeStandardLayoutAtStartup() const {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorProhibitToChangeCurrentLayouCategory) ||
        !useSlotSizeSettingsLaunchOtherApp()) {
        return false;
    }
    const TypeID category = context_.currentLayoutCategory();
    // Arrange qualifies as well as standard, so a start in the arrange category ends up in the
    // standard one, while nesting keeps its category and its layout.
    return category == kCategoryStandard || category == kCategoryArrange;
}

// Run relies on this twice, first through needInitializeStandardLayoutAtStartup and again before
// resizing the slots. The category may have become standard in between, which still passes the
// category test.
bool MediatorStartup::useSlotSizeSettingsLaunchOtherApp() const {
    if (context_.delegateHandles(
            &IMainMediatorDelegate::mainMediatorProhibitToUseSlotSizeSettingsAtLaunch)) {
        return false;
    }
    // Launch kinds 0 to 2 go on to the next test; kind 3 and above stop here.
    if (launchKindForStartup() > 2 || context_.favorite->isCollabCollaborationStartup()) {
        return false;
    }
    const TypeID category = context_.currentLayoutCategory();
    // With nesting at 2, categories 0, 1 and 2 pass and the gallery wrap at 3 does not. The test
    // relies on the gallery wrap having the higher number.
    if (category > kCategoryNesting) {
        return false;
    }
    const auto settings = context_.otherSettingData->getOtherSettings();
    // Missing other settings count as the choice being off.
    return settings && settings->getUseSlotSizeSettingsLaunchOtherApp();
}

void MediatorStartup::createCrpMediator() {
    auto& c = context_;
    // The local pointer keeps the object alive until setCrpMediator has received it. The image
    // root is given only a raw pointer, so the observer must stay owned elsewhere for as long as
    // it is registered.
    auto crp = CRPMediator::create(c.imageCacheSystemId, c.thumbnail, c.printer->getPrintSetting(),
                                   c.imageRoot, c.favorite);
    mediator_.setCrpMediator(crp);
    c.imageRoot->setObserver(crp.get());
    // The first update follows the registration, so a change the image root reports during it can
    // reach the observer.
    crp->updateCRPDatas();
}

} // namespace qmk::model
