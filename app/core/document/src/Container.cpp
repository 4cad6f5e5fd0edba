/*
 * Builds the use-case services over the models of one main model. A getter checks the models its
 * service cannot do without, returns null if one is missing, and otherwise hands the caller a new
 * service working directly on those models. The models are borrowed, so neither the container nor
 * a service may be used after they are gone. Some getters call others, and then rely on the checks
 * made there instead of repeating them. The delegate is optional and supplies only the print and
 * validation delegates. The one model the container may make and keep itself is a fallback set of
 * slot sizes.
 */
#include "qmk/core/document/Container.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/document/IContainerDelegate.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PrintHistoryUpdateService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/serviceanalytics/GAPrintEventRecorderService.h"
#include "qmk/serviceanalytics/GAPrinterManagerSettingsSource.h"
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"

#include "qmk/common/Preferences.h"

#include "dp/print/PrinterManager.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/image/ThumbnailUpdateService.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintValidationUpdateService.h"
// the gallery-wrap, text slot and registration mark services
#include "qmk/color/ColorManagement.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/gallerywrap/GalleryWrapUpdateService.h"
#include "qmk/core/gallerywrap/TargetImageUpdateService.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/layout/DragOperationInfoUpdateService.h"
#include "qmk/core/layout/PagingService.h"
#include "qmk/core/layout/RegistrationMarksUpdateService.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"
#include "qmk/core/print/VuriraZovovLibService.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"
#include <stdexcept>
// ---- the preview's slot, layout, image and printable-check services
#include "qmk/core/gallerywrap/GWDrawContentsPrintableCheckService.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/ImageSlotUpdateService.h"
#include "qmk/core/layout/DefaultSlotSettingsModifyService.h"
#include "qmk/core/layout/DrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutPageUpdateService.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutTypeUpdateService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/userdata/Favorite.h"
// ---- end of the preview's services
// ---- the favourite and colour management services
#include "qmk/analytics/GARecordService.h"
#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/favorite/FavoriteInitializeService.h"
#include "qmk/core/favorite/FavoriteUpdateService.h"
// ---- end of the favourite and colour management services

