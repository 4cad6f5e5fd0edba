/*
 * Rebuilds the printer info XML file from the stored printer entries. update() starts an empty
 * "Printers" document, adds a "Printer" element for each entry up to the first unreadable one, and
 * saves the result. Each element carries a combined name, the serial number and the ids of the
 * visible paper types, which come from that entry's pop header file. Exceptions are caught stage
 * by stage, so a partly built document is still written and the caller gets no report.
 */
#include "qmk/printsettings/PrinterInfoFile.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlNode.h"
#include "qmk/userdata/UserDataPath.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace qmk::model {
namespace {

using common::FileSystemUtils;
using common::XmlDocument;
using common::XmlElement;
using common::XmlNode;

// A decimal number with leading blanks and a sign; text after the digits is
// ignored. False when there is no number or it leaves the 32-bit range.
bool readPrinterInfoPortType(const std::string& text, int32_t& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so an old ERANGE
    // would be taken for this call's result.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    // With end == begin no digits were found: "" and "abc" fail, while " 2x" gives 2. A number
    // such as 3000000000 fits long long and is turned down by the range test.
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

std::string makePrinterInfoPrinterName(int32_t portType, const std::string& deviceName,
                                       const std::string& portName, const std::string& nicIndex) {
    // For device "D", port "P" and index "4", type 2 gives "D,P%4", type 3 gives "D,USB:P" and any
    // other type gives "D,P".
    switch (portType) {
    case 2:
        return deviceName + "," + portName + "%" + nicIndex;
    case 3:
        return deviceName + ",USB:" + portName;
    default:
        return deviceName + "," + portName;
    }
}

// The visible paper types of the printer's stored pop header, in its order.
void addPrinterInfoMedias(const std::string& entryId, XmlElement& medias) {
    const std::string path = UserDataPath::getPopHeaderFilePath(entryId);
    // Each early return in this function leaves the Medias element empty, and the printer stays in
    // the list.
    if (path.empty()) {
        return;
    }
    const auto document = XmlDocument::create(path);
    if (!document || !document->getRootElement()) {
        return;
    }
    auto node = document->getRootElement()->findFirstChildElement("ravo:contents");
    // Goes down one level per name. The test inside the loop guards the next step, and the one
    // after it covers the last level.
    for (const char* name : {"ravo:param_set", "ravo:papertype_info_list"}) {
        if (!node) {
            return;
        }
        node = node->findFirstChildElement(name);
    }
    if (!node) {
        return;
    }
    for (const auto& paperType : node->findChildElements("ravo:papertype_info")) {
        const std::string id = paperType->getAttributeValue("id");
        // The text must be exactly "ON"; "on" would be skipped, and so is an entry without an id.
        if (paperType->findFirstChildElementValue("ravo:visible") == "ON" && !id.empty()) {
            medias.addChildElement("Media", id);
        }
    }
}

// Adds one "Printer" to the root; false when the printer cannot be read.
bool addPrinterInfoPrinter(const XmlElement& printer, XmlElement& root) {
    const std::string entryId = printer.findFirstChildElementValue("entryid");
    const std::string deviceName = printer.findFirstChildElementValue("devicename");
    const std::string portName = printer.findFirstChildElementValue("portname");
    const std::string serialNo = printer.findFirstChildElementValue("serialno");
    int32_t portType = 0;
    // Read before any element is created, so a bad number leaves the root untouched.
    if (!readPrinterInfoPortType(printer.findFirstChildElementValue("porttype"), portType)) {
        return false;
    }
    const std::string nicIndex =
        portType == 2 ? printer.findFirstChildElementValue("nicindex") : std::string();

    // Declared outside the try block because the second block fills it after the printer has
    // joined the root.
    std::shared_ptr<XmlElement> medias;
    try {
        auto element = XmlNode::createElement("Printer", 0);
        element->addChildElement(
            "PrinterName", makePrinterInfoPrinterName(portType, deviceName, portName, nicIndex));
        element->addChildElement("SerialNo", serialNo);
        medias = XmlNode::createElement("Medias", 0);
        element->addChild(medias);
        // Joining the root comes last, so a throw in an earlier step leaves no half-built printer
        // in the output.
        root.addChild(element);
    } catch (const std::exception&) {
        return false;
    }
    // Paper types are optional: a throw here still returns true, and update() goes on to the next
    // entry.
    try {
        addPrinterInfoMedias(entryId, *medias);
    } catch (const std::exception&) {
        // The printer keeps the paper types read so far.
    }
    return true;
}

} // namespace

void PrinterInfoFile::update() {
    std::shared_ptr<XmlDocument> output;
    try {
        output = XmlNode::createDocument("Printers", 0);
    } catch (const std::exception&) {
        return;
    }
    // Nothing has been written at this point, so returning leaves an earlier file as it was.
    if (!output || !output->getRootElement()) {
        return;
    }
    try {
        const auto entries = XmlDocument::create(UserDataPath::getEntryPrinterFilePath());
        const auto printers = entries && entries->getRootElement()
                                  ? entries->getRootElement()->findFirstChildElement("printers")
                                  : nullptr;
        // Without a "printers" element the loop is skipped, and a document with no printer in it
        // goes on to be saved.
        if (printers) {
            for (const auto& printer : printers->findChildElements("printer")) {
                // One unreadable printer ends the loop: with entries A, B and C and a bad port
                // type in B, only A is written.
                if (!addPrinterInfoPrinter(*printer, *output->getRootElement())) {
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        // What was built so far is written.
    }
    try {
        const std::string path = UserDataPath::getPrinterInfoFilePath();
        // The parent folder is made before saving; with an empty path or no folder, nothing is
        // saved.
        if (!path.empty() && FileSystemUtils::makeDirectory(FileSystemUtils::getParentDir(path))) {
            output->saveToFile(path);
        }
    } catch (const std::exception&) {
        // The earlier file may stay.
    }
}

} // namespace qmk::model
