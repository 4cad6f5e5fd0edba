// A short-lived query of the current printer's live information: the media
// and paper in its sources, bin states, ink and waste ink, detailed status,
// MAC addresses and calibration data. Each exchange retries as the caller
// asks and is cancelled when the caller's progress information says so. The
// answers are the printer library's own result codes.
#pragma once

#include "qmk/common/FunctionalTask.h"

#include "dp/Result.h"
#include "dp/discovery/CalibrationInfo.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/CurrentPaperInfo.h"
#include "dp/discovery/DeviceServiceAccessor.h"
#include "dp/discovery/InkStatus.h"
#include "dp/discovery/InputBinStatus.h"
#include "dp/discovery/MacAddressInfo.h"
#include "dp/discovery/MediaServiceAccessor.h"
#include "dp/discovery/PrinterDetailStatus.h"
#include "dp/discovery/WasteInkStatus.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ReceiveStatus {
public:
    using RetrySetting = dp::discovery::RetrySetting;
    using OptionalRetries = std::vector<dp::discovery::OptionalRetrySetting>;

    explicit ReceiveStatus(common::ProgressInfo progress);

    // Each answers 6 for a null output, without asking the printer, and 1
    // without a current printer; a retry argument left null keeps the
    // library's default (connect 5 and 5, USB 0 and 0, no optional retries).
    dp::Result receiveInputbinStatus(std::vector<dp::discovery::InputBinStatus>* out,
                                     const RetrySetting* connectRetry = nullptr,
                                     const RetrySetting* usbRetry = nullptr,
                                     const OptionalRetries* optionalRetries = nullptr);
    dp::Result
    receiveCurrentCustomPapertype(std::vector<dp::discovery::CurrentCustomPaperTypeInfo>* out,
                                  const RetrySetting* connectRetry = nullptr,
                                  const RetrySetting* usbRetry = nullptr,
                                  const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveCurrentPaperInfo(std::vector<dp::discovery::CurrentPaperInfo>* out,
                                       const RetrySetting* connectRetry = nullptr,
                                       const RetrySetting* usbRetry = nullptr,
                                       const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveCurrentPaperSize(std::vector<dp::discovery::CurrentPaperSizeInfo>* out,
                                       const RetrySetting* connectRetry = nullptr,
                                       const RetrySetting* usbRetry = nullptr,
                                       const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveStatusDetailList(std::vector<dp::discovery::PrinterDetailStatus>* out,
                                       const RetrySetting* connectRetry = nullptr,
                                       const RetrySetting* usbRetry = nullptr,
                                       const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveInkStatus(std::vector<dp::discovery::InkStatus>* out,
                                const RetrySetting* connectRetry = nullptr,
                                const RetrySetting* usbRetry = nullptr,
                                const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveWasteInkStatus(std::vector<dp::discovery::WasteInkStatus>* out,
                                     const RetrySetting* connectRetry = nullptr,
                                     const RetrySetting* usbRetry = nullptr,
                                     const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveMacAddress(std::vector<dp::discovery::MacAddressInfo>* out,
                                 const RetrySetting* connectRetry = nullptr,
                                 const RetrySetting* usbRetry = nullptr,
                                 const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveAdjustCalibration(bool* out, const RetrySetting* connectRetry = nullptr,
                                        const RetrySetting* usbRetry = nullptr,
                                        const OptionalRetries* optionalRetries = nullptr);
    dp::Result receiveCalibrationInfo(std::vector<dp::discovery::CalibrationInfo>* out,
                                      const RetrySetting* connectRetry = nullptr,
                                      const RetrySetting* usbRetry = nullptr,
                                      const OptionalRetries* optionalRetries = nullptr);

    // True when the caller asks to cancel.
    bool isCanceling();
    // The option of one exchange: the library's defaults, this query's cancel
    // callback, and the retries that are given.
    dp::discovery::CommunicationOption
    makeCommunicationOption(const RetrySetting* connectRetry, const RetrySetting* usbRetry,
                            const OptionalRetries* optionalRetries);
    // 0 for a null param, else whether the ReceiveStatus it points to is
    // cancelling.
    static int cancelCallback(void* param);
    // An accessor for the current printer; null without one.
    template <class Accessor> static std::unique_ptr<Accessor> getCurrentRAVOServiceAccessor();

private:
    common::ProgressInfo progress_;
};

} // namespace qmk::model