namespace qmk::service {

// Takes down the pointers as they are at this moment and checks none of them, since each getter
// tests what it needs. A model put into the context later is not seen by this container, so it
// must be made after the models. Pointers taken with get() do not keep their models alive.
Container::Container(IContainerDelegate* delegate, const model::MediatorContext& models)
    : delegate_(delegate)
    , imageCacheSystemId_(models.imageCacheSystemId)
    , relationManager_(models.relationManager)
    , imageManager_(models.imageManager.get())
    , favorite_(models.favorite.get())
    , printHistory_(models.printHistory.get())
    , printer_(models.printer.get())
    , layoutCategory_(models.layoutCategory.get())
    , printerMarks_(models.printerMarks.get())
    , layout_(models.layout.get())
    , dragOperationInfo_(models.dragOperationInfo.get())
    , colorManagement_(models.colorManagement.get())
    , correctionSettings_(models.correctionSettings.get())
    , patternPrintSettings_(models.patternPrintSettings.get())
    , imageRoot_(models.imageRoot.get())
    , thumbnail_(models.thumbnail.get())
    , render_(models.render.get())
    , otherSettingData_(models.otherSettingData.get())
    , environment_(models.environment.get())
    , imageDataCreator_(models.imageDataCreator)
    , textSettingManager_(models.textSettingManager.get())
    , lastSlotSizeSetting_(models.slotSizeSetting.get())
    , galleryWrap_(models.galleryWrap.get())
    , rotate90_(models.rotate90.get())
    , operationHistory_(models.operationHistory.get()) {}

// Defined in this file, where SlotSizeSettings is a complete type, as deleting the fallback slot
// sizes requires.
Container::~Container() = default;

// Picks the object to validate by category: the layout for categories up to kCategoryNesting, the
// gallery wrap for its own category. Other categories, or a missing model, give null.
std::unique_ptr<PrintValidationUpdateService>
Container::printValidationUpdateService(model::TypeID category) const {
    // The comparison relies on the order of the category numbers: every layout-based category must
    // stay at or below kCategoryNesting, and gallery wrap above it. A new category numbered past
    // nesting falls through to the null at the end unless it gets a branch.
    if (category <= model::kCategoryNesting) {
        if (layout_ == nullptr) {
            return nullptr;
        }
        // Without a container delegate the service is still made, with a null validator delegate.
        const model::IPrintValidatorDelegate* validatorDelegate =
            delegate_ ? delegate_->containerGetPrintValidatorDelegate(*this) : nullptr;
        // One object fills two constructor parameters. The same happens wherever a model is named
        // twice in a call below, so both parameters always see the same state.
        return std::make_unique<PrintValidationUpdateService>(*layout_, *layout_,
                                                              validatorDelegate);
    }
    // The container delegate is not asked in this branch, so gallery wrap validation runs with a
    // null validator delegate even when the layout categories have one.
    if (category == model::kCategoryGalleryWrap && galleryWrap_ != nullptr) {
        return std::make_unique<PrintValidationUpdateService>(*galleryWrap_, *galleryWrap_,
                                                              nullptr);
    }
    return nullptr;
}

std::unique_ptr<OperationHistoryService> Container::operationHistoryService() const {
    // Only the history and the relation manager are compulsory. The favourite, the layout category
    // and the print setting go in as pointers that may be null.
    if (operationHistory_ == nullptr || relationManager_ == nullptr) {
        return nullptr;
    }
    // The print setting is the current printer's at the time of the call.
    const model::IPrintSettingAccessor* printSetting =
        printer_ != nullptr ? printer_->getPrintSetting().get() : nullptr;
    // The print setting is a bare pointer that stays valid because the printer keeps the setting;
    // the service must not outlive the printer.
    return std::make_unique<OperationHistoryService>(*relationManager_, *operationHistory_,
                                                     favorite_, layoutCategory_, printSetting);
}

std::unique_ptr<RenderUpdateService> Container::renderUpdateService() const {
    // The image data creator is not part of the check and is handed on as it is.
    if (!relationManager_ || !layout_ || !layoutCategory_ || !imageRoot_ || !render_ ||
        !galleryWrap_ || !printer_ || !rotate90_) {
        return nullptr;
    }
    // Not tested, unlike in the print getters below: the setting goes in as a pointer, so a
    // printer without one still yields a render service.
    const auto printSetting = printer_->getPrintSetting();
    return std::make_unique<RenderUpdateService>(
        *relationManager_, *layout_, *layoutCategory_, imageDataCreator_, *imageRoot_, *render_,
        *galleryWrap_, *galleryWrap_, printSetting.get(), *rotate90_);
}

std::unique_ptr<ThumbnailUpdateService> Container::thumbnailUpdateService() const {
    if (!relationManager_ || !thumbnail_ || !galleryWrap_) {
        return nullptr;
    }
    return std::make_unique<ThumbnailUpdateService>(*relationManager_, imageCacheSystemId_,
                                                    *thumbnail_, *galleryWrap_);
}

// ---- the print settings area's services

std::unique_ptr<PrintSettingUpdateService> Container::printSettingUpdateService() const {
    // With no printer the result is a null setting, so testing the setting also covers the
    // printer, and dereferencing the printer further down needs no check of its own. The getters
    // below that start with this line depend on the same reasoning; keep the setting's test if you
    // change one of them.
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !correctionSettings_) {
        return nullptr;
    }
    return std::make_unique<PrintSettingUpdateService>(*relationManager_, *printer_,
                                                       *correctionSettings_, *printSetting);
}

std::unique_ptr<PrinterUpdateService> Container::printerUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !favorite_ || !layoutCategory_ ||
        !correctionSettings_) {
        return nullptr;
    }
    // The service gets plain references, and the local handle to the print setting ends with this
    // call. It is the printer that keeps the setting alive while the service works.
    return std::make_unique<PrinterUpdateService>(*relationManager_, *favorite_, *printer_,
                                                  *printSetting, *printSetting, *layoutCategory_,
                                                  *correctionSettings_);
}

std::unique_ptr<RollPaperUpdateService> Container::rollPaperUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // The layout category and the layout are compulsory because a change of roll paper is handled
    // together with the page layout; the service gets both.
    if (!relationManager_ || !printSetting || !layoutCategory_ || !layout_) {
        return nullptr;
    }
    return std::make_unique<RollPaperUpdateService>(*relationManager_, *printer_, *printSetting,
                                                    *printSetting, *layoutCategory_, *layout_,
                                                    *layout_);
}

