// The paths of a registered printer's files.
#include "dp/printer_entry/EntryFilePrinterData.h"

#include "dp/printer_entry/SaveDefinition.h"
#include "dp/utility/Path.h"

namespace dp::printer_entry {

namespace {

using dp::utility::Path;

// A paper type names a folder inside the printer's folder, so it must be one
// plain name: not empty, not "." or "..", no "/" and no control character.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

// Joins under a root; nothing when the root is unknown, so no path ever
// turns relative.
std::string under(const std::string& root, const std::string& relative) {
    return root.empty() ? std::string() : Path::AppendPathComponent(root, relative);
}

} // namespace

EntryFilePrinterData::EntryFilePrinterData(unsigned int entryId,
                                           const dp::discovery::PrinterInfo& printerInfo)
    : entryId_(entryId)
    , printerInfo_(printerInfo) {}

std::string EntryFilePrinterData::filesRootDirectory() const {
    return under(Path::GetEntryPrinterDirectory(), std::to_string(entryId_));
}

std::string EntryFilePrinterData::popHeaderDirectory() const {
    return under(filesRootDirectory(), SaveDefinition::DirectoryName::POPHEADER);
}

std::string EntryFilePrinterData::popHeaderFilePath() const {
    return under(popHeaderDirectory(), SaveDefinition::FileName::POPHEADER);
}

std::string EntryFilePrinterData::mediaFilesDirectory() const {
    return under(filesRootDirectory(), SaveDefinition::DirectoryName::MEDIAFILES);
}

std::string EntryFilePrinterData::mediaFileDirectory(const std::string& paperType) const {
    if (!isPlainName(paperType)) {
        return {};
    }
    return under(mediaFilesDirectory(), paperType);
}

std::string EntryFilePrinterData::hmiFilePath(const std::string& paperType) const {
    return under(mediaFileDirectory(paperType), SaveDefinition::FileName::HMI1);
}

std::string EntryFilePrinterData::hmnFilePath(const std::string& paperType) const {
    return under(mediaFileDirectory(paperType), SaveDefinition::FileName::HMN);
}

std::string EntryFilePrinterData::printCapabilityDirectory() const {
    return under(filesRootDirectory(), SaveDefinition::DirectoryName::PRINT_CAPABILITY);
}

std::string EntryFilePrinterData::printCapabilityFilePath() const {
    return under(printCapabilityDirectory(), SaveDefinition::FileName::PRINT_CAPABILITY);
}

std::string EntryFilePrinterData::printStatusDirectory() const {
    return under(filesRootDirectory(), SaveDefinition::DirectoryName::PRINT_STATUS);
}

std::string EntryFilePrinterData::printStatusFilePath() const {
    return under(printStatusDirectory(), SaveDefinition::FileName::PRINT_STATUS);
}

std::string EntryFilePrinterData::customRollPaperFilePath() const {
    return under(printStatusDirectory(), SaveDefinition::FileName::CUSTOM_ROLLPAPER);
}

std::string EntryFilePrinterData::mediaInfoDirectory() const {
    return filesRootDirectory();
}

std::string EntryFilePrinterData::mediaInfoFilePath() const {
    return under(mediaInfoDirectory(), SaveDefinition::FileName::MEDIAINFO);
}

} // namespace dp::printer_entry
