/*
 * Asks the current printer for its state: paper, ink, trays, calibration and addresses. Some
 * queries go through the library's printer manager, others through a service accessor made for the
 * current printer. Both ways share an option that carries the caller's retry settings and a cancel
 * callback, which leads back to this object's progress during the exchange. Answers go to the
 * caller's output, and the library's result code is returned unchanged.
 */
#include "qmk/printsettings/ReceiveStatus.h"

#include "dp/Result.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <utility>

namespace qmk::model {

using dp::discovery::CommunicationOption;

ReceiveStatus::ReceiveStatus(common::ProgressInfo progress)
    : progress_(std::move(progress)) {}

// Calls the progress object anew each time and stores no answer, so a cancel is noticed at the
// library's next question.
bool ReceiveStatus::isCanceling() {
    return progress_.invoke();
}

// The option holds a bare pointer to this object, which must therefore outlive each exchange that
// uses the option. A null retry pointer means that setting is not touched and the option keeps its
// own default.
CommunicationOption ReceiveStatus::makeCommunicationOption(const RetrySetting* connectRetry,
                                                           const RetrySetting* usbRetry,
                                                           const OptionalRetries* optionalRetries) {
    CommunicationOption option;
    option.setCancelCallbackFunc(&ReceiveStatus::cancelCallback);
    option.setCancelCallbackParam(this);
    if (connectRetry != nullptr) {
        option.setConnectRetry(*connectRetry);
    }
    if (usbRetry != nullptr) {
        option.setUsbRetry(*usbRetry);
    }
    if (optionalRetries != nullptr) {
        // Optional retries are added one by one in the caller's order; an empty list adds nothing,
        // just like a null one.
        for (const auto& retry : *optionalRetries) {
            option.addOptionalRetryList(retry);
        }
    }
    return option;
}

// The static function the library can call; it turns the pointer back into the object. Without one
// it answers 0, so the exchange goes on.
int ReceiveStatus::cancelCallback(void* param) {
    if (param == nullptr) {
        return 0;
    }
    return static_cast<ReceiveStatus*>(param)->isCanceling() ? 1 : 0;
}

// Makes a new accessor for the printer that is current at this moment and hands it to the caller.
// A later change of printer does not redirect it. Null means there is no current printer.
template <class Accessor> std::unique_ptr<Accessor> ReceiveStatus::getCurrentRAVOServiceAccessor() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    if (!configuration) {
        return nullptr;
    }
    return std::make_unique<Accessor>(configuration->printerInfo());
}

// The template's body is in this source file, so other files can link only to the accessor types
// listed here. A further type needs its own line.
template std::unique_ptr<dp::discovery::DeviceServiceAccessor>
ReceiveStatus::getCurrentRAVOServiceAccessor<dp::discovery::DeviceServiceAccessor>();
template std::unique_ptr<dp::discovery::MediaServiceAccessor>
ReceiveStatus::getCurrentRAVOServiceAccessor<dp::discovery::MediaServiceAccessor>();

namespace {

// A query to the current printer's accessor: 6 without an output, 1
// without a printer, else what the accessor answers.
template <class Accessor, class Out, class Query>
dp::Result ReceiveFromCurrentPrinter(Out* out, Query&& query) {
    // Checked before the printer is looked up, so a null output gives ResultMissingArgument even
    // when there is no printer either.
    if (out == nullptr) {
        return dp::ResultMissingArgument;
    }
    auto accessor = ReceiveStatus::getCurrentRAVOServiceAccessor<Accessor>();
    if (!accessor) {
        return dp::ResultFailure;
    }
    // The accessor is destroyed when this function returns, so a query must finish its work before
    // returning and keep no reference to it.
    return query(*accessor);
}

} // namespace

// Writes one method per use: Query is the method's name, Record the element type of the output
// vector, and Fetch the manager's function. There is no test for a current printer here; that case
// is left to the manager's own result.
#define QMK_RECEIVE_FROM_MANAGER_(Query, Record, Fetch)                                            \
    dp::Result ReceiveStatus::Query(                                                               \
        std::vector<dp::discovery::Record>* out, const RetrySetting* connectRetry,                 \
        const RetrySetting* usbRetry, const OptionalRetries* optionalRetries) {                    \
        if (out == nullptr) {                                                                      \
            return dp::ResultMissingArgument;                                                      \
        }                                                                                          \
        const auto option = makeCommunicationOption(connectRetry, usbRetry, optionalRetries);      \
        return dp::print::PrinterManager::instance().Fetch(option, out);                           \
    }

// For example, this use defines receiveInputbinStatus, which fills a vector of InputBinStatus
// through fetchInputbinStatusOfCurrentPrinter.
QMK_RECEIVE_FROM_MANAGER_(receiveInputbinStatus, InputBinStatus,
                          fetchInputbinStatusOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveCurrentCustomPapertype, CurrentCustomPaperTypeInfo,
                          fetchCurrentCustomPapertypeOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveCurrentPaperInfo, CurrentPaperInfo,
                          fetchCurrentPaperInfoOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveCurrentPaperSize, CurrentPaperSizeInfo,
                          fetchCurrentPaperSizeOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveStatusDetailList, PrinterDetailStatus,
                          fetchStatusDetailListOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveInkStatus, InkStatus, fetchInkStatusOfCurrentPrinter)
QMK_RECEIVE_FROM_MANAGER_(receiveWasteInkStatus, WasteInkStatus,
                          fetchWasteInkStatusOfCurrentPrinter)

#undef QMK_RECEIVE_FROM_MANAGER_

dp::Result ReceiveStatus::receiveMacAddress(std::vector<dp::discovery::MacAddressInfo>* out,
                                            const RetrySetting* connectRetry,
                                            const RetrySetting* usbRetry,
                                            const OptionalRetries* optionalRetries) {
    // The option is built inside the lambda, so it is made only after the output and the printer
    // have both been found. Capturing by reference works because the lambda runs before this
    // method returns.
    return ReceiveFromCurrentPrinter<dp::discovery::DeviceServiceAccessor>(
        out, [&](auto& accessor) {
            return accessor.receiveMacAddress(
                makeCommunicationOption(connectRetry, usbRetry, optionalRetries), out);
        });
}

// The output is a single bool and not a vector; the helper takes any output type, since it only
// tests the pointer for null.
dp::Result ReceiveStatus::receiveAdjustCalibration(bool* out, const RetrySetting* connectRetry,
                                                   const RetrySetting* usbRetry,
                                                   const OptionalRetries* optionalRetries) {
    return ReceiveFromCurrentPrinter<dp::discovery::DeviceServiceAccessor>(
        out, [&](auto& accessor) {
            return accessor.receiveAdjustCalibration(
                makeCommunicationOption(connectRetry, usbRetry, optionalRetries), out);
        });
}

dp::Result ReceiveStatus::receiveCalibrationInfo(std::vector<dp::discovery::CalibrationInfo>* out,
                                                 const RetrySetting* connectRetry,
                                                 const RetrySetting* usbRetry,
                                                 const OptionalRetries* optionalRetries) {
    // Calibration records come from the media service, unlike the two queries above, which use the
    // device service.
    return ReceiveFromCurrentPrinter<dp::discovery::MediaServiceAccessor>(out, [&](auto& accessor) {
        return accessor.receiveCalibrationInfo(
            makeCommunicationOption(connectRetry, usbRetry, optionalRetries), out);
    });
}

} // namespace qmk::model
