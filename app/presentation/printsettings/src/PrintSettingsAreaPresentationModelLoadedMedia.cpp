// The print settings area's choice of media by the paper sources: the select
// media type window, fed by a query of the printer behind a progress window,
// and the media loaded in the current source, read on a worker of its own.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/common/TaskQueue.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/presentation/framework/ProgressPresentationModel.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingInputBinQuery.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace qmk::view_model {

namespace {

constexpr const char* kProgressGetText = "IDS_PROGRESS_MESSAGE_GET";

using InputBinList = std::vector<std::shared_ptr<model::InputBin>>;

// What the worker that reads the media loaded in the paper sources owns.
struct MediaWorkerJob {
    // Held weakly, so a worker that outlasts the area doesn't keep the flag alive; once the area
    // has let go of it, setting it is simply skipped.
    std::weak_ptr<PrintSettingsAreaPresentationModel::EasyPrintSettingsFlag> flag;
    model::PrintSettingInputBinQuery query;
    // Shared with the thread that waits: that side cancels through it, and the worker checks it
    // before it answers.
    std::shared_ptr<ProgressPresentationModel> progress;
    std::promise<InputBinList> answer;
};

void setFlagOf(const MediaWorkerJob& job, bool value) {
    if (const auto flag = job.flag.lock()) {
        PrintSettingsAreaPresentationModel::setUsing(*flag, value);
    }
}

// Runs on the detached thread and owns the job, so it depends on nothing in the stack frame of the
// caller, which may have returned long before the query ends.
void runMediaWorker(std::unique_ptr<MediaWorkerJob> job) {
    setFlagOf(*job, true);
    // Copied out because the job is destroyed before the flag is cleared at the end.
    const auto weakFlag = job->flag;
    {
        const auto progressModel = job->progress;
        common::ProgressInfo progress([progressModel](common::ProgressInfo& info) {
            return progressModel->progressCallback(info);
        });
        MQTResult result = MQTResult::Nothing;
        auto bins = job->query.filteredMediaTypesInInputBins(progress, result);
        // A cancelled job gives no answer, as the caller has stopped waiting by then and doesn't
        // read the future.
        if (!job->progress->isCanceled()) {
            job->answer.set_value(std::move(bins));
        }
        // The job goes here and the remaining locals at the end of the block, so the query and the
        // progress model are released by this thread before the flag reports that the worker is
        // done.
        job.reset();
    }
    if (const auto flag = weakFlag.lock()) {
        PrintSettingsAreaPresentationModel::setUsing(*flag, false);
    }
}

} // namespace

std::chrono::milliseconds
PrintSettingsAreaPresentationModel::mediaAnswerLimit(model::PortType portType) {
    // A USB printer gets 3000 ms to answer and a printer on another port 1000 ms. An answer after
    // two seconds is thus used over USB but comes too late elsewhere.
    return portType == model::PortType::Usb ? std::chrono::seconds(3) : std::chrono::seconds(1);
}

void PrintSettingsAreaPresentationModel::onSelectMediaTypeByInputBin() {
    openSelectMediaTypeWindow();
}

// Asks the printer what its paper sources hold while a progress window is shown, then opens the
// choice of media or reports the error.
void PrintSettingsAreaPresentationModel::onOpenSelectMediaTypeWindow() {
    const auto printer = getPrinter();
    const auto printSetting = getPrintSetting();
    if (!printer || !printSetting) {
        return;
    }
    MQTResult result = MQTResult::Nothing;
    InputBinList bins;
    // Taken here, run on the queue's worker, answered to the model here.
    const auto query = printSetting->takeInputBinQuery();
    auto window = ProgressWindowPresentationModel::create(this);
    window->setMessage(model::ResourceManager::getString(kProgressGetText));
    {
        common::TaskQueue queue(window);
        // The lambda writes to result and bins of this method by reference, so both must outlive
        // the queue. The inner block ends the queue before either is read.
        queue.runAsync([&](common::ProgressInfo& progress, bool canceled) {
            if (canceled) {
                result = MQTResult::Cancel;
                return;
            }
            bins = query.filteredPaperInfosInInputBins(progress, result);
        });
        setProgressWindow(window);
    }
    // Anything but a cancelled query is passed to the model, even if it ended with an error; after
    // a cancel the model keeps what it had.
    if (result != MQTResult::Cancel) {
        printSetting->applyInputBinQueryAnswer(bins);
    }
    if (result == MQTResult::Success) {
        // The query may succeed and yet leave no current printer to choose media for. That case is
        // turned into an error and falls through to the message below.
        if (printer->getCurrentPrinter()) {
            setSelectMediaTypeWindow(SelectMediaTypeWindowPresentationModel::create(this, bins));
            return;
        }
        result = MQTResult::ErrorOccurred;
    }
    if (result == MQTResult::Cancel) {
        return;
    }
    // Nothing means that the query never set a result. It is reported as an error, so that the
    // user isn't left without a reply.
    if (result == MQTResult::Nothing) {
        result = MQTResult::ErrorOccurred;
    }
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
}

