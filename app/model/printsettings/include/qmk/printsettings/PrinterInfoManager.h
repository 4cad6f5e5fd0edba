// The registered printers as the application reaches them: a thin adapter
// over the printer library's process-wide store (records converted both
// ways, the exchanges' retries and cancel queries, the library's results as
// MQTResult). It holds no printer data, so any number of instances may talk
// to the same store; one instance runs one call at a time.
#pragma once

#include "qmk/printsettings/IAddPrinter.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/vocabulary/MQTResult.h"

#include "dp/discovery/CommunicationOption.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::common {
class ProgressInfo;
} // namespace qmk::common

namespace qmk::model {

class PrinterInfoManager : public IAddPrinter {
public:
    PrinterInfoManager() = default;
    ~PrinterInfoManager() override = default;

    // Reads what registering the printer needs, asking cancel while it
    // talks to the printer; null when that fails or was cancelled.
    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer, CancelQuery cancel,
                                ProgressReport progress) override;
    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const PrinterInfo& printer, CancelQuery cancel,
                                ProgressReport progress);
    // Registers the printer (the current printer stays) and reports it to
    // the usage analytics.
    dp::Result addPrinter(
        const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) override;
    // Refreshes the printer's stored information, asking cancel meanwhile.
    dp::Result updatePrinter(uint32_t index, CancelQuery cancel) override;

    // Whether the printer's stored paper types are out of date; needUpdate
    // stays false when the library fails.
    MQTResult needUpdatePrinter(uint32_t index, common::ProgressInfo& progress, bool& needUpdate);
    MQTResult updatePrinter(uint32_t index, common::ProgressInfo& progress);

    // Unregisters the printers, the largest index first so that the others
    // keep their places; the indexes are distinct registered ones.
    void removePrinters(std::vector<uint32_t> indexes);
    // The registered printers in the store's order, each with id and index
    // its position.
    std::vector<PrinterInfo> printerInfos() const;
    // True when the library took the index.
    bool setCurrentPrinterIndex(uint32_t index);
    // All bits set when no printer is current.
    uint32_t currentPrinterIndex() const;
    // Copies the current printer's record (identity 0, 0) into out; false,
    // out untouched, without a current printer.
    bool currentPrinter(PrinterInfo* out) const;

    dp::discovery::CommunicationOption optionForAdding();
    dp::discovery::CommunicationOption optionForUpdating();
    static dp::discovery::CommunicationOption
    optionForUpdatingWithProgressInfo(common::ProgressInfo& progress);

    // The cancel callbacks handed to the library: non-zero asks it to stop.
    static int OnDPLAddCancel(void* param);
    static int OnDPLUpdateCancel(void* param);
    static int onProgressCallback(void* param);

    // The usage report of a registration: the printer's name and
    // "NW", "USB" or "Unknown" as its connection.
    static void sendGAInfoPrinter(const dp::discovery::PrinterInfo& info);

    // Whether a cancel query is held (only while a call runs).
    bool hasAddCancelCallback() const { return static_cast<bool>(addCancelCallback_); }
    bool hasUpdateCancelCallback() const { return static_cast<bool>(updateCancelCallback_); }

private:
    CancelQuery addCancelCallback_;
    CancelQuery updateCancelCallback_;
};

} // namespace qmk::model
