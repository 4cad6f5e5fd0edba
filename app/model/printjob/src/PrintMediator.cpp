/*
 * Runs one print job from start to finish and keeps the state around it. print() builds a Print,
 * records the start time and the finish callback, changes the margin level if the job isn't
 * borderless, and starts the job with callbacks into this object. Page and percent callbacks
 * update the progress values while the job runs. The finish callback undoes the margin change,
 * writes the history entry, and then informs the error handler and the caller, in that order.
 */
#include "qmk/printjob/PrintMediator.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageID.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfoManager.h"

#include <optional>
#include <string>
#include <utility>

namespace qmk::model {

std::shared_ptr<PrintMediator> PrintMediator::create(
    std::shared_ptr<IPrintSettingAccessor> printSettings,
    std::shared_ptr<IPrintMarginLevel> marginLevel, std::shared_ptr<IPrintable> printable,
    std::shared_ptr<IImageRootAccessor> imageRoot,
    std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
    std::shared_ptr<IImageRootModifier> imageRootModifier,
    std::shared_ptr<ImageDataCreator> imageDataCreator,
    std::shared_ptr<IFavoriteSerializer> favorite, std::shared_ptr<PrintHistory> history,
    std::shared_ptr<Render> render, std::shared_ptr<IColorManagementAccessor> colorManagement,
    std::shared_ptr<IImageErrorHandler> errorHandler, TypeID layoutCategory,
    std::shared_ptr<IDrawContentsCreator> drawContentsCreator, IPrintMediatorDelegate* delegate,
    std::shared_ptr<IPrintEventRecorder> eventRecorder, PrintBackend backend) {
    // The arguments are passed by position and must stay in the order of the constructor's
    // parameters.
    return qmk::createInstance<PrintMediator, PrintMediatorBase>(
        std::move(printSettings), std::move(marginLevel), std::move(printable),
        std::move(imageRoot), std::move(gwImageRoot), std::move(imageRootModifier),
        std::move(imageDataCreator), std::move(favorite), std::move(history), std::move(render),
        std::move(colorManagement), std::move(errorHandler), layoutCategory,
        std::move(drawContentsCreator), delegate, std::move(eventRecorder), std::move(backend));
}

PrintMediator::PrintMediator(
    std::shared_ptr<IPrintSettingAccessor> printSettings,
    std::shared_ptr<IPrintMarginLevel> marginLevel, std::shared_ptr<IPrintable> printable,
    std::shared_ptr<IImageRootAccessor> imageRoot,
    std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
    std::shared_ptr<IImageRootModifier> imageRootModifier,
    std::shared_ptr<ImageDataCreator> imageDataCreator,
    std::shared_ptr<IFavoriteSerializer> favorite, std::shared_ptr<PrintHistory> history,
    std::shared_ptr<Render> render, std::shared_ptr<IColorManagementAccessor> colorManagement,
    std::shared_ptr<IImageErrorHandler> errorHandler, TypeID layoutCategory,
    std::shared_ptr<IDrawContentsCreator> drawContentsCreator, IPrintMediatorDelegate* delegate,
    std::shared_ptr<IPrintEventRecorder> eventRecorder, PrintBackend backend)
    : printSettings_(std::move(printSettings))
    , marginLevel_(std::move(marginLevel))
    , printable_(std::move(printable))
    , imageRoot_(std::move(imageRoot))
    , gwImageRoot_(std::move(gwImageRoot))
    , imageRootModifier_(std::move(imageRootModifier))
    , imageDataCreator_(std::move(imageDataCreator))
    , favorite_(std::move(favorite))
    , history_(std::move(history))
    , render_(std::move(render))
    , colorManagement_(std::move(colorManagement))
    , errorHandler_(std::move(errorHandler))
    , layoutCategory_(layoutCategory)
    , drawContentsCreator_(std::move(drawContentsCreator))
    , delegate_(delegate)
    , eventRecorder_(std::move(eventRecorder))
    , backend_(std::move(backend)) {}

// The callbacks given to startPrint capture this as a plain pointer, so the mediator must stay
// alive until the job has made its last callback. A new call replaces print_, the start time and
// the finish callback of the previous job.
void PrintMediator::print(ImageCacheSystemID cacheSystem, const JobOutputSetting& jobOptions,
                          std::function<void(MQTResult)> finished) {
    // The delegate is a plain pointer that isn't owned here; without one, Print gets a null print
    // delegate.
    IPrintDelegate* printDelegate =
        delegate_ ? delegate_->printMediatorGetPrintDelegate(*this) : nullptr;
    // The backend's members are passed without being moved from, so they are still there for a
    // further print().
    print_ =
        Print::create(cacheSystem, printable_, imageDataCreator_, imageRoot_, gwImageRoot_,
                      imageRootModifier_, layoutCategory_, printSettings_, drawContentsCreator_,
                      printDelegate, eventRecorder_, backend_.printer, backend_.makeOperation);
    if (render_) {
        print_->setCurrentImageDraws(render_->getImageDrawContents());
    }
    // Start time, finish callback and saved margin level are set before startPrint because
    // printFinishedCallback reads them and could run before startPrint returns.
    startTime_ = DateTime::createByNow();
    finished_ = std::move(finished);
    setTotalPageCount(print_->getTotalPageCount());
    // Jobs that aren't borderless run at Level4; the level found here is kept so that it can be
    // put back at the end.
    if (printable_ && !printable_->isApplyBorderlessPrint() && marginLevel_) {
        savedMarginLevel_ = marginLevel_->getMarginBorderlessLevel();
        marginLevel_->changeMarginBorderlessLevel(MarginBorderlessLevel::Level4);
    }
    print_->startPrint(
        jobOptions, colorManagement_, [this](int32_t page) { currentPagePrintCallback(page); },
        [this](uint8_t percent) { printProgressCallback(percent); },
        [this](MQTResult result) { printFinishedCallback(result); });
}

// Does nothing before the first print(). It only passes the request on: the margin level is
// restored in printFinishedCallback, not here.
void PrintMediator::cancel() {
    if (print_) {
        print_->cancel();
    }
}

void PrintMediator::currentPagePrintCallback(int32_t pageNumber) {
    setCurrentPageNumber(pageNumber);
}

void PrintMediator::printProgressCallback(uint8_t percent) {
    setCurrentPrintProgressValue(percent);
}

// The order matters: the margin level is put back first and the caller is told last, so finished_
// can already see the restored level and the outcome of the history save.
void PrintMediator::printFinishedCallback(MQTResult result) {
    // Repeats the condition in print(), so that a level is restored only where one was saved;
    // change both together.
    if (printable_ && !printable_->isApplyBorderlessPrint() && marginLevel_) {
        marginLevel_->changeMarginBorderlessLevel(savedMarginLevel_);
        savedMarginLevel_ = MarginBorderlessLevel::Level0;
    }
    // History is written by default; a delegate receives the flag and can decide otherwise.
    bool registor = true;
    if (delegate_) {
        delegate_->printMediatorShouldRegistorPrintHistory(*this, registor);
    }
    // The result isn't tested here, so failed jobs are recorded too, with their code.
    if (registor && history_) {
        favorite::FavoriteInfoData record =
            favorite_ ? favorite_->serializeCurrentFavorite() : favorite::FavoriteInfoData();
        // Stays empty if the pages hold no image.
        std::string imageName;
        if (printable_ && imageRoot_) {
            if (const auto first = printable_->firstImageIDOfAllPages()) {
                imageRoot_->getImageName(*first, &imageName);
            }
        }
        const auto manager = history_->createPrintHistoryInfoManager();
        // Existing entries are loaded before the new one is added and the file is saved, all
        // through the same manager.
        manager->loadPrintHistoriesFile();
        const std::time_t started = startTime_ ? startTime_->getTime() : std::time_t{0};
        // Taken before the save, so that firstFailureSince looks only at failures from this point
        // on.
        const unsigned long long saves = platform::AtomicFile::saveCount();
        // If addHistory refuses the entry, the file isn't saved at all and historyNotSaved_ is
        // true.
        historyNotSaved_ = !manager->addHistory(codeOf(result), started, imageName, record) ||
                           !manager->savePrintHistoriesFile();
        // The refused file, taken on the thread that wrote it.
        const auto refused =
            historyNotSaved_ ? platform::AtomicFile::firstFailureSince(saves) : std::nullopt;
        // With no file failure to report, the path is empty and the error 0, even if
        // historyNotSaved_ is true because the entry was refused.
        historyRefusedFile_ = refused ? refused->path : std::string();
        historyRefusedError_ = refused ? refused->error : 0;
    }
    // Called for every result, success included, so the handler has to tell them apart itself.
    if (errorHandler_) {
        errorHandler_->printErrorOccurred(result);
    }
    if (finished_) {
        finished_(result);
    }
}

} // namespace qmk::model
