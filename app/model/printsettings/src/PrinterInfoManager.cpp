/*
 * Gives the program its access to the printer library's shared registry: adding, updating,
 * removing and listing printers, and choosing the current one. Records pass through
 * PrinterInfoConverter on the way in and out. Calls that talk to a printer take an option built
 * here, through which the library asks whether to cancel. For adding, and for one form of
 * updating, the cancel query is kept in a member while the call runs, so one object should run one
 * such call of a kind at a time.
 */
#include "qmk/printsettings/PrinterInfoManager.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/common/FunctionalTask.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/printsettings/DpResult.h"
#include "qmk/printsettings/PrinterInfoConverter.h"

#include "dp/discovery/PrinterAddProgress.h"
#include "dp/print/PrinterManager.h"

#include <algorithm>
#include <functional>

namespace qmk::model {
namespace {

// Retries of every exchange with the printer: count and interval.
constexpr unsigned int kRegistryRetryCount = 5;
constexpr unsigned int kRegistryRetryInterval = 5;

// The callback is a plain function with an untyped pointer, so each callback must be paired with
// the type it casts to: this object for the add and update queries, a ProgressInfo for
// onProgressCallback. USB and other connections get the same retry setting.
dp::discovery::CommunicationOption
makeRegistryOption(dp::discovery::CommunicationOption::CancelCallbackFunc callback, void* param) {
    dp::discovery::CommunicationOption option;
    option.setCancelCallbackFunc(callback);
    option.setCancelCallbackParam(param);
    option.setConnectRetry(
        dp::discovery::RetrySetting(kRegistryRetryCount, kRegistryRetryInterval));
    option.setUsbRetry(dp::discovery::RetrySetting(kRegistryRetryCount, kRegistryRetryInterval));
    return option;
}

// An empty query never cancels. The answer starts as false, so a query that writes nothing lets
// the exchange go on.
int askRegistryCancel(const IAddPrinter::CancelQuery& query) {
    if (!query) {
        return 0;
    }
    bool cancel = false;
    query(&cancel);
    return cancel ? 1 : 0;
}

} // namespace

std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
PrinterInfoManager::createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer,
                                                CancelQuery cancel, ProgressReport progress) {
    // The query must be stored before the library is called, because OnDPLAddCancel reads it from
    // this object during the call.
    addCancelCallback_ = std::move(cancel);
    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo> info;
    try {
        info = dp::print::PrinterManager::instance().createAdditionalPrinterInfo(
            printer, optionForAdding(), dp::discovery::PrinterAddProgress(std::move(progress)));
    } catch (...) {
        // The query may refer to things that live only as long as the caller's call, so it is
        // dropped on failure too, before the exception goes on.
        addCancelCallback_ = nullptr;
        throw;
    }
    addCancelCallback_ = nullptr;
    return info;
}

std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
PrinterInfoManager::createAdditionalPrinterInfo(const PrinterInfo& printer, CancelQuery cancel,
                                                ProgressReport progress) {
    // Only the record's form differs; the overload above does the work and keeps the cancel query.
    return createAdditionalPrinterInfo(PrinterInfoConverter::convertQmkToDpl(printer),
                                       std::move(cancel), std::move(progress));
}

dp::Result PrinterInfoManager::addPrinter(
    const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) {
    // The library takes the record as its own; it does not change it.
    dp::print::PrinterManager& printers = dp::print::PrinterManager::instance();
    const dp::Result result = printers.addPrinter(
        std::const_pointer_cast<dp::printer_entry::AdditionalPrinterInfo>(info));
    // The printer library keeps its own account of refused saves: what its
    // store could not write is told as this program's own refusal.
    if (result != dp::ResultSuccess && !printers.addRefusedPath().empty()) {
        platform::AtomicFile::noteFailedSave(printers.addRefusedPath(), printers.addRefusedError());
    }
    // A missing record, or one without printer details, sends no analytics.
    if (info && info->getPrinterInfo()) {
        sendGAInfoPrinter(*info->getPrinterInfo());
    }
    return result;
}

// Follows the pattern of createAdditionalPrinterInfo with its own member, so an add query and an
// update query do not overwrite each other.
dp::Result PrinterInfoManager::updatePrinter(uint32_t index, CancelQuery cancel) {
    updateCancelCallback_ = std::move(cancel);
    dp::Result result = 0;
    try {
        result = dp::print::PrinterManager::instance().updatePrinter(index, optionForUpdating());
    } catch (...) {
        updateCancelCallback_ = nullptr;
        throw;
    }
    updateCancelCallback_ = nullptr;
    return result;
}

MQTResult PrinterInfoManager::needUpdatePrinter(uint32_t index, common::ProgressInfo& progress,
                                                bool& needUpdate) {
    // The caller's value is cleared first and set only when the library succeeds, so a failed
    // query reads as "no update needed" and the result tells the failure.
    needUpdate = false;
    bool libraryAnswer = false;
    const dp::Result result = dp::print::PrinterManager::instance().needUpdatePrinter(
        index, optionForUpdatingWithProgressInfo(progress), libraryAnswer);
    if (result == 0) {
        needUpdate = libraryAnswer;
    }
    return DpResult::toMQTResult(result);
}