std::unique_ptr<BorderlessPrintSettingUpdateService>
Container::borderlessPrintSettingUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !layout_ || !layoutCategory_) {
        return nullptr;
    }
    return std::make_unique<BorderlessPrintSettingUpdateService>(
        *relationManager_, *printSetting, *printer_, *layout_, *layoutCategory_);
}

std::unique_ptr<SelectHistoryService> Container::selectHistoryService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // The print setting is all this service works on. No relation manager is asked for, so it is
    // available even where the other print services are null.
    if (!printSetting) {
        return nullptr;
    }
    return std::make_unique<SelectHistoryService>(*printSetting, *printSetting);
}

std::unique_ptr<PrintHistoryUpdateService> Container::printHistoryUpdateService() const {
    if (!printHistory_) {
        return nullptr;
    }
    return std::make_unique<PrintHistoryUpdateService>(*printHistory_);
}

namespace {

// The printer library's settings the recorders read, for the whole process.
const GAPrinterManagerSettingsSource& printEventPrinterSettings() {
    // Made on the first call and kept until the process ends, so recorders can be given a
    // reference to it however long they live. The printer manager is not touched until a recorder
    // is first built.
    static const GAPrinterManagerSettingsSource source(dp::print::PrinterManager::instance());
    return source;
}

// Gives the standard preferences, or null when there are none yet; the recorders are made either
// way.
const common::Preferences* printEventPreferences() {
    // Asked first, so that getStandard is not called before the preferences are set up.
    if (!common::Preferences::isInitialized()) {
        return nullptr;
    }
    try {
        return common::Preferences::getStandard();
    } catch (const std::out_of_range&) {
        // An out_of_range is treated as having no preferences, so that event recording cannot stop
        // a print service from being made. Other exceptions pass through to the caller.
        return nullptr;
    }
}

} // namespace

// Chooses between two recorders that take nearly the same arguments. The fifth is the gallery wrap
// in one and the layout in the other, so the content recorded follows the category.
std::unique_ptr<GAPrintEventRecorderServiceBase>
Container::gaPrintEventRecorderService(model::TypeID category) const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // Only numbers above gallery wrap are refused. Any other number that is not gallery wrap
    // itself gets the layout recorder, with no comparison against kCategoryNesting as in
    // printValidationUpdateService. The gallery wrap model is compulsory for layout categories
    // too, because both recorders receive it.
    if (category > model::kCategoryGalleryWrap || !printSetting || !layoutCategory_ || !layout_ ||
        !galleryWrap_) {
        return nullptr;
    }
    model::IPrintDelegate* printDelegate =
        delegate_ ? delegate_->containerGetPrintDelegate(*this) : nullptr;
    // Fetched before the category is looked at, so here the gallery wrap recorder gets the
    // validator delegate as well.
    const model::IPrintValidatorDelegate* validatorDelegate =
        delegate_ ? delegate_->containerGetPrintValidatorDelegate(*this) : nullptr;
    if (category == model::kCategoryGalleryWrap) {
        return std::make_unique<GWGAPrintEventRecorderService>(
            *printSetting, *layoutCategory_, *layout_, *galleryWrap_, *galleryWrap_, printDelegate,
            validatorDelegate, printEventPrinterSettings(), printEventPreferences());
    }
    return std::make_unique<GAPrintEventRecorderService>(
        *printSetting, *layoutCategory_, *layout_, *galleryWrap_, *layout_, printDelegate,
        validatorDelegate, printEventPrinterSettings(), printEventPreferences());
}

// ---- the preview's slot, layout, image and printable-check services

