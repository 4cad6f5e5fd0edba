/*
 * Runs a print job through a mediator and keeps its result for whoever opened the window. print()
 * starts the job and the mediator's callback stores the result and closes the window, while
 * stopping or closing by hand just asks the mediator to cancel. The query methods read details of
 * the outcome from the mediator and give empty answers without one.
 */
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/mediator/Configuration.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/Print.h"
#include "qmk/printjob/PrintMediator.h"

namespace qmk::view_model {

std::shared_ptr<PrintProgressWindowPresentationModel>
PrintProgressWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintProgressWindowPresentationModel,
                               PrintProgressWindowPresentationModelBase>(parent);
}

// The copies text appears from two copies on: 1 is stored but stays hidden, 3 is stored and shown.
std::shared_ptr<PrintProgressWindowPresentationModel>
PrintProgressWindowPresentationModel::create(VisualPresentationModel* parent, int copies,
                                             std::shared_ptr<model::PrintMediator> mediator,
                                             bool showCrpMessage) {
    auto window = create(parent);
    window->setMediator(std::move(mediator));
    window->setCopiesNumber(static_cast<uint32_t>(copies));
    window->setCopiesVisibility(copies >= 2);
    window->setCrpMessageVisibility(showCrpMessage);
    return window;
}

void PrintProgressWindowPresentationModel::print(model::ImageCacheSystemID cacheSystem,
                                                 const model::JobOutputSetting& jobOptions) {
    // Only the plain create leaves the window without a mediator; nothing
    // runs then.
    if (const auto mediator = getMediator()) {
        // The callback holds a plain this pointer and does not keep the window alive, so the
        // window must exist until the mediator has reported the result.
        mediator->print(cacheSystem, jobOptions,
                        [this](MQTResult result) { printFinishedCallback(result); });
    }
}

// The result is stored before close(), so it is in place for anyone who reads it once the window
// has closed.
void PrintProgressWindowPresentationModel::printFinishedCallback(MQTResult result) {
    result_ = result;
    close();
}

// Supplies the file name for the one result whose message needs it, an unreadable printer profile.
// The folder part is cut off. Other results, or a mediator without a current print, give an empty
// list.
std::vector<std::string> PrintProgressWindowPresentationModel::getResultArguments() const {
    const auto mediator = getMediator();
    const auto print = mediator ? mediator->currentPrint() : nullptr;
    if (result_ != MQTResult::PrinterProfileUnreadable || !print) {
        return {};
    }
    return {common::FileSystemUtils::getLastPathComponent(print->unreadablePrinterProfile())};
}

bool PrintProgressWindowPresentationModel::isPrintHistoryNotSaved() const {
    const auto mediator = getMediator();
    return mediator && mediator->isPrintHistoryNotSaved();
}

// Without a mediator the pair is an empty string and 0.
std::pair<std::string, int> PrintProgressWindowPresentationModel::printHistoryRefusal() const {
    const auto mediator = getMediator();
    if (!mediator) {
        return {};
    }
    return {mediator->printHistoryRefusedFile(), mediator->printHistoryRefusedError()};
}

bool PrintProgressWindowPresentationModel::onWindowClose() {
    cancelPrint();
    return true;
}

// Does not close the window. In this class that is left to printFinishedCallback, so the window
// stays until the mediator reports back.
void PrintProgressWindowPresentationModel::onStopPrint() {
    cancelPrint();
}

void PrintProgressWindowPresentationModel::cancelPrint() {
    if (const auto mediator = getMediator()) {
        mediator->cancel();
    }
}

// Copies are set in any case. Without data or without a configuration in it, the other fields keep
// the defaults of JobOutputSetting.
model::JobOutputSetting
PrintProgressWindowPresentationModel::jobOptions(int32_t copies,
                                                 const model::OtherSettingData* data) {
    model::JobOutputSetting job;
    job.copies = copies;
    if (const auto configuration = data ? data->getConfiguration() : nullptr) {
        job.isPrintPageByPage = configuration->getIsPrintPageByPage();
        job.isPrintUnits = configuration->getIsPrintUnits();
        job.saveInJobBox = configuration->getSaveInJobBox();
        job.boxNumber = configuration->getCurrentBoxNumber();
        job.jobName = configuration->getSavedDataName();
        job.printAfterCompleteReception = configuration->getPrintAfterCompleteReception();
    }
    return job;
}

} // namespace qmk::view_model