// Needs no stored query: the option points straight at the caller's progress object, which must
// live until the call returns.
MQTResult PrinterInfoManager::updatePrinter(uint32_t index, common::ProgressInfo& progress) {
    return DpResult::toMQTResult(dp::print::PrinterManager::instance().updatePrinter(
        index, optionForUpdatingWithProgressInfo(progress)));
}

void PrinterInfoManager::removePrinters(std::vector<uint32_t> indexes) {
    // Removal goes from the highest index down, since taking out a printer moves later ones
    // forward. For 1 and 3, removing 1 first would turn the old 3 into 2; removing 3 first leaves
    // 1 in place. Each index should be given once, as repeats are not filtered out.
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    auto& manager = dp::print::PrinterManager::instance();
    for (const uint32_t index : indexes) {
        manager.removePrinter(index);
    }
}

std::vector<PrinterInfo> PrinterInfoManager::printerInfos() const {
    std::vector<PrinterInfo> records;
    const auto infos = dp::print::PrinterManager::instance().printerInfos();
    records.reserve(infos.size());
    for (size_t i = 0; i < infos.size(); ++i) {
        PrinterInfo record = PrinterInfoConverter::convertDplToQmk(infos[i]);
        const auto position = static_cast<uint32_t>(i);
        // The id is made from the position alone, so it holds only for this listing: after printer
        // 0 is removed, the former printer 1 is listed with the id for 0.
        record.setPrinterId(PrinterID::create(position, position));
        records.push_back(record);
    }
    return records;
}

bool PrinterInfoManager::setCurrentPrinterIndex(uint32_t index) {
    return dp::print::PrinterManager::instance().setCurrentPrinterIndex(index) == 0;
}

// A negative index, meaning no current printer, becomes a large unsigned one: -1 turns into
// 4294967295, the value PrinterChangeEditor tests for.
uint32_t PrinterInfoManager::currentPrinterIndex() const {
    return static_cast<uint32_t>(dp::print::PrinterManager::instance().currentPrinterIndex());
}

// On false the output is left untouched. The record comes straight from the converter, so unlike
// those of printerInfos it gets no position id here.
bool PrinterInfoManager::currentPrinter(PrinterInfo* out) const {
    auto& manager = dp::print::PrinterManager::instance();
    const int index = manager.currentPrinterIndex();
    if (index < 0 || out == nullptr) {
        return false;
    }
    const auto infos = manager.printerInfos();
    // The index and the list come from two separate calls, so the index is checked against the
    // list actually received.
    if (static_cast<size_t>(index) >= infos.size()) {
        return false;
    }
    *out = PrinterInfoConverter::convertDplToQmk(infos[static_cast<size_t>(index)]);
    return true;
}

dp::discovery::CommunicationOption PrinterInfoManager::optionForAdding() {
    return makeRegistryOption(&PrinterInfoManager::OnDPLAddCancel, this);
}

dp::discovery::CommunicationOption PrinterInfoManager::optionForUpdating() {
    return makeRegistryOption(&PrinterInfoManager::OnDPLUpdateCancel, this);
}

// The option keeps the address of the progress object and not a copy.
dp::discovery::CommunicationOption
PrinterInfoManager::optionForUpdatingWithProgressInfo(common::ProgressInfo& progress) {
    return makeRegistryOption(&PrinterInfoManager::onProgressCallback, &progress);
}

int PrinterInfoManager::OnDPLAddCancel(void* param) {
    return param ? askRegistryCancel(static_cast<PrinterInfoManager*>(param)->addCancelCallback_)
                 : 0;
}

int PrinterInfoManager::OnDPLUpdateCancel(void* param) {
    return param ? askRegistryCancel(static_cast<PrinterInfoManager*>(param)->updateCancelCallback_)
                 : 0;
}

int PrinterInfoManager::onProgressCallback(void* param) {
    // One call both drives the progress object and asks for cancelling: true from invoke becomes
    // 1, which stops the exchange.
    return param && static_cast<common::ProgressInfo*>(param)->invoke() ? 1 : 0;
}

// Reports the printer's name and kind of connection. IPv4 and IPv6 count alike as "NW", and a port
// type not listed here stays "Unknown".
void PrinterInfoManager::sendGAInfoPrinter(const dp::discovery::PrinterInfo& info) {
    const char* connection = "Unknown";
    switch (info.portType()) {
    case dp::discovery::PrinterPortType::IPv4:
    case dp::discovery::PrinterPortType::IPv6:
        connection = "NW";
        break;
    case dp::discovery::PrinterPortType::Usb:
        connection = "USB";
        break;
    default:
        break;
    }
    auto& analytics = common::GAManager::instance();
    analytics.setParamString(common::PARAMETER_EVENT_NAME_DPL, common::PARAMETER_KEY_DPL_PRINTER,
                             info.printerName());
    analytics.setParamString(common::PARAMETER_EVENT_NAME_DPL, common::PARAMETER_KEY_CONNECTION,
                             connection);
    // Both parameters must be set before this call, which records the event they belong to.
    analytics.recordParameterInfo(common::PARAMETER_EVENT_NAME_DPL);
}

} // namespace qmk::model
