/*
 * Makes the services that act on the document's models, from pointers copied once out of the
 * mediator context. A factory method checks the models it is about to dereference and answers null
 * when one is missing, so callers must test the result; otherwise the caller owns a new service
 * that was handed those models. Services are not kept for reuse, and those that need the print
 * setting are built with the one the printer has at the time of the call. The pointers taken with
 * get() keep no model alive, so the models have to outlast their use here.
 */
#include "qmk/service/Container.h"

#include "qmk/color/CorrectionSettings.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/MediatorContext.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/service/BorderlessPrintSettingUpdateService.h"
#include "qmk/service/IContainerDelegate.h"
#include "qmk/service/PrintHistoryUpdateService.h"
#include "qmk/service/PrintSettingUpdateService.h"
#include "qmk/service/PrinterUpdateService.h"
#include "qmk/service/RollPaperUpdateService.h"
#include "qmk/service/SelectHistoryService.h"
#include "qmk/serviceanalytics/GAPrintEventRecorderService.h"
#include "qmk/serviceanalytics/GAPrinterManagerSettingsSource.h"
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"

#include "qmk/common/Preferences.h"

#include "dp/print/PrinterManager.h"

#include "qmk/service/OperationHistoryService.h"
#include "qmk/service/PrintValidationUpdateService.h"
#include "qmk/service/RenderUpdateService.h"
#include "qmk/service/ThumbnailUpdateService.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"
#include <stdexcept>

namespace qmk::service {

// Models may be missing: get() on an empty pointer gives null, and the factory methods test for it
// later. The pointers are fixed here, so a model replaced in the context afterwards is not seen.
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

// The category decides which model is validated: up to nesting it is the layout, for the gallery
// wrap it is the wrap, and beyond that there is no service. The chosen model fills two parameters.
// Only the layout's service gets the delegate's validator.
std::unique_ptr<PrintValidationUpdateService>
Container::printValidationUpdateService(model::TypeID category) const {
    if (category <= model::kCategoryNesting) {
        if (layout_ == nullptr) {
            return nullptr;
        }
        const model::IPrintValidatorDelegate* validatorDelegate =
            delegate_ ? delegate_->containerGetPrintValidatorDelegate(*this) : nullptr;
        return std::make_unique<PrintValidationUpdateService>(*layout_, *layout_,
                                                              validatorDelegate);
    }
    if (category == model::kCategoryGalleryWrap && galleryWrap_ != nullptr) {
        return std::make_unique<PrintValidationUpdateService>(*galleryWrap_, *galleryWrap_,
                                                              nullptr);
    }
    return nullptr;
}

std::unique_ptr<OperationHistoryService> Container::operationHistoryService() const {
    // Only these two are dereferenced, so only their absence prevents the service; a missing
    // favourite or printer does not.
    if (operationHistory_ == nullptr || relationManager_ == nullptr) {
        return nullptr;
    }
    // The print setting is the current printer's at the time of the call.
    const model::IPrintSettingAccessor* printSetting =
        printer_ != nullptr ? printer_->getPrintSetting().get() : nullptr;
    return std::make_unique<OperationHistoryService>(*relationManager_, *operationHistory_,
                                                     favorite_, layoutCategory_, printSetting);
}

std::unique_ptr<RenderUpdateService> Container::renderUpdateService() const {
    // Lists the models dereferenced below. The image data creator and the print setting are passed
    // on unchecked, so a printer without a setting still gets a service, built with a null one.
    if (!relationManager_ || !layout_ || !layoutCategory_ || !imageRoot_ || !render_ ||
        !galleryWrap_ || !printer_ || !rotate90_) {
        return nullptr;
    }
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
    // A missing printer gives a null setting, so the one test of the setting below also covers the
    // printer, which is dereferenced without a test of its own. The same holds for the factories
    // that follow.
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !correctionSettings_) {
        return nullptr;
    }
    return std::make_unique<PrintSettingUpdateService>(*relationManager_, *printer_,
                                                       *correctionSettings_, *printSetting);
}

std::unique_ptr<PrinterUpdateService> Container::printerUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // The favourite is required here because it is passed by reference, while the history service
    // takes it as a pointer that may be null.
    if (!relationManager_ || !printSetting || !favorite_ || !layoutCategory_ ||
        !correctionSettings_) {
        return nullptr;
    }
    return std::make_unique<PrinterUpdateService>(*relationManager_, *favorite_, *printer_,
                                                  *printSetting, *printSetting, *layoutCategory_,
                                                  *correctionSettings_);
}

std::unique_ptr<RollPaperUpdateService> Container::rollPaperUpdateService() const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    if (!relationManager_ || !printSetting || !layoutCategory_ || !layout_) {
        return nullptr;
    }
    // The print setting and the layout each fill two neighbouring parameters, so the repeated
    // arguments are intended and must stay in step.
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
    // This service works on the setting alone, so it is available even without a relation manager.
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
    // Built on the first call, so the printer manager is not asked before a recorder is needed.
    // The language runs this initialisation once even when threads meet here, and the reference
    // stays valid until the program ends.
    static const GAPrinterManagerSettingsSource source(dp::print::PrinterManager::instance());
    return source;
}

// Null both when the preferences are not set up and when the lookup throws out_of_range; other
// exceptions pass through. Missing preferences therefore do not stop a recorder from being made.
const common::Preferences* printEventPreferences() {
    if (!common::Preferences::isInitialized()) {
        return nullptr;
    }
    try {
        return common::Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

std::unique_ptr<GAPrintEventRecorderServiceBase>
Container::gaPrintEventRecorderService(model::TypeID category) const {
    const auto printSetting = printer_ ? printer_->getPrintSetting() : nullptr;
    // Both the layout and the wrap are required whatever the category, because each recorder below
    // takes references to both.
    if (category > model::kCategoryGalleryWrap || !printSetting || !layoutCategory_ || !layout_ ||
        !galleryWrap_) {
        return nullptr;
    }
    // Asked only after the checks, so the delegate is not called when no recorder will result.
    // Without a delegate both answers are null and the recorder is still made.
    model::IPrintDelegate* printDelegate =
        delegate_ ? delegate_->containerGetPrintDelegate(*this) : nullptr;
    const model::IPrintValidatorDelegate* validatorDelegate =
        delegate_ ? delegate_->containerGetPrintValidatorDelegate(*this) : nullptr;
    // Besides the class, the branches differ in the fifth argument: the wrap takes the place of
    // the layout there. Unlike the validation service, the wrap's recorder also gets the
    // validator.
    if (category == model::kCategoryGalleryWrap) {
        return std::make_unique<GWGAPrintEventRecorderService>(
            *printSetting, *layoutCategory_, *layout_, *galleryWrap_, *galleryWrap_, printDelegate,
            validatorDelegate, printEventPrinterSettings(), printEventPreferences());
    }
    return std::make_unique<GAPrintEventRecorderService>(
        *printSetting, *layoutCategory_, *layout_, *galleryWrap_, *layout_, printDelegate,
        validatorDelegate, printEventPrinterSettings(), printEventPreferences());
}

} // namespace qmk::service
