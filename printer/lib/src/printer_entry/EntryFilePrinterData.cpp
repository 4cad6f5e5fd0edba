// The paths of a registered printer's files.
#include "dp/printer_entry/EntryFilePrinterData.h"

#include "dp/printer_entry/SaveDefinition.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"
#include "qmk/common/FileSystemUtils.h"

#include <filesystem>

namespace dp::printer_entry {

namespace {

using dp::utility::File;
using dp::utility::Path;
using qmk::common::FileSystemUtils;

// Joins under a root; nothing when the root is unknown, so no path ever
// turns relative.
std::string under(const std::string& root, const std::string& relative) {
    return root.empty() ? std::string() : Path::AppendPathComponent(root, relative);
}

// Copies the item into the folder under its own last path component.
bool copyInto(const std::string& source, const std::string& folder, bool replace) {
    const std::string name = Path::GetLastPathComponent(source);
    if (folder.empty() || !FileSystemUtils::isPlainFileName(name)) {
        return false;
    }
    return File::CopyItem(source, Path::AppendPathComponent(folder, name), replace);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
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
    if (!FileSystemUtils::isPlainFileName(paperType)) {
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

bool EntryFilePrinterData::createFilesDirectory() const {
    const std::string root = filesRootDirectory();
    if (root.empty()) {
        return false;
    }
    removeAllFiles();
    bool made = true;
    for (const std::string& folder : {popHeaderDirectory(), mediaFilesDirectory(),
                                      printCapabilityDirectory(), printStatusDirectory()}) {
        File::MakeDirectory(folder, true);
        made = made && isFolder(folder);
    }
    return made;
}

bool EntryFilePrinterData::removeAllFiles() const {
    const std::string root = filesRootDirectory();
    if (root.empty()) {
        return false;
    }
    return !File::GetFileExist(root) || File::RemoveItem(root);
}

bool EntryFilePrinterData::writeFiles(const std::string& popHeaderFile,
                                      const std::vector<std::string>& mediaDirectories,
                                      const std::vector<std::string>& deletedPaperTypes,
                                      const std::string& printCapabilityFile,
                                      const std::string& printStatusFile,
                                      const std::string& mediaInfoFile, bool isUpdate) const {
    if (!isUpdate && !createFilesDirectory()) {
        return false;
    }
    if (!copyInto(popHeaderFile, popHeaderDirectory(), isUpdate)) {
        return false;
    }
    for (const std::string& media : mediaDirectories) {
        if (!copyInto(media, mediaFilesDirectory(), isUpdate)) {
            return false;
        }
    }
    if (!copyInto(printCapabilityFile, printCapabilityDirectory(), isUpdate) ||
        !copyInto(printStatusFile, printStatusDirectory(), isUpdate) ||
        !copyInto(mediaInfoFile, mediaInfoDirectory(), isUpdate)) {
        return false;
    }
    for (const std::string& paperType : deletedPaperTypes) {
        const std::string folder = mediaFileDirectory(paperType);
        if (folder.empty()) {
            continue;
        }
        if (File::GetFileExist(folder) && !File::RemoveItem(folder)) {
            return false;
        }
    }
    return true;
}

} // namespace dp::printer_entry
