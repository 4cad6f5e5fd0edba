/*
 * Searches for printers and collects the ones the user marks for registration. The shown list
 * holds the registered rows first and the newly found ones after them, an order that
 * onRegisterPrinter relies on. If the search type is by IP address, a child window edits a copy of
 * the search setting, which is copied back unless the entry was cancelled. onSearchPrinter then
 * starts the search, and onRegisterPrinter leaves the chosen records in targetPrinters_ before
 * closing.
 */
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"

#include "qmk/presentation/printerhistory/PrinterHistoryPropertyIds.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/printsettings/PrinterInfoConverter.h"

#include <algorithm>
#include <string>

namespace qmk::view_model {

PrinterSearchWindowPresentationModel::~PrinterSearchWindowPresentationModel() {
    // The rows are shared and may outlive this window, so each has to forget it as an observer.
    for (const auto& entry : m_SearchedPrinters) {
        if (entry) {
            entry->removeObserver(this);
        }
    }
    // A search still running calls nobody back, and the search model, which
    // goes with this window, tells it nothing more as it stops the search.
    if (const auto manager = getManager()) {
        manager->cancel();
        manager->removeObserver(this);
    }
    if (const auto setting = getSearchSetting()) {
        setting->removeObserver(this);
    }
}

std::shared_ptr<PrinterSearchWindowPresentationModel>
PrinterSearchWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrinterSearchWindowPresentationModel,
                               PrinterSearchWindowPresentationModelBase>(parent);
}

void PrinterSearchWindowPresentationModel::setForSelfSearchedPrinters(
    PrinterInfoPresentationModelList printers) {
    // The window observes exactly the rows it currently holds, because their mark changes decide
    // whether register is offered. The old rows are released before the base replaces the list,
    // since afterwards they could no longer be reached from here.
    for (const auto& entry : m_SearchedPrinters) {
        if (entry) {
            entry->removeObserver(this);
        }
    }
    PrinterSearchWindowPresentationModelBase::setForSelfSearchedPrinters(std::move(printers));
    for (const auto& entry : m_SearchedPrinters) {
        if (entry) {
            entry->addObserver(this);
        }
    }
}

PrinterInfoPresentationModelList PrinterSearchWindowPresentationModel::convertSearchedPrinters(
    model::SearchedPrinterList found) const {
    // Built afresh on each call and swapped in at the end, so records of printers that are no
    // longer found are dropped.
    decltype(foundRecords_) kept;
    PrinterInfoPresentationModelList entries;
    for (const auto& printer : found) {
        if (!printer) {
            continue;
        }
        std::shared_ptr<model::PrinterInfo> record;
        // Matching is by pointer, not by name or serial number. A printer object seen in the
        // previous call keeps its record, and only a new object is converted.
        for (const auto& [seen, known] : foundRecords_) {
            if (seen == printer) {
                record = known;
            }
        }
        if (!record) {
            record = std::make_shared<model::PrinterInfo>(
                model::PrinterInfoConverter::convertDplToQmk(*printer));
        }
        kept.emplace_back(printer, record);
        entries.push_back(PrinterInfoPresentationModel::convert(record));
    }
    foundRecords_ = std::move(kept);
    return entries;
}

void PrinterSearchWindowPresentationModel::onRegisteredPrintersChanged() {
    const auto registered = getRegisteredPrinters();
    for (const auto& entry : registered) {
        // Registered printers appear marked and flagged as registered, which sets them apart from
        // newly found ones.
        entry->setIsTarget(true);
        entry->setNotRegistered(false);
    }
    // Only the registered rows are shown at this point; onSearchedPrintersChanged puts the found
    // ones after them.
    setSearchedPrinterItems(registered);
}

namespace {

// Whether two entries name one printer: its model and serial number, or
// where a serial number is missing its model and port.
bool samePrinter(const PrinterInfoPresentationModel& one, const std::string& name,
                 const std::string& serialNo, const std::string& portName) {
    if (one.getName() != name) {
        return false;
    }
    // The serial number decides only when both sides have one. With equal names, "A1" and "B2" are
    // different printers even on the same port, while "A1" and an empty serial are the same
    // printer if the ports match.
    if (!one.getSerialNo().empty() && !serialNo.empty()) {
        return one.getSerialNo() == serialNo;
    }
    return one.getPortName() == portName;
}

bool listed(const PrinterInfoPresentationModelList& entries, const std::string& name,
            const std::string& serialNo, const std::string& portName) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry && samePrinter(*entry, name, serialNo, portName);
    });
}

} // namespace

void PrinterSearchWindowPresentationModel::onSearchedPrintersChanged() {
    // A printer found that is registered already keeps its registered row
    // (marked, fixed); one found twice is listed once.
    auto items = getRegisteredPrinters();
    // items grows inside the loop, so each found row is compared with the registered rows and also
    // with the found rows accepted before it.
    for (const auto& entry : getSearchedPrinters()) {
        if (entry && listed(items, entry->getName(), entry->getSerialNo(), entry->getPortName())) {
            continue;
        }
        items.push_back(entry);
    }
    setSearchedPrinterItems(std::move(items));
    updateIsRegisterPrinterEnable();
}

void PrinterSearchWindowPresentationModel::updateIsRegisterPrinterEnable() {
    bool marked = false;
    // Only found rows are counted. Registered rows are marked as well, and counting them would
    // offer register with nothing new to add.
    for (const auto& entry : getSearchedPrinters()) {
        marked = marked || (entry && entry->getIsTarget());
    }
    setIsRegisterPrinterEnable(!getIsSearching() && marked);
}