model::SlotSizeSettings* Container::slotSizeSettings() const {
    // The configuration's, once its start-up made them.
    if (otherSettingData_ != nullptr) {
        // The cast is needed because the configuration hands out its slot sizes under another
        // type. No configuration, no slot sizes in it or an object of a different class all lead
        // to the fallback below.
        if (const auto configuration = otherSettingData_->getConfiguration()) {
            if (auto* settings = dynamic_cast<model::SlotSizeSettings*>(
                    configuration->getSlotSizeSettings().get())) {
                // Borrowed from the configuration and asked for again on every call, so the
                // configuration's sizes take over from the fallback as soon as they exist.
                return settings;
            }
        }
    }
    // The fallback is made at most once and then reused, so that changes one service makes to the
    // sizes are seen by the next. It is not dropped when the configuration's sizes turn up later,
    // as services made earlier may still refer to it.
    if (!slotSizeSettings_ && printer_ != nullptr) {
        // The print setting is made once with the printer and lives as long.
        if (const auto printSetting = printer_->getPrintSetting()) {
            slotSizeSettings_ = std::make_unique<model::SlotSizeSettings>(*printSetting);
        }
    }
    // Null when there are neither sizes in the configuration nor a print setting to make them
    // from. The callers treat that as a missing model.
    return slotSizeSettings_.get();
}

std::unique_ptr<ImageSlotAddService> Container::imageSlotAddService() const {
    // May create the fallback sizes as a side effect, even if the check below then fails on
    // another model.
    auto* slotSizes = slotSizeSettings();
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !layoutCategory_ || !layout_ || !imageRoot_ ||
        !lastSlotSizeSetting_ || !slotSizes || !rotate90_) {
        return nullptr;
    }
    // The layout's calculator is read now and passed as a bare pointer, possibly null. A service
    // kept while the layout switches to another calculator would go on with the earlier one, so
    // get a new service for each operation.
    return std::make_unique<ImageSlotAddService>(
        *relationManager_, *printSetting, *layoutCategory_, *layout_, *layout_,
        layout_->getCurrentLayoutPhotoInfoCalc().get(), *imageRoot_, *imageRoot_, *printer_,
        *lastSlotSizeSetting_, *slotSizes, *rotate90_);
}

std::unique_ptr<ImageSlotMoveService> Container::imageSlotMoveService() const {
    if (!relationManager_ || !layout_) {
        return nullptr;
    }
    return std::make_unique<ImageSlotMoveService>(*relationManager_, *layout_);
}

std::unique_ptr<ImageSlotResizeService> Container::imageSlotResizeService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // The image root is compulsory for resizing but not for moving, so without it slots can still
    // be moved.
    if (!relationManager_ || !layout_ || !printSetting || !imageRoot_) {
        return nullptr;
    }
    return std::make_unique<ImageSlotResizeService>(*relationManager_, *layout_, *layout_,
                                                    *printSetting, *imageRoot_);
}

std::unique_ptr<ImageSlotUpdateService> Container::imageSlotUpdateService() const {
    if (!relationManager_ || !layout_ || !layoutCategory_) {
        return nullptr;
    }
    // The slot-add service is not tested and may be null. If only the rotation model is missing,
    // for example, imageSlotAddService returns null while this getter still returns an update
    // service.
    return std::make_unique<ImageSlotUpdateService>(*relationManager_, *layout_, *layout_,
                                                    *layoutCategory_, imageSlotAddService());
}

std::unique_ptr<LayoutSlotCopyService> Container::layoutSlotCopyService() const {
    auto* slotSizes = slotSizeSettings();
    if (!relationManager_ || !layout_ || !imageRoot_ || !slotSizes) {
        return nullptr;
    }
    // The rotation model goes in as a pointer and is not part of the check, whereas adding slots
    // requires it. The calculator is fixed at this moment, as it is for adding.
    return std::make_unique<LayoutSlotCopyService>(*relationManager_, *layout_, *layout_,
                                                   layout_->getCurrentLayoutPhotoInfoCalc().get(),
                                                   *imageRoot_, *slotSizes, rotate90_);
}

std::unique_ptr<LayoutSlotModifyService> Container::layoutSlotModifyService() const {
    auto* slotSizes = slotSizeSettings();
    if (!relationManager_ || !layout_ || !slotSizes) {
        return nullptr;
    }
    // Works without the image root, which copying needs, since it is not given one.
    return std::make_unique<LayoutSlotModifyService>(*relationManager_, *layout_,
                                                     layout_->getCurrentLayoutPhotoInfoCalc().get(),
                                                     *slotSizes, rotate90_);
}

