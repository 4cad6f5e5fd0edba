/*
 * Runs a print job through an asynchronous print operation and answers that operation's callbacks.
 * startPrint() writes the job's settings to the printer and starts the operation, which calls back
 * for the start of the job and of its pages, for bands, for page ends and for the result.
 * callbackStartPrint() makes the transform the pages share, callbackStartPagePrint() builds
 * pageContent_ with it, and the band callback renders that content. Gallery wrap jobs keep some
 * image data from page to page, while other layouts release it at each page's end.
 */
#include "qmk/printjob/Print.h"

#include "dp/Result.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/print/PrintOperationParams.h"
#include "dp/print/PrinterManager.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/MarginDouble.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/Size.h"
#include "qmk/common/SizeDouble.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/printjob/PrintAffineTransformFactory.h"
#include "qmk/printjob/PrintPageContent.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printjob/PrinterManagerJobPrinter.h"
#include "qmk/printsettings/DpPrintSettingPrintColorModeIntent.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintOperationAsync.h"

#include <utility>

namespace qmk::model {

// Fixes the list of pages and their count when the object is made. Without a printable the list is
// empty and the total is 0. A null printer or an empty factory is replaced by the PrinterManager
// wrapper or PrintOperationAsync.
std::shared_ptr<Print>
Print::create(ImageCacheSystemID cacheSystem, std::shared_ptr<IPrintable> printable,
              std::shared_ptr<ImageDataCreator> imageDataCreator,
              std::shared_ptr<IImageRootAccessor> imageRoot,
              std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
              std::shared_ptr<IImageRootModifier> imageRootModifier, TypeID layoutCategory,
              std::shared_ptr<IPrintSettingAccessor> printSettings,
              std::shared_ptr<IDrawContentsCreator> drawContentsCreator,
              IPrintDelegate* printDelegate, std::shared_ptr<IPrintEventRecorder> eventRecorder,
              std::shared_ptr<IPrintJobPrinter> printer, OperationFactory makeOperation) {
    const IPrintValidatorDelegate* validatorDelegate =
        printDelegate ? printDelegate->printGetPrintValidatorDelegate() : nullptr;
    bool onlyCurrent = false;
    std::vector<uint32_t> pages;
    if (printable) {
        // The validator works on the printable itself, so it has to be finished before the pointer
        // is moved into the new object below.
        const PrintValidator validator(*printable, validatorDelegate);
        onlyCurrent = validator.isPrintOnlyCurrentPageSetting();
        pages = validator.getPrintablePageNumbers();
    }
    if (!printer) {
        printer = std::make_shared<PrinterManagerJobPrinter>(dp::print::PrinterManager::instance());
    }
    if (!makeOperation) {
        makeOperation = [] { return std::make_unique<PrintOperationAsync>(); };
    }
    // pages is copied and not moved, because its size is still needed for the total afterwards.
    auto print = qmk::createInstance<Print, PrintBase>(
        cacheSystem, std::move(printable), std::move(imageDataCreator), std::move(imageRoot),
        std::move(gwImageRoot), std::move(imageRootModifier), layoutCategory,
        std::move(printSettings), std::move(drawContentsCreator), printDelegate,
        std::move(eventRecorder), std::move(printer), std::move(makeOperation), onlyCurrent, pages);
    print->setTotalPageCount(static_cast<uint32_t>(pages.size()));
    return print;
}

Print::Print(ImageCacheSystemID cacheSystem, std::shared_ptr<IPrintable> printable,
             std::shared_ptr<ImageDataCreator> imageDataCreator,
             std::shared_ptr<IImageRootAccessor> imageRoot,
             std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
             std::shared_ptr<IImageRootModifier> imageRootModifier, TypeID layoutCategory,
             std::shared_ptr<IPrintSettingAccessor> printSettings,
             std::shared_ptr<IDrawContentsCreator> drawContentsCreator,
             IPrintDelegate* printDelegate, std::shared_ptr<IPrintEventRecorder> eventRecorder,
             std::shared_ptr<IPrintJobPrinter> printer, OperationFactory makeOperation,
             bool printOnlyCurrentPage, std::vector<uint32_t> printablePageNumbers)
    : cacheSystem_(cacheSystem)
    , printable_(std::move(printable))
    , imageDataCreator_(std::move(imageDataCreator))
    , imageRoot_(std::move(imageRoot))
    , gwImageRoot_(std::move(gwImageRoot))
    , imageRootModifier_(std::move(imageRootModifier))
    , layoutCategory_(layoutCategory)
    , printSettings_(std::move(printSettings))
    , drawContentsCreator_(std::move(drawContentsCreator))
    , printDelegate_(printDelegate)
    , eventRecorder_(std::move(eventRecorder))
    , printer_(std::move(printer))
    , makeOperation_(std::move(makeOperation))
    , printOnlyCurrentPage_(printOnlyCurrentPage)
    , pageNumbers_(std::move(printablePageNumbers)) {}

// The operation goes first: its destruction waits for the worker, which
// still reads the page content.
Print::~Print() {
    operation_.reset();
}

// Starts the job; its outcome comes through finishedFunction. The profile check comes before the
// printer settings are written, so a rejected job leaves the printer's settings alone.
void Print::startPrint(const JobOutputSetting& jobOptions,
                       std::shared_ptr<IColorManagementAccessor> colorManagement,
                       std::function<void(int32_t)> currentPageFunction,
                       std::function<void(uint8_t)> progressFunction,
                       std::function<void(MQTResult)> finishedFunction) {
    finished_ = std::move(finishedFunction);
    colorManagement_ = colorManagement;
    unreadableProfile_.clear();
    // A photograph that cannot be converted would be missing from the
    // page: nothing reaches the printer, and the finish comes as any
    // print's does, after this call.
    if (const MQTResult profile = checkPrinterProfile(colorManagement.get());
        profile != MQTResult::Success) {
        operation_.reset();
        // The path is noted before the callback is queued, so it is in place when finished_ runs.
        noteUnreadableProfile(profile);
        // The task may run after this object is gone. It holds a weak pointer to alive_ and tests
        // that first, so finished_ is not touched once alive_ has been destroyed.
        common::ThreadUtil::runAsyncOnMainThread(
            [this, alive = std::weak_ptr<bool>(alive_), profile] {
                if (alive.lock() && finished_) {
                    finished_(profile);
                }
            });
        return;
    }
    if (eventRecorder_) {
        eventRecorder_->setJobCopiesCount(jobOptions.copies);
    }

    // These callbacks capture this, so the object must outlive the operation; the destructor sees
    // to that by dropping operation_ first.
    dp::print::PrintOperationParams params;
    params.startPrintCallback = [this](const dp::geometry::Size<double>& size,
                                       const dp::geometry::Margin<double>& margin) {
        callbackStartPrint(size, margin);
    };
    params.startPagePrintCallback = [this](int page) { callbackStartPagePrint(page); };
    params.requestCanvasRenderingCallback = [this](unsigned int page, dp::print::Context& context,
                                                   const dp::geometry::Rect<double>& band) {
        return static_cast<dp::Result>(callbackRequestCanvasRendering(page, context, band));
    };
    params.endPagePrintCallback = [this] { callbackEndPagePrint(); };
    params.notifyJobCreateCallback = [this](unsigned long long milliseconds) {
        return static_cast<dp::Result>(callbackNotifyJobCreate(milliseconds));
    };
    params.progressCallback = std::move(progressFunction);
    params.totalPageCount = getTotalPageCount();

    // Has to come before startPrintAsync(), since it sets the output resolution that
    // callbackStartPagePrint() hands to the page content.
    updateDPPrintSettingAtPrePrint(jobOptions, colorManagement.get());
    sendGAInfoEventPrint();

    // The old operation is destroyed before the new one is made. With the assignment alone, the
    // second would be created while the first still existed.
    operation_.reset();
    operation_ = makeOperation_();
    std::function<void(int)> pageFunction;
    // A lambda around an empty function would look callable and throw std::bad_function_call when
    // used, so without a listener the page function stays empty.
    if (currentPageFunction) {
        pageFunction = [relay = std::move(currentPageFunction)](int page) { relay(page); };
    }
    operation_->startPrintAsync(params, std::move(pageFunction),
                                [this](MQTResult result) { callbackEndPrint(result); });
}

// Passes the request on; the callbacks see it through isCanceling() at the next band or job
// notification. Clearing the counts keeps the pages started so far out of the closing event.
void Print::cancel() {
    if (operation_) {
        operation_->cancel();
    }
    initializeGAFillMethod();
}

// False before the first start, when there is no operation yet.
bool Print::isCanceling() const {
    return operation_ && operation_->isCanceling();
}

int32_t Print::imageCacheLifeTimeType() const {
    return layoutCategory_ == kCategoryGalleryWrap ? 1 : 0;
}

void Print::initializeGAFillMethod() {
    inscribedCount_ = 0;
    circumscribedCount_ = 0;
}

// Adds the current page's images to the job's totals, which callbackEndPrint() reports.
void Print::countupGAFillMethod() {
    if (pageContent_) {
        inscribedCount_ += pageContent_->getImageInscribedCount();
        circumscribedCount_ += pageContent_->getImageCircumscribedCount();
    }
}

void Print::sendGAInfoEventPrint() {
    if (eventRecorder_) {
        eventRecorder_->sendInfoEventPrint();
    }
}

// Writes the job's settings to the current printer. With no printer selected nothing is written,
// and the output resolution is not set either. Without colour management the printer's colour
// settings are left alone while the rest is still written.
void Print::updateDPPrintSettingAtPrePrint(const JobOutputSetting& jobOptions,
                                           const IColorManagementAccessor* colorManagement) {
    if (!printer_ || !printer_->hasCurrentPrinter()) {
        return;
    }
    if (colorManagement) {
        const auto mode = colorManagement->currentColorMode();
        const ColorModeID modeId = mode ? mode->getId() : static_cast<ColorModeID>(-1);
        const RenderingIntent matching = colorManagement->currentMatchingMethod();
        bool commonProfile = false;
        // The printer is asked about the profile in ICC mode alone; in other modes, or with no
        // profile chosen, the flag stays false.
        if (modeId == ColorModeID::ICCProfile) {
            if (const auto profile = colorManagement->currentProfileData()) {
                commonProfile = printer_->isCommonICCProfile(profile->getFileName());
            }
        }
        printer_->setPrintColorModeIntent(
            DpPrintSettingPrintColorModeIntent::toDpPrintColorModeIntent(matching, modeId,
                                                                         commonProfile));
        // Off is written explicitly, so that an On set for an earlier grayscale job does not stay
        // in force.
        printer_->setGrayscaleThroughMode(modeId == ColorModeID::Grayscale
                                              ? dp::GrayscaleThroughMode::On
                                              : dp::GrayscaleThroughMode::Off);
    }
    printer_->setJobCopies(static_cast<uint16_t>(jobOptions.copies));
    printer_->setJobExecutionMode(jobOptions.saveInJobBox ? dp::JobExecutionMode::Store
                                                          : dp::JobExecutionMode::NotStore);
    printer_->setJobExecutionTiming(jobOptions.printAfterCompleteReception
                                        ? dp::JobExecutionTiming::WaitScriptEnd
                                        : dp::JobExecutionTiming::Immediate);
    printer_->setJobCollatePrintMode(jobOptions.isPrintUnits);
    printer_->setJobCreatePerPage(jobOptions.isPrintPageByPage);
    printer_->setBoxNumber(static_cast<uint16_t>(jobOptions.boxNumber));
    printer_->setJobName(jobOptions.jobName);
    if (printSettings_ && imageRoot_ && printable_) {
        printSettings_->updatePrintBitInfo(*imageRoot_, *printable_);
    }
    // Resolution counts thousandths of a dot per inch.
    const uint32_t dpi = printer_->resolutionByPrintQuality();
    // A printer at 600 dpi gives 600000 on both axes.
    setOutputResolution(std::make_shared<Resolution>(Resolution{dpi * 1000, dpi * 1000}));
}

// Null when no printer is selected, in which case callbackStartPagePrint() makes no page content.
// The printer fills the paper and print area sizes in through its arguments, so both calls must
// come before the transform is built.
std::shared_ptr<common::AffineTransform>
Print::createAffineTransform(const dp::geometry::Size<double>& contextSize,
                             const dp::geometry::Margin<double>& margin) const {
    if (!printer_ || !printer_->hasCurrentPrinter()) {
        return nullptr;
    }
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
    int32_t areaWidth = 0;
    int32_t areaHeight = 0;
    printer_->paperSize(paperWidth, paperHeight);
    printer_->printAreaSize(areaWidth, areaHeight);
    const auto context = SizeDouble::create(contextSize.width(), contextSize.height());
    const auto margins = MarginDouble::create(margin.left, margin.top, margin.right, margin.bottom);
    return std::make_shared<common::AffineTransform>(PrintAffineTransformFactory::createTransform(
        Size(paperWidth, paperHeight), Size(areaWidth, areaHeight), *context,
        printer_->isBorderlessPrint(), *margins));
}

// The context's size and margins arrive with this callback, so the transform is made here, once
// for the job.
void Print::callbackStartPrint(const dp::geometry::Size<double>& contextSize,
                               const dp::geometry::Margin<double>& margin) {
    transform_ = createAffineTransform(contextSize, margin);
}

// Turns the job's page number into the document's and builds the content that the band callbacks
// draw. pageNumber counts from 1 through pageNumbers_: with 2, 5 and 6 listed, job page 2 is
// document page 5. A number outside the list leaves documentPage at -1.
void Print::callbackStartPagePrint(int pageNumber) {
    if (!transform_ || !imageRoot_ || !gwImageRoot_) {
        return;
    }
    int32_t documentPage = -1;
    if (printOnlyCurrentPage_) {
        // currentPageIndex() counts from 0 and document pages from 1. It is read here and not in
        // create(), so the page printed is the one that is current when printing reaches it.
        documentPage = printable_ ? static_cast<int32_t>(printable_->currentPageIndex()) + 1 : -1;
    } else if (pageNumber >= 1 && static_cast<size_t>(pageNumber) <= pageNumbers_.size()) {
        documentPage = static_cast<int32_t>(pageNumbers_[static_cast<size_t>(pageNumber) - 1]);
    }
    if (documentPage < 1) {
        // A page the job does not hold: nothing is drawn for it.
        pageContent_.reset();
        return;
    }
    setForSelfCurrentPageNumber(documentPage);
    // Made on demand because callbackEndPagePrint() drops the list after each page, except for
    // gallery wrap, where later pages go on sharing it.
    if (!preProcessedImages_) {
        preProcessedImages_ = std::make_shared<PrintPreProcessedImagesList>();
    }
    const BitDepth bitDepth =
        printSettings_ ? printSettings_->getPrintSettingBitDepth() : BitDepth::Bits8;
    const bool drp = printSettings_ && printSettings_->isDRPAvairable();
    // The content gets a raw pointer to the contents creator and the address of
    // preProcessedImages_, both held by this object, so it must not be used once those members are
    // gone.
    pageContent_ = std::make_shared<PrintPageContent>(
        static_cast<unsigned long>(documentPage), drawContentsCreator_.get(), transform_, bitDepth,
        imageDataCreator_, cacheSystem_, getOutputResolution(), layoutCategory_, *imageRoot_,
        *gwImageRoot_, &preProcessedImages_, drp);
    pageContent_->updateContentRenders();
    countupGAFillMethod();
}

// Draws one band of the current page. Cancelling is checked at each band, so a job can stop in the
// middle of a page. A nonzero render result is reported as a general failure, without the
// renderer's own code.
int32_t Print::callbackRequestCanvasRendering(unsigned int, dp::print::Context& context,
                                              const dp::geometry::Rect<double>& band) {
    if (isCanceling()) {
        return dp::ResultCancelled;
    }
    if (!pageContent_) {
        // No page was started for this band: it stays blank.
        return 0;
    }
    const int32_t result =
        pageContent_->render(context, RectDouble(band.x, band.y, band.width, band.height));
    return result == 0 ? 0 : dp::ResultOperationFailed;
}

// Releases the page's images. For gallery wrap the HRP data and the preprocessed list stay until
// callbackEndPrint(), while CRP and DRP data go after each page in either case.
void Print::callbackEndPagePrint() {
    if (layoutCategory_ != kCategoryGalleryWrap) {
        preProcessedImages_.reset();
        if (pageContent_) {
            pageContent_->clearImageHandle(ImageProcessingType::HRP);
        }
    }
    if (pageContent_) {
        pageContent_->clearImageHandle(ImageProcessingType::CRP);
        pageContent_->clearImageHandle(ImageProcessingType::DRP);
    }
}

// The return value also carries a pending cancel, so the operation can learn of it here as well as
// at a band.
int32_t Print::callbackNotifyJobCreate(unsigned long long milliseconds) {
    if (eventRecorder_) {
        eventRecorder_->sendCreateJobEvent(milliseconds);
    }
    return isCanceling() ? dp::ResultCancelled : 0;
}

// Reports a problem in one case: ICC mode with a chosen profile that isRGBProfile() rejects. With
// no colour management, no mode or another mode, the profile is not looked at and the result is
// success.
MQTResult Print::checkPrinterProfile(const IColorManagementAccessor* colorManagement) {
    const auto mode = colorManagement ? colorManagement->currentColorMode() : nullptr;
    if (!mode || mode->getId() != ColorModeID::ICCProfile) {
        return MQTResult::Success;
    }
    // No profile chosen at all is told before the print is asked for.
    const auto profile = colorManagement->currentProfileData();
    return !profile || ColorProfileUtils::isRGBProfile(profile->getFilePath())
               ? MQTResult::Success
               : MQTResult::PrinterProfileUnreadable;
}

// Keeps the profile's path for PrinterProfileUnreadable and empties it for other results, so a
// path from an earlier print does not linger.
void Print::noteUnreadableProfile(MQTResult result) {
    const auto profile = colorManagement_ && result == MQTResult::PrinterProfileUnreadable
                             ? colorManagement_->currentProfileData()
                             : nullptr;
    unreadableProfile_ = profile ? profile->getFilePath() : std::string();
}

void Print::callbackEndPrint(MQTResult result) {
    // The profile passed the check at the start but may have changed or gone missing since, so a
    // plain failure is checked again to give the more exact reason. Other results, such as a
    // cancel, are passed on unchanged.
    if (result == MQTResult::PrintFailed &&
        checkPrinterProfile(colorManagement_.get()) == MQTResult::PrinterProfileUnreadable) {
        result = MQTResult::PrinterProfileUnreadable;
    }
    // Done before finished_ is called, so the listener finds the path that goes with the result.
    noteUnreadableProfile(result);
    preProcessedImages_.reset();
    if (layoutCategory_ == kCategoryGalleryWrap && pageContent_) {
        pageContent_->clearImageHandle(ImageProcessingType::HRP);
    }
    if (finished_) {
        finished_(result);
    }
    // The counts must be sent before they are reset below; the other order would report zeros.
    if (eventRecorder_) {
        eventRecorder_->sendEndPrintEvent(inscribedCount_.load(), circumscribedCount_.load());
    }
    initializeGAFillMethod();
}

} // namespace qmk::model