// What the window adds before the base's handling: an entry marked or
// unmarked, whoever did it, offers register anew.
void PrinterSearchWindowPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable* source,
                                                                  model::Observer* originator) {
    if (id == model::pid::PrinterInfoPresentationModel_IsTarget) {
        updateIsRegisterPrinterEnable();
    }
    PrinterSearchWindowPresentationModelBase::recievePropertyChanged(id, source, originator);
}

void PrinterSearchWindowPresentationModel::onIsSearchingChanged() {
    // Only the search command is switched here; register is re-evaluated by the callback given to
    // the search.
    setIsSearchPrinterEnable(!getIsSearching());
}

void PrinterSearchWindowPresentationModel::onCheckSearchType() {
    // Clears the result of an earlier address entry. Otherwise one cancelled entry would keep
    // blocking onSearchPrinter, even after another search type was picked.
    isAddressEntryCancelled_ = false;
    const auto type = getCurrentSearchType();
    if (type && type->getTypeID() == model::PrinterSearchType::IPAddress) {
        onOpenPrinterIPInputWindow();
    }
}

void PrinterSearchWindowPresentationModel::onOpenPrinterIPInputWindow() {
    auto child = PrinterIPInputWindowPresentationModel::create(this);
    // The values are copied into the child's own setting, so edits there do not touch this
    // window's setting until onClosePrinterIPInputWindow copies them back.
    if (const auto setting = getSearchSetting()) {
        *child->getSearchSetting() = *setting;
    }
    setPrinterIPInputWindow(std::move(child));
}

void PrinterSearchWindowPresentationModel::onClosePrinterIPInputWindow() {
    if (const auto child = getPrinterIPInputWindow()) {
        // Must be read before the child is released below. A cancelled entry leaves this window's
        // setting unchanged and also makes onSearchPrinter return without searching.
        isAddressEntryCancelled_ = child->getIsSettingCancel();
        const auto setting = getSearchSetting();
        if (!isAddressEntryCancelled_ && setting) {
            *setting = *child->getSearchSetting();
        }
    }
    setPrinterIPInputWindow(nullptr);
}

void PrinterSearchWindowPresentationModel::onSearchPrinter() {
    const auto manager = getManager();
    const auto setting = getSearchSetting();
    if (isAddressEntryCancelled_ || !manager || !setting) {
        return;
    }
    // The callback captures a bare this, which is why the destructor cancels the manager.
    manager->searchPrinterAsync(*setting, [this] { updateIsRegisterPrinterEnable(); });
}

void PrinterSearchWindowPresentationModel::onRegisterPrinter() {
    const auto manager = getManager();
    // Without a manager there are no records to match, so nothing is collected and the window
    // closes as cancelled.
    const auto found =
        manager ? manager->searchedPrinterInfos() : std::vector<dp::discovery::PrinterInfo>{};
    const auto registered = getRegisteredPrinters();
    const auto shown = getSearchedPrinterItems();
    // No row beyond the registered ones means there is nothing to register, which counts as a
    // cancel.
    if (shown.size() <= registered.size()) {
        isRegisterCancel_ = true;
        close();
        return;
    }
    // Skips the registered rows at the front: with 2 registered and 5 shown, only positions 2 to 4
    // are examined.
    for (auto it = shown.begin() + static_cast<std::ptrdiff_t>(registered.size());
         it != shown.end(); ++it) {
        const auto& entry = *it;
        if (!entry || !entry->getIsTarget()) {
            continue;
        }
        // Rows lead back to the discovery records through an exact match of name, serial number
        // and port, because the caller needs the records and not the rows.
        for (const auto& record : found) {
            if (entry->getName() == record.printerName() &&
                entry->getSerialNo() == record.serialNo() &&
                entry->getPortName() == record.portName()) {
                // A printer is registered once, however often it was found.
                const bool handedOver = std::any_of(
                    targetPrinters_.begin(), targetPrinters_.end(), [&](const auto& target) {
                        return target.printerName() == record.printerName() &&
                               target.serialNo() == record.serialNo() &&
                               target.portName() == record.portName();
                    });
                // The looser rule of samePrinter applies here, so a record without a serial number
                // is still recognised as registered by its name and port.
                if (!handedOver && !listed(registered, record.printerName(), record.serialNo(),
                                           record.portName())) {
                    targetPrinters_.push_back(record);
                }
            }
        }
    }
    // Rows were shown but none was marked or matched, so the outcome is again a cancel.
    if (targetPrinters_.empty()) {
        isRegisterCancel_ = true;
    }
    close();
}

void PrinterSearchWindowPresentationModel::onCancelRegister() {
    if (const auto manager = getManager()) {
        // The search is stopped before closing, since its results are no longer wanted.
        manager->cancel();
    }
    isRegisterCancel_ = true;
    close();
}

bool PrinterSearchWindowPresentationModel::onWindowClose() {
    if (const auto manager = getManager()) {
        manager->cancel();
    }
    // Closing the window has the same outcome as onCancelRegister, without a second close().
    isRegisterCancel_ = true;
    return false;
}

void PrinterSearchWindowPresentationModel::initialize() {
    PrinterSearchWindowPresentationModelBase::initialize();
    // Each window gets its own manager and setting. The setters subscribe the window and fill its
    // fields, so the base must be initialized first.
    setManager(model::SearchPrinterWindowManager::create());
    setSearchSetting(model::SearchSetting::create());
}

} // namespace qmk::view_model
