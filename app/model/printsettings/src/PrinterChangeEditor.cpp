// The printer list and the change of the current printer.
#include "qmk/printsettings/PrinterChangeEditor.h"

#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrinterBase.h"
#include "qmk/printsettings/PrinterContext.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include <cstdint>

namespace qmk::model {

namespace {

// The library's "no current printer".
constexpr uint32_t kNoCurrentPrinter = UINT32_MAX;

// Clears the flag when the scope ends, however it ends.
class ChangingPrinterScope {
public:
    // The flag is held by reference, so the object that owns it must outlive the scope.
    explicit ChangingPrinterScope(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    // Writes false and not the earlier value, so a nested scope on the same flag would end the
    // outer one's protection early. The methods below test the flag before they open a scope.
    ~ChangingPrinterScope() { flag_ = false; }
    ChangingPrinterScope(const ChangingPrinterScope&) = delete;
    ChangingPrinterScope& operator=(const ChangingPrinterScope&) = delete;

private:
    bool& flag_;
};

} // namespace

// Replaces the model's whole list with the library's records in the library's order. That order
// matters, because a position in this list serves as the registry index in updatePrinters and
// changeCurrentPrinterIndex.
void PrinterChangeEditor::updateRegisteredPrinters() {
    PrinterInfoList printers;
    for (const PrinterInfo& record : PrinterInfoManager().printerInfos()) {
        printers.push_back(createInstance<PrinterInfo, PrinterInfoBase>(record));
    }
    context_.model->setRegisteredPrinters(printers);
}

void PrinterChangeEditor::updatePrinters() {
    updateRegisteredPrinters();
    const PrinterInfoList printers = context_.model->getRegisteredPrinters();
    // With no printers the method stops here and leaves the model's current printer as it was.
    if (printers.empty()) {
        return;
    }
    PrinterInfoManager registry;
    // The registry index is unsigned, so "none" arrives as the largest value and must be replaced
    // by 0 before it is used as a position. The choice is also written back, so that registry and
    // model name the same printer.
    uint32_t index = registry.currentPrinterIndex();
    if (index == kNoCurrentPrinter) {
        index = 0;
        registry.setCurrentPrinterIndex(0);
    }
    // The library keeps its current index within its list; a store changed
    // between the two reads falls back to the first printer.
    context_.model->setCurrentPrinter(index < printers.size() ? printers[index] : printers[0]);
}

uint32_t PrinterChangeEditor::getNumOfRegisteredPrinters() const {
    return static_cast<uint32_t>(context_.model->getRegisteredPrinters().size());
}

// Returns the first position whose record matches on the six values, or -1. Null entries are
// passed over but still count: in a list of null, A, B a match on B gives 2.
int32_t
PrinterChangeEditor::getRegisteredPrinterIndex(const std::string& name, const std::string& serialNo,
                                               PortType portType, const std::string& portName,
                                               uint32_t locationId, int32_t nicIndex) const {
    const PrinterInfoList printers = context_.model->getRegisteredPrinters();
    for (size_t i = 0; i < printers.size(); ++i) {
        if (printers[i] &&
            printers[i]->compare(name, serialNo, portType, portName, locationId, nicIndex)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t PrinterChangeEditor::getRegisteredPrinterIndexByFavoriteData(
    const favorite::PrinterInfoData& data) const {
    const int32_t index =
        getRegisteredPrinterIndex(data.name, data.serialNo, static_cast<PortType>(data.portType),
                                  data.portName, data.locationId, data.nicIndex);
    // The list is read again for this check, so an index that no longer fits it becomes -1.
    return index >= 0 && static_cast<uint32_t>(index) < getNumOfRegisteredPrinters() ? index : -1;
}

// Gives null for a negative index or one past the end, so callers can pass on a failed search
// result and test the pointer.
std::shared_ptr<PrinterInfo> PrinterChangeEditor::getRegisteredPrinter(int32_t index) const {
    const PrinterInfoList printers = context_.model->getRegisteredPrinters();
    return index >= 0 && static_cast<size_t>(index) < printers.size() ? printers[index] : nullptr;
}

void PrinterChangeEditor::setDefaultCurrentPrinterInfoData(const favorite::PrinterInfoData& data) {
    // Invalid data is ignored and an earlier default stays in place; only
    // clearDefaultCurrentPrinterInfoData removes it.
    if (data.isValid()) {
        context_.defaultCurrentPrinterInfoData = data;
    }
}

void PrinterChangeEditor::clearDefaultCurrentPrinterInfoData() {
    context_.defaultCurrentPrinterInfoData.reset();
}

// Moves the registry's index only; the model's current printer is left to the caller. It tests
// neither context flag, which lets PrinterFavoriteEditor switch printers while a favourite is
// being applied.
bool PrinterChangeEditor::changeCurrentPrinterIndex(uint32_t index, bool* changed) {
    if (changed) {
        *changed = false;
    }
    if (index >= getNumOfRegisteredPrinters()) {
        return false;
    }
    PrinterInfoManager registry;
    // The index is already current, so this counts as success with changed still false and the
    // registry is not written.
    if (registry.currentPrinterIndex() == index) {
        return true;
    }
    if (changed) {
        *changed = true;
    }
    return registry.setCurrentPrinterIndex(index);
}

MQTResult PrinterChangeEditor::changeCurrentPrinter(uint32_t index, bool* changed) {
    if (changed) {
        *changed = false;
    }
    // While a favourite is applied or another change runs, the call does nothing and reports
    // Success with changed false.
    if (context_.isDeserializingFavorite || context_.isChangingCurrentPrinter) {
        return MQTResult::Success;
    }
    // The flag must be up before fetchAll runs: a call back into this method or
    // changeCurrentPaperSizeIndex during the fetch then returns at once and cannot start a second
    // change.
    ChangingPrinterScope scope(context_.isChangingCurrentPrinter);
    MQTResult result = MQTResult::Success;
    if (changeCurrentPrinterIndex(index, changed)) {
        PrintSetting* setting = context_.printSetting();
        // The settings are fetched even if the index was already current, so choosing the same
        // printer again refreshes them. A missing setting or a failed fetch gives Nothing.
        result = setting && setting->fetchAll() ? MQTResult::Success : MQTResult::Nothing;
    }
    recordRollPaperWidth();
    return result;
}

MQTResult PrinterChangeEditor::changeCurrentPaperSizeIndex(int32_t index, bool* changed) {
    if (context_.isDeserializingFavorite || context_.isChangingCurrentPrinter) {
        return MQTResult::Success;
    }
    PrintSetting* setting = context_.printSetting();
    if (!setting) {
        return MQTResult::Success;
    }
    // Shares its flag with changeCurrentPrinter, so a paper change and a printer change shut each
    // other out.
    ChangingPrinterScope scope(context_.isChangingCurrentPrinter);
    return setting->changeCurrentPaperSizeIndex(index, changed);
}

bool PrinterChangeEditor::changeCurrentRollPaperIndex(int32_t index) {
    PrintSetting* setting = context_.printSetting();
    const bool result = setting && setting->changeCurrentRollPaperIndex(index);
    // Recorded whether or not the change succeeded, so the context follows the width the setting
    // now reports.
    recordRollPaperWidth();
    return result;
}

MQTResult PrinterChangeEditor::setRegisteredPaperSize(const std::string& paperSizeId) {
    PrintSetting* setting = context_.printSetting();
    if (!setting) {
        return MQTResult::Success;
    }
    const PaperSizeDataList sizes = setting->getAllPaperSizes();
    size_t position = 0;
    while (position < sizes.size() &&
           !(sizes[position] && sizes[position]->getId() == paperSizeId)) {
        ++position;
    }
    return changeCurrentPaperSizeIndex(static_cast<int32_t>(position), nullptr);
}

// Stores the present width as the one to compare with at the next printer change. Without a
// setting, or with a negative width, it stores 0: a plain cast would turn -1 into 4294967295.
void PrinterChangeEditor::recordRollPaperWidth() {
    PrintSetting* setting = context_.printSetting();
    const int32_t width = setting ? setting->getRollPaperWidth() : 0;
    context_.rollPaperWidthBeforeCurrentPrinterChange =
        width > 0 ? static_cast<uint32_t>(width) : 0;
}

} // namespace qmk::model