std::unique_ptr<DefaultSlotSettingsModifyService>
Container::defaultSlotSettingsModifyService() const {
    auto* slotSizes = slotSizeSettings();
    // Works on the slot sizes alone and needs no layout, so the defaults can be changed before
    // there is one. The sizes may be the container's own fallback.
    if (!relationManager_ || !slotSizes || !lastSlotSizeSetting_) {
        return nullptr;
    }
    return std::make_unique<DefaultSlotSettingsModifyService>(*relationManager_, *slotSizes,
                                                              *lastSlotSizeSetting_, *slotSizes);
}

std::unique_ptr<LayoutUpdateService> Container::layoutUpdateService() const {
    if (!relationManager_ || !layout_) {
        return nullptr;
    }
    // The favourite is passed twice and may be null; layout updates do not depend on it being
    // there.
    return std::make_unique<LayoutUpdateService>(*relationManager_, *layout_, favorite_, favorite_);
}

std::unique_ptr<LayoutCategoryUpdateService> Container::layoutCategoryUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // Changing the category also involves the images and the colour management, which is why both
    // are compulsory here.
    if (!relationManager_ || !printSetting || !layoutCategory_ || !imageRoot_ ||
        !colorManagement_) {
        return nullptr;
    }
    return std::make_unique<LayoutCategoryUpdateService>(
        *relationManager_, *printSetting, *printSetting, *layoutCategory_, *layoutCategory_,
        *imageRoot_, *colorManagement_);
}

std::unique_ptr<LayoutTypeUpdateService> Container::layoutTypeUpdateService() const {
    // Tests the printer itself because only the printer is passed on; a printer with no print
    // setting is enough.
    if (!relationManager_ || !layout_ || !printer_) {
        return nullptr;
    }
    return std::make_unique<LayoutTypeUpdateService>(*relationManager_, *layout_, *printer_);
}

std::unique_ptr<LayoutPageUpdateService> Container::layoutPageUpdateService() const {
    if (!relationManager_ || !layout_ || !printer_ || !favorite_) {
        return nullptr;
    }
    return std::make_unique<LayoutPageUpdateService>(*relationManager_, *layout_, *layout_,
                                                     *printer_, *favorite_);
}

std::unique_ptr<LayoutSettingUpdateService> Container::layoutSettingUpdateService() const {
    // Unlike in layoutUpdateService, the favourite is dereferenced here and must exist.
    if (!relationManager_ || !layout_ || !favorite_) {
        return nullptr;
    }
    return std::make_unique<LayoutSettingUpdateService>(*relationManager_, *layout_, *favorite_);
}

std::unique_ptr<ImageRootImageUpdateService> Container::imageRootImageUpdateService() const {
    if (!relationManager_ || !imageRoot_ || !layout_) {
        return nullptr;
    }
    // The render service is built on the spot and not tested: it is null when, say, the gallery
    // wrap or the rotation model is missing, and the image service is made all the same. The
    // favourite may be null too.
    return std::make_unique<ImageRootImageUpdateService>(
        *relationManager_, imageCacheSystemId_, *imageRoot_, *imageRoot_, *layout_,
        renderUpdateService(), imageDataCreator_, favorite_);
}

// Returns one of two checkers behind a common interface, chosen by category in the same way as in
// printValidationUpdateService. The first check holds what both need; each branch then tests its
// own models.
std::unique_ptr<IDrawContentsPrintableCheckService>
Container::drawContentsPrintableCheckService(model::TypeID category) const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!printSetting || !layoutCategory_ || !imageRoot_) {
        return nullptr;
    }
    if (category <= model::kCategoryNesting) {
        // A missing layout gives a null text setting, so the one test below covers both and allows
        // the layout to be dereferenced afterwards.
        const model::ITextSettingAccessor* textSetting =
            layout_ ? layout_->getTextSettingAccessor() : nullptr;
        if (!textSetting) {
            return nullptr;
        }
        return std::make_unique<DrawContentsPrintableCheckService>(
            *printSetting, *layoutCategory_, *layout_, *layout_, *imageRoot_, imageDataCreator_,
            *textSetting, false, true);
    }
    // The layout is needed here as well as the gallery wrap. If one of the three models is
    // missing, control reaches the same null as for an unknown category.
    if (category == model::kCategoryGalleryWrap && galleryWrap_ && layout_ && rotate90_) {
        return std::make_unique<GWDrawContentsPrintableCheckService>(
            *printSetting, *layout_, *layoutCategory_, *galleryWrap_, *galleryWrap_, *galleryWrap_,
            *imageRoot_, imageDataCreator_, *rotate90_, true);
    }
    return nullptr;
}