void PrintSettingsAreaPresentationModel::onCloseSelectMediaTypeWindow() {
    const auto window = getSelectMediaTypeWindow();
    // The results are copied out before the window is dropped in the next step. Without a window
    // they stay null or empty, and a missing media type means that there is nothing to apply.
    const auto mediaType = window ? window->getResultMediaType() : nullptr;
    const std::string binId = window ? window->getResultInputBinId() : std::string();
    const auto roll = window ? window->getResultRollPaperInfo() : nullptr;
    setSelectMediaTypeWindow(nullptr);
    const auto mediator = getMediator();
    if (!mediaType || !mediator) {
        return;
    }
    if (!mediator) {
        return;
    }
    const auto rollPaper = door::rollPaperUpdateService(*mediator);
    const auto slots = door::layoutSlotModifyService(*mediator);
    // The roll paper service is required, while the slot service is optional and is passed as a
    // pointer that may be null.
    if (const auto service = getPrintSettingOperationService(); service && rollPaper) {
        service->changeCurrentPaperSettings(mediaType, binId, roll, *rollPaper, slots.get());
    }
}

void PrintSettingsAreaPresentationModel::onCloseProgressWindow() {
    setProgressWindow(nullptr);
}

// Sets the media type to the one loaded in the current source, provided the printer answers in
// time. The calling thread is blocked for at most about the limit, and without a usable answer the
// setting stays as it is.
void PrintSettingsAreaPresentationModel::onApplyMediaTypeByInputBin() {
    const auto printSetting = getPrintSetting();
    const auto printer = getPrinter();
    if (!printSetting || !printer) {
        return;
    }
    const auto currentBin = printSetting->getCurrentInputBin();
    const auto printerInfo = printer->getCurrentPrinter();
    if (!currentBin || !printerInfo) {
        return;
    }
    const auto limit = mediaAnswerLimit(printerInfo->getPortType());
    auto job = std::make_unique<MediaWorkerJob>(MediaWorkerJob{
        easyPrintSettingsFlag(), printSetting->takeInputBinQuery(),
        // Never shown: made without a user-interface counterpart, so that
        // the worker may let go of it on its own thread.
        std::make_shared<ProgressPresentationModel>(this), std::promise<InputBinList>()});
    // The progress model and the future must be taken before the job is moved into the thread,
    // since job is null afterwards.
    const auto progress = job->progress;
    auto answer = job->answer.get_future();
    std::thread worker(runMediaWorker, std::move(job));
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const bool ready = answer.wait_until(deadline) == std::future_status::ready;
    InputBinList bins;
    if (ready) {
        bins = answer.get();
    } else {
        // Too late: the worker is told to stop and its answer is given up. It may go on for a
        // while, but it no longer touches this method's data.
        progress->cancel();
    }
    // Needed on both paths, because destroying a thread that is still joinable ends the program.
    // Joining instead would wait for the query and defeat the limit.
    worker.detach();
    if (!ready || bins.empty()) {
        return;
    }
    // The model's own bins learn what the printer answered, on this thread.
    printSetting->applyInputBinQueryAnswer(bins);
    for (const auto& bin : bins) {
        // Sources are matched by identifier and not by pointer, as the answered bins come from the
        // query and need not be the model's own objects.
        if (!bin || bin->getId() != currentBin->getId()) {
            continue;
        }
        const auto mediaType = bin->getInstalledMediaType();
        // The loaded media type is taken over only if the print setting has a name for it; an
        // unknown one leaves the current choice alone.
        if (mediaType && !printSetting->getMediaTypeName(mediaType->getId()).empty()) {
            printSetting->changeCurrentMediaType(mediaType);
        }
        // The search ends at the first bin with the current identifier, whether or not its media
        // type could be used.
        return;
    }
}

} // namespace qmk::view_model
