// The printer list and the change of the current printer: re-reading the
// registered printers from the printer library, finding one by its identity,
// switching the library's current printer with the guard against a change
// from inside a change, and the roll paper width recorded after each change.
// Every registry query goes to a local PrinterInfoManager, so the library's
// store is the only record of the printers and the current index.
#pragma once

#include "qmk/printsettings/PortType.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

namespace favorite {
struct PrinterInfoData;
} // namespace favorite

class PrinterInfo;
struct PrinterContext;

class PrinterChangeEditor {
public:
    // The context outlives the editor.
    explicit PrinterChangeEditor(PrinterContext& context)
        : context_(context) {}

    // ---- the printer list
    // RegisteredPrinters becomes new records of the library's printers (each
    // with id and index its position); the current printer is not touched.
    void updateRegisteredPrinters();
    // updateRegisteredPrinters, then the library's current printer (the
    // first, made current in the library too, when it has none) becomes
    // CurrentPrinter; an empty list leaves CurrentPrinter as it was.
    void updatePrinters();
    uint32_t getNumOfRegisteredPrinters() const;
    // The first registered printer that PrinterInfo::compare matches; -1 for
    // none.
    int32_t getRegisteredPrinterIndex(const std::string& name, const std::string& serialNo,
                                      PortType portType, const std::string& portName,
                                      uint32_t locationId, int32_t nicIndex) const;
    // The same for a favourite's printer; -1 for none.
    int32_t getRegisteredPrinterIndexByFavoriteData(const favorite::PrinterInfoData& data) const;
    // Null outside the list.
    std::shared_ptr<PrinterInfo> getRegisteredPrinter(int32_t index) const;

    // ---- the start-up favourite's printer
    // Keeps a copy of a valid record; an invalid one leaves the stored one.
    void setDefaultCurrentPrinterInfoData(const favorite::PrinterInfoData& data);
    void clearDefaultCurrentPrinterInfoData();

    // ---- changes
    // Makes index the library's current printer: false for an index outside
    // the list or one the library refuses. changed (may be null) is true
    // when the library was asked, which it is only for another index.
    bool changeCurrentPrinterIndex(uint32_t index, bool* changed);
    // The guarded change: 0 without effect while a change or a favourite is
    // under way; else the switch, the print settings re-read when it
    // succeeded (0, or 1 when the re-read failed; 0 when the switch failed),
    // and in every case the roll paper width recorded. CurrentPrinter stays.
    MQTResult changeCurrentPrinter(uint32_t index, bool* changed);
    // The print settings' paper size change under the same guard.
    MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed);
    // The print settings' roll paper change, then the width recorded.
    bool changeCurrentRollPaperIndex(int32_t index);
    // The position of the first paper size of this id (the number of sizes
    // when none has it) through the guarded paper size change.
    MQTResult setRegisteredPaperSize(const std::string& paperSizeId);
    // Records the print settings' roll paper width (0 without them).
    void recordRollPaperWidth();

private:
    PrinterContext& context_;
};

} // namespace qmk::model