// ---- end of the preview's services

// ---- the gallery-wrap, text slot and registration mark services

std::unique_ptr<GWImageRootImageUpdateService> Container::gwImageRootImageUpdateService() const {
    // A thumbnail service exists only if the relation manager, the thumbnail and the gallery wrap
    // do. That is why the first and the last are dereferenced below without a test; if
    // thumbnailUpdateService stops checking one of them, the check has to be added here.
    auto thumbnails = thumbnailUpdateService();
    if (!thumbnails || !imageRoot_ || !layoutCategory_ || !favorite_) {
        return nullptr;
    }
    return std::make_unique<GWImageRootImageUpdateService>(
        *relationManager_, imageCacheSystemId_, *imageRoot_, *imageRoot_, *galleryWrap_,
        *galleryWrap_, std::move(thumbnails), imageDataCreator_, *layoutCategory_, *favorite_);
}

std::unique_ptr<GalleryWrapStartStopService> Container::galleryWrapStartStopService() const {
    // Stands in for tests of the relation manager and the layout, both dereferenced below, because
    // textSlotLayoutUpdateService returns null without them.
    auto textSlots = textSlotLayoutUpdateService();
    if (!textSlots || !galleryWrap_ || !colorManagement_ || !imageRoot_) {
        return nullptr;
    }
    const auto frameSetting = galleryWrap_->getFrameSetting();
    // The gallery wrap can exist without a frame setting, and the service takes a reference to it,
    // so this needs a test of its own.
    if (!frameSetting) {
        return nullptr;
    }
    // The container holds the models without owning them; so does the
    // service, for the one operation it lives.
    std::shared_ptr<const model::IColorManagementCorrectionAccessor> colorCorrection(
        std::shared_ptr<void>(), colorManagement_);
    // colorCorrection shares ownership with an empty pointer: it points at the model, has a use
    // count of 0 and deletes nothing when its last copy goes. Building it from the plain pointer
    // alone would make it delete a model that others own.
    return std::make_unique<GalleryWrapStartStopService>(
        *relationManager_, *galleryWrap_, std::move(colorCorrection), *imageRoot_, *imageRoot_,
        *layout_, *frameSetting, std::move(textSlots));
}

std::unique_ptr<GalleryWrapUpdateService> Container::galleryWrapUpdateService() const {
    if (!relationManager_ || !galleryWrap_) {
        return nullptr;
    }
    return std::make_unique<GalleryWrapUpdateService>(*relationManager_, *galleryWrap_);
}

std::unique_ptr<GWPreviewTypeUpdateService> Container::gwPreviewTypeUpdateService() const {
    // The favourite is compulsory here, while galleryWrapUpdateService does without it.
    if (!relationManager_ || !galleryWrap_ || !favorite_) {
        return nullptr;
    }
    return std::make_unique<GWPreviewTypeUpdateService>(*relationManager_, *galleryWrap_,
                                                        *favorite_, *favorite_);
}

std::unique_ptr<GWFrameSettingUpdateService> Container::gwFrameSettingUpdateService() const {
    if (!relationManager_ || !galleryWrap_ || !layoutCategory_) {
        return nullptr;
    }
    return std::make_unique<GWFrameSettingUpdateService>(*relationManager_, *galleryWrap_,
                                                         *layoutCategory_);
}

std::unique_ptr<TargetImageUpdateService> Container::targetImageUpdateService() const {
    // Non-null images prove that the layout category and the gallery wrap exist: the first is
    // tested in gwImageRootImageUpdateService, the second in thumbnailUpdateService, which that
    // getter calls. Both are dereferenced below on that ground.
    auto images = gwImageRootImageUpdateService();
    if (!images) {
        return nullptr;
    }
    return std::make_unique<TargetImageUpdateService>(std::move(images), *layoutCategory_,
                                                      *galleryWrap_);
}

std::unique_ptr<TextSlotLayoutUpdateService> Container::textSlotLayoutUpdateService() const {
    if (!relationManager_ || !layout_) {
        return nullptr;
    }
    return std::make_unique<TextSlotLayoutUpdateService>(*relationManager_, *layout_);
}

