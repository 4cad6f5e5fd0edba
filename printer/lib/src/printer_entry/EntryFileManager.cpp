// The registered-printer store and its XML.
#include "dp/printer_entry/EntryFileManager.h"

#include "printer_entry/EntryFileXml.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlElement.h"
#include "utility/CommonServices.h"
#include "utility/LeadingNumber.h"

#include "dp/utility/File.h"
#include "dp/utility/Path.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

namespace dp::printer_entry {

using dp::discovery::PrinterInfo;
using dp::discovery::PrinterPortType;
using dp::utility::File;
using dp::utility::Path;
using qmk::common::XmlElement;
using qmk::common::XmlNode;

namespace internal {

namespace {

std::string firstText(const XmlElement& element, const char* name) {
    const auto child = element.findFirstChildElement(name);
    return child ? child->getValue() : std::string();
}

// The key of a device-id element: its key attribute, else the first
// attribute by name; empty without attributes.
std::string deviceIdKey(const XmlElement& element) {
    const auto attributes = element.getAttributes();
    if (const auto key = attributes.find(attribute_name::DeviceIdKey); key != attributes.end()) {
        return key->second->getValue();
    }
    const XmlNode* first = nullptr;
    for (const auto& [name, attribute] : attributes) {
        if (first == nullptr || name < first->getName()) {
            first = attribute.get();
        }
    }
    return first != nullptr ? first->getValue() : std::string();
}

// Whether the element's first entryid holds a number that is an id.
bool statesEntryId(const XmlElement& element) {
    const auto child = element.findFirstChildElement(node_name::EntryId);
    if (!child) {
        return false;
    }
    // As the leading-number parser reads it: white space, a sign, a digit.
    const std::string text = child->getValue();
    std::size_t pos = text.find_first_not_of(" \t\n\v\f\r");
    if (pos != std::string::npos && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    return pos < text.size() && text[pos] >= '0' && text[pos] <= '9' &&
           dp::internal::leadingNumber<std::int32_t>(text) >= 0;
}

} // namespace

std::vector<std::shared_ptr<XmlElement>> printerElements(const EntryFilePrinterData& printer) {
    const PrinterInfo info = printer.printerInfo();
    std::vector<std::shared_ptr<XmlElement>> elements{
        XmlNode::createElement(node_name::EntryId, std::to_string(printer.entryId()), 0),
        XmlNode::createElement(node_name::DeviceName, info.deviceName(), 0),
        XmlNode::createElement(node_name::PrinterName, info.printerName(), 0),
        XmlNode::createElement(node_name::SerialNo, info.serialNo(), 0),
        XmlNode::createElement(node_name::PortName, info.portName(), 0),
        XmlNode::createElement(node_name::PortType,
                               std::to_string(static_cast<int>(info.portType())), 0)};
    if (info.portType() == PrinterPortType::Usb) {
        elements.push_back(
            XmlNode::createElement(node_name::LocationID, std::to_string(info.locationId()), 0));
    }
    if (info.portType() == PrinterPortType::IPv6) {
        elements.push_back(
            XmlNode::createElement(node_name::NicIndex, std::to_string(info.nicIndex()), 0));
    }
    for (const auto& [key, value] : info.deviceIds()) {
        auto element = XmlNode::createElement(node_name::DeviceId, value, 0);
        element->addAttribute(attribute_name::DeviceIdKey, key);
        elements.push_back(element);
    }
    return elements;
}

EntryFilePrinterData printerFromElement(const XmlElement& element) {
    using dp::internal::leadingNumber;
    const auto entryId = static_cast<unsigned int>(
        leadingNumber<std::int32_t>(firstText(element, node_name::EntryId)));
    const auto portType = static_cast<PrinterPortType>(
        leadingNumber<std::int32_t>(firstText(element, node_name::PortType)));
    unsigned int locationId = 0;
    int nicIndex = 0;
    if (portType == PrinterPortType::Usb) {
        locationId = static_cast<unsigned int>(static_cast<std::uint64_t>(
            leadingNumber<std::int64_t>(firstText(element, node_name::LocationID))));
    }
    if (portType == PrinterPortType::IPv6) {
        nicIndex = leadingNumber<std::int32_t>(firstText(element, node_name::NicIndex));
    }
    PrinterInfo::DeviceIds deviceIds;
    for (const auto& deviceId : element.findChildElements(node_name::DeviceId)) {
        deviceIds.emplace_back(deviceIdKey(*deviceId), deviceId->getValue());
    }
    return EntryFilePrinterData(entryId,
                                PrinterInfo(firstText(element, node_name::DeviceName),
                                            firstText(element, node_name::PrinterName),
                                            firstText(element, node_name::SerialNo),
                                            firstText(element, node_name::PortName), "", 0, 0, 0,
                                            portType, locationId, nicIndex, deviceIds));
}

std::vector<std::shared_ptr<XmlElement>> listElements(const EntryFileData& list) {
    auto printers = XmlNode::createElement(PrintersNodeName, 0);
    for (const auto& printer : list.printers()) {
        auto element = XmlNode::createElement(PrinterNodeName, 0);
        for (const auto& child : printerElements(printer)) {
            element->addChild(child);
        }
        printers->addChild(element);
    }
    return {printers};
}

std::vector<EntryFilePrinterData> listFromElement(const XmlElement* rootElement,
                                                  std::vector<bool>* idStated) {
    std::vector<EntryFilePrinterData> printers;
    if (idStated != nullptr) {
        idStated->clear();
    }
    if (rootElement == nullptr) {
        return printers;
    }
    const auto list = rootElement->findFirstChildElement(PrintersNodeName);
    if (!list) {
        return printers;
    }
    for (const auto& printer : list->findChildElements(PrinterNodeName)) {
        printers.push_back(printerFromElement(*printer));
        if (idStated != nullptr) {
            idStated->push_back(statesEntryId(*printer));
        }
    }
    return printers;
}

std::vector<std::size_t> giveUniqueEntryIds(std::vector<EntryFilePrinterData>& printers,
                                            const std::vector<bool>& idStated) {
    std::set<unsigned int> used;
    std::vector<std::size_t> renumbered;
    for (std::size_t i = 0; i < printers.size(); ++i) {
        const bool stated = i < idStated.size() && idStated[i];
        if (!stated || !used.insert(printers[i].entryId()).second) {
            renumbered.push_back(i);
        }
    }
    unsigned int candidate = kLargestEntryId;
    for (const std::size_t i : renumbered) {
        while (used.count(candidate) != 0) {
            --candidate;
        }
        used.insert(candidate);
        printers[i] = EntryFilePrinterData(candidate, printers[i].printerInfo());
    }
    return renumbered;
}

} // namespace internal

EntryFileManager::EntryFileManager() {
    load();
}

std::string EntryFileManager::filePath() const {
    const std::string folder = saveDirectory();
    return folder.empty() ? folder : Path::AppendPathComponent(folder, EntryPrinterFileName);
}

dp::Result EntryFileManager::load() {
    const std::string path = filePath();
    const auto document = path.empty() ? nullptr : dp::internal::loadXmlFile(path);
    std::vector<bool> idStated;
    auto printers =
        internal::listFromElement(document ? document->getRootElement().get() : nullptr, &idStated);
    // A damaged file may repeat an id or lack one: such a printer gets a free
    // id and a folder of its own, so that no two printers share a folder and
    // removing one never touches another's files. The folders are made once
    // the repaired list is saved, so a later load repeats no repair.
    const std::vector<std::size_t> renumbered = internal::giveUniqueEntryIds(printers, idStated);
    replacePrinters(std::move(printers));
    if (!renumbered.empty() && save() == ResultSuccess) {
        for (const std::size_t index : renumbered) {
            getPrinter(static_cast<unsigned int>(index)).createFilesDirectory();
        }
    }
    return ResultSuccess;
}

dp::Result EntryFileManager::save() const {
    const std::string path = filePath();
    if (path.empty()) {
        return ResultOperationFailed;
    }
    try {
        auto root = XmlNode::createElement(RootNodeName, 0);
        for (const auto& child : internal::listElements(*this)) {
            root->addChild(child);
        }
        auto document = XmlNode::createDocument(root, 0);
        document->setVersion("1.0");
        document->setEncoding("UTF-8");
        return dp::internal::saveXmlFile(*document, path) ? ResultSuccess : ResultOperationFailed;
    } catch (const std::exception&) {
        return ResultOperationFailed;
    }
}

std::string EntryFileManager::saveDirectory() const {
    const std::string folder = Path::GetEntryPrinterDirectory();
    if (!folder.empty() && !File::GetFileExist(folder)) {
        File::MakeDirectory(folder, true);
    }
    return folder;
}

unsigned int EntryFileManager::availableUniqueId() const {
    // A damaged file may repeat an id; the smallest free one is still free.
    std::set<unsigned int> used;
    for (const auto& printer : printers()) {
        used.insert(printer.entryId());
    }
    unsigned int candidate = 0;
    for (const unsigned int id : used) {
        if (id != candidate) {
            break;
        }
        ++candidate;
    }
    return candidate;
}

dp::Result EntryFileManager::add(const PrinterInfo& printerInfo, const std::string& popHeaderFile,
                                 const std::vector<std::string>& mediaDirectories,
                                 const std::string& printCapabilityFile,
                                 const std::string& printStatusFile,
                                 const std::string& mediaInfoFile) {
    return insert(count(), printerInfo, popHeaderFile, mediaDirectories, printCapabilityFile,
                  printStatusFile, mediaInfoFile);
}

dp::Result EntryFileManager::insert(unsigned int index, const PrinterInfo& printerInfo,
                                    const std::string& popHeaderFile,
                                    const std::vector<std::string>& mediaDirectories,
                                    const std::string& printCapabilityFile,
                                    const std::string& printStatusFile,
                                    const std::string& mediaInfoFile) {
    if (index > count()) {
        return ResultInvalidArgument;
    }
    if (saveDirectory().empty()) {
        return ResultOperationFailed;
    }
    const EntryFilePrinterData printer(availableUniqueId(), printerInfo);
    // The files first: the printer is listed only once its folder is complete.
    if (!printer.writeFiles(popHeaderFile, mediaDirectories, {}, printCapabilityFile,
                            printStatusFile, mediaInfoFile, false)) {
        printer.removeAllFiles();
        return ResultOperationFailed;
    }
    insertPrinter(index, printer);
    if (save() != ResultSuccess) {
        erasePrinter(index);
        printer.removeAllFiles();
        return ResultOperationFailed;
    }
    return ResultSuccess;
}

dp::Result EntryFileManager::update(unsigned int index, const std::string& popHeaderFile,
                                    const std::vector<std::string>& mediaDirectories,
                                    const std::vector<std::string>& deletedPaperTypes,
                                    const std::string& printCapabilityFile,
                                    const std::string& printStatusFile,
                                    const std::string& mediaInfoFile) {
    const EntryFilePrinterData printer = getPrinter(index);
    const std::string folder = printer.filesRootDirectory();
    if (folder.empty()) {
        return ResultOperationFailed;
    }
    // The folder is kept aside while the files are replaced, so a failed
    // update leaves the printer as it was. Its name is no entry id.
    // Appended piece by piece: gcc 12 at -O3 warns falsely of an overlapping
    // copy in "." + std::to_string(...) (-Wrestrict).
    std::string keptName = ".";
    keptName += std::to_string(printer.entryId());
    keptName += ".kept";
    const std::string kept = Path::AppendPathComponent(saveDirectory(), keptName);
    File::RemoveItem(kept);
    if (!File::CopyItem(folder, kept, false)) {
        File::RemoveItem(kept);
        return ResultOperationFailed;
    }
    if (!printer.writeFiles(popHeaderFile, mediaDirectories, deletedPaperTypes, printCapabilityFile,
                            printStatusFile, mediaInfoFile, true)) {
        File::MoveItem(kept, folder, true);
        return ResultOperationFailed;
    }
    File::RemoveItem(kept);
    return ResultSuccess;
}

dp::Result EntryFileManager::remove(unsigned int index) {
    const EntryFilePrinterData printer = getPrinter(index);
    erasePrinter(index);
    // Listed until the list without it is saved, so it never loses its files
    // while it is still registered.
    if (save() != ResultSuccess) {
        insertPrinter(index, printer);
        return ResultOperationFailed;
    }
    printer.removeAllFiles();
    return ResultSuccess;
}

} // namespace dp::printer_entry
