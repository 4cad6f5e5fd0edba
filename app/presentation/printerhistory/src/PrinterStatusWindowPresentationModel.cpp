/*
 * Registers the chosen printers in the background while the window is open, and closes it when the
 * work ends or is stopped. Loading the window starts the registration through getPrinterDetails.
 * The manager created in initialize does the work, and a stop or a close cancels it and sets
 * isCanceled_. The printer being handled is shown through a converted record that is kept until
 * the printer changes.
 */
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"

#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/printsettings/PrinterInfoConverter.h"

namespace qmk::view_model {

PrinterStatusWindowPresentationModel::~PrinterStatusWindowPresentationModel() {
    if (const auto manager = getManager()) {
        // A registration still running calls nobody back.
        manager->cancel();
    }
}

std::shared_ptr<PrinterStatusWindowPresentationModel>
PrinterStatusWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrinterStatusWindowPresentationModel,
                               PrinterStatusWindowPresentationModelBase>(parent);
}

void PrinterStatusWindowPresentationModel::setIAddPrinter(
    std::shared_ptr<model::IAddPrinter> registry) {
    // Without a manager the registry is dropped, so this has to be called after initialize has
    // created one.
    if (const auto manager = getManager()) {
        manager->setIAddPrinter(std::move(registry));
    }
}

void PrinterStatusWindowPresentationModel::onWindowLoaded() {
    getPrinterDetails();
}

void PrinterStatusWindowPresentationModel::onGetPrinterDetails() {
    const auto manager = getManager();
    if (!manager) {
        return;
    }
    // Raised before the work starts, so that the callback's reset to false always comes after it.
    setIsGettingDetails(true);
    manager->registerPrintersAsync(targetPrinters_, [this] {
        setIsGettingDetails(false);
        // A printer found but not stored is not registered: the disk's
        // refusal is told, naming the file, before the window goes.
        if (const auto done = getManager(); done && done->isRegistrationRefused()) {
            // The refusal carries the file and the error, and both go into the message.
            const auto [file, error] = done->registrationRefusal();
            ResultMessageAction::showRefusedSave(this, MQTResult::DiskWrite, file, error);
        }
        close();
    });
}

void PrinterStatusWindowPresentationModel::onStopGetPrinterDetails() {
    if (const auto manager = getManager()) {
        // Cancelled first, so the registration is stopped before the flags change and the window
        // closes.
        manager->cancel();
    }
    setIsGettingDetails(false);
    isCanceled_ = true;
    close();
}

bool PrinterStatusWindowPresentationModel::onWindowClose() {
    if (const auto manager = getManager()) {
        manager->cancel();
    }
    setIsGettingDetails(false);
    // Counts as a stop, as in onStopGetPrinterDetails, but close() is not called because the
    // window is already closing.
    isCanceled_ = true;
    return false;
}

void PrinterStatusWindowPresentationModel::initialize() {
    PrinterStatusWindowPresentationModelBase::initialize();
    setManager(model::RegisterPrinterWindowManager::create());
}

void PrinterStatusWindowPresentationModel::onTargetPrinterChanged() {
    const auto printer = getTargetPrinter();
    // Compared by pointer: the same printer announced again keeps its record, another one is
    // converted anew, and null clears the record.
    if (printer != shownPrinter_) {
        shownPrinter_ = printer;
        shownRecord_ = printer ? std::make_shared<model::PrinterInfo>(
                                     model::PrinterInfoConverter::convertDplToQmk(*printer))
                               : nullptr;
    }
    // Set and announced on every call, even when the record was kept.
    setForSelfTargetPrinterInfo(PrinterInfoPresentationModel::convert(shownRecord_));
    notifyForViewModelTargetPrinterInfoChanged(true);
    onTargetPrinterInfoChanged();
}

} // namespace qmk::view_model