std::unique_ptr<RegistrationMarksUpdateService> Container::registrationMarksUpdateService() const {
    // The relation manager is the only thing passed in, so this service is available even with no
    // layout.
    if (!relationManager_) {
        return nullptr;
    }
    return std::make_unique<RegistrationMarksUpdateService>(*relationManager_);
}

std::unique_ptr<DragOperationInfoUpdateService> Container::dragOperationInfoUpdateService() const {
    // The drag state is a model of its own, so no layout is needed to update it.
    if (!relationManager_ || !dragOperationInfo_) {
        return nullptr;
    }
    return std::make_unique<DragOperationInfoUpdateService>(*relationManager_, *dragOperationInfo_);
}

std::unique_ptr<PagingService> Container::pagingService() const {
    if (!layoutCategory_ || !galleryWrap_) {
        return nullptr;
    }
    // The category is read once, here, so a paging service made before a change of category keeps
    // the old one. The two page services are passed on untested: with no favourite both are null,
    // yet a paging service is still returned.
    return std::make_unique<PagingService>(
        layoutCategory_->getCurrentLayoutCategoryTypeID(), galleryWrap_->getFrameSetAccessor(),
        layoutPageUpdateService(), gwImageRootImageUpdateService());
}

// ---- the printer library sync, the pattern print and the corrections

std::unique_ptr<VuriraZovovLibService> Container::vuriraZovovLibService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!printSetting || !otherSettingData_) {
        return nullptr;
    }
    // The relation manager is passed as it is and may be null, in contrast to the getters that
    // dereference it.
    return std::make_unique<VuriraZovovLibService>(relationManager_, *printSetting,
                                                   *otherSettingData_);
}

std::unique_ptr<PatternPrintService> Container::patternPrintService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // The print setting and the colour management are compulsory, not only the pattern's own
    // settings, because the service is given all three.
    if (!relationManager_ || !patternPrintSettings_ || !printSetting || !colorManagement_) {
        return nullptr;
    }
    return std::make_unique<PatternPrintService>(*relationManager_, *patternPrintSettings_,
                                                 *printSetting, *colorManagement_);
}

std::unique_ptr<CorrectionSetingsUpdateService> Container::correctionSetingsUpdateService() const {
    if (!relationManager_ || !correctionSettings_) {
        return nullptr;
    }
    return std::make_unique<CorrectionSetingsUpdateService>(*relationManager_,
                                                            *correctionSettings_);
}

// ---- the tool bar's models

model::IColorManagementModifier* Container::colorManagementModifier() const {
    return colorManagement_;
}

// ---- end of the tool bar's models
// ---- the favourite and colour management services

std::unique_ptr<FavoriteInitializeService> Container::favoriteInitializeService() const {
    // Only the printer is tested, not its print setting, so the favourites can be initialised
    // while the setting is still missing. No relation manager is involved.
    if (!favorite_ || !printer_) {
        return nullptr;
    }
    return std::make_unique<FavoriteInitializeService>(*favorite_, *printer_);
}

std::unique_ptr<FavoriteUpdateService> Container::favoriteUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // Needs the gallery wrap and the layout category besides the print setting, whatever the
    // current category is. It takes no relation manager either.
    if (!favorite_ || !printSetting || !galleryWrap_ || !layoutCategory_) {
        return nullptr;
    }
    return std::make_unique<FavoriteUpdateService>(*favorite_, *favorite_, *printSetting,
                                                   *galleryWrap_, *layoutCategory_);
}

// Depends on no model, so unlike the other service getters it has no null result.
std::unique_ptr<GARecordService> Container::gaRecordService() const {
    return std::make_unique<GARecordService>();
}

std::unique_ptr<ColorManagementUpdateService> Container::colorManagementUpdateService() const {
    if (!relationManager_ || !imageRoot_ || !colorManagement_ || !layoutCategory_) {
        return nullptr;
    }
    // The image root fills two parameters and the colour management three, so what the service
    // changes through one of them is visible at once through the others.
    return std::make_unique<ColorManagementUpdateService>(
        *relationManager_, *imageRoot_, *imageRoot_, *colorManagement_, *colorManagement_,
        *colorManagement_, *layoutCategory_);
}

// ---- end of the favourite and colour management services

} // namespace qmk::service
