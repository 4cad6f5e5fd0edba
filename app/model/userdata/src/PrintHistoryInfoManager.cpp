#include "qmk/userdata/PrintHistoryInfoManager.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/PrintHistorySerializer.h"
#include "qmk/userdata/UserDataPath.h"

#include <set>

namespace qmk::model {

using common::FileSystemUtils;

namespace {

// Where the kept-aside rule moves an unreadable index or entry: its name
// followed by ".unreadable-" and the time. Such a file is the user's to
// recover, never a stray.
bool isKeptAsideFile(const std::string& name) {
    return name.find(".unreadable-") != std::string::npos;
}

// A name the entries' files take ("PrintHistory_<name>.xml").
bool isEntryFileName(const std::string& name) {
    const std::string prefix = UserDataPath::getPrintHistoryFileNamePrefix();
    const std::string ext = UserDataPath::getPrintHistoryFileExt();
    return name.size() >= prefix.size() + ext.size() &&
           name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

} // namespace

std::shared_ptr<PrintHistoryInfoManager> PrintHistoryInfoManager::create() {
    return qmk::createInstance<PrintHistoryInfoManager, PrintHistoryInfoManagerBase>();
}

std::shared_ptr<PrintHistoryInfoManager>
PrintHistoryInfoManager::create(print_history::PrintHistoryNameGenerator& nameGenerator) {
    return qmk::createInstance<PrintHistoryInfoManager, PrintHistoryInfoManagerBase>(
        &nameGenerator);
}

std::shared_ptr<PrintHistoryInfoManager> PrintHistoryInfoManager::createAndLoadPrintHistories() {
    auto manager = create();
    manager->loadPrintHistoriesFile();
    return manager;
}

void PrintHistoryInfoManager::shareNamedFiles(std::shared_ptr<std::set<std::string>> named) {
    if (named) {
        named->insert(namedFiles_->begin(), namedFiles_->end());
        namedFiles_ = std::move(named);
    }
}

void PrintHistoryInfoManager::shareUnreadableRecord(
    std::shared_ptr<UnreadablePrintHistory> record) {
    if (record && record != unreadableRecord_) {
        record->entryNames.insert(record->entryNames.end(), unreadableRecord_->entryNames.begin(),
                                  unreadableRecord_->entryNames.end());
        record->keptIndexPaths.insert(record->keptIndexPaths.end(),
                                      unreadableRecord_->keptIndexPaths.begin(),
                                      unreadableRecord_->keptIndexPaths.end());
        unreadableRecord_ = std::move(record);
    }
}

void PrintHistoryInfoManager::rememberNamedFile(const std::string& fileName) {
    if (!fileName.empty()) {
        namedFiles_->insert(
            FileSystemUtils::appendPathComponent(UserDataPath::getPrintHistoryDirPath(), fileName));
    }
}

void PrintHistoryInfoManager::forgetNamedFiles() {
    // The kept-aside index may have listed any entry this run named so far,
    // among them entries of earlier prints of the run: none of those is this
    // run's to delete any more. Only the lists that follow name files again.
    namedFiles_->clear();
}

bool PrintHistoryInfoManager::wasNamed(const std::string& fileName) const {
    return namedFiles_->count(FileSystemUtils::appendPathComponent(
               UserDataPath::getPrintHistoryDirPath(), fileName)) != 0;
}

void PrintHistoryInfoManager::onPrintHistoriesChanged() {
    for (const auto& entry : getPrintHistories()) {
        if (entry) {
            rememberNamedFile(entry->getFileName());
        }
    }
}

void PrintHistoryInfoManager::loadPrintHistoriesFile() {
    print_history::PrintHistoriesData read;
    const std::string indexPath = UserDataPath::getPrintHistoriesFilePath();
    if (print_history::PrintHistorySerializer::loadFromPrintHistoriesFile(indexPath, read) ==
        MQTResult::Success) {
        historiesData_ = std::move(read);
        for (const auto& pair : historiesData_.fileInfos) {
            rememberNamedFile(pair.fileName);
        }
    } else {
        historiesData_ = print_history::PrintHistoriesData();
        // An index that is there but does not read is kept aside now, so
        // that it is told once.
        if (const std::string kept = platform::AtomicFile::keepAside(indexPath); !kept.empty()) {
            unreadableRecord_->keptIndexPaths.push_back(kept);
            forgetNamedFiles();
        }
    }
    createPrintHistoryInfos();
}

void PrintHistoryInfoManager::createPrintHistoryInfos() {
    PrintHistoryInfoList loaded;
    unreadableEntries_.clear();
    for (const auto& pair : historiesData_.fileInfos) {
        if (loaded.size() >= kMaxPrintHistories) {
            break;
        }
        auto entry = PrintHistoryInfo::create(pair.name, pair.fileName);
        if (entry->loadFromFile()) {
            loaded.push_back(std::move(entry));
            continue;
        }
        // A file that is there but does not read is kept aside under a name
        // the tidy never takes; the entry leaves the list.
        const std::string path = entry->getDataFilePath();
        if (!path.empty() && !platform::AtomicFile::keepAside(path).empty()) {
            unreadableEntries_.push_back(pair.name);
            unreadableRecord_->entryNames.push_back(pair.name);
        }
    }
    setPrintHistories(loaded);
}

print_history::PrintHistoriesData PrintHistoryInfoManager::makePrintHistoriesData() const {
    print_history::PrintHistoriesData data;
    data.version = "1.3.6";
    for (const auto& entry : getPrintHistories()) {
        data.fileInfos.emplace_back(entry->getName(), entry->getFileName());
    }
    return data;
}

bool PrintHistoryInfoManager::savePrintHistoriesFile() {
    const std::string folder = UserDataPath::getPrintHistoryDirPath();
    if (folder.empty() || !FileSystemUtils::makeDirectory(folder)) {
        return false;
    }
    const std::string indexPath = UserDataPath::getPrintHistoriesFilePath();
    // An index that is there but cannot be read may list entries this
    // manager never saw: it is kept aside, and no entry file is deleted now.
    bool keepEntryFiles = false;
    if (FileSystemUtils::isFileExist(indexPath)) {
        print_history::PrintHistoriesData onDisk;
        if (print_history::PrintHistorySerializer::loadFromPrintHistoriesFile(indexPath, onDisk) !=
            MQTResult::Success) {
            if (const std::string kept = platform::AtomicFile::keepAside(indexPath);
                !kept.empty()) {
                unreadableRecord_->keptIndexPaths.push_back(kept);
                forgetNamedFiles();
            }
            keepEntryFiles = true;
        }
    }
    const bool written = print_history::PrintHistorySerializer::saveToPrintHistoriesFile(
                             indexPath, makePrintHistoriesData()) == MQTResult::Success;
    if (!keepEntryFiles) {
        removeUselessPrintHistoryDataFiles();
    }
    return written;
}

void PrintHistoryInfoManager::removeUselessPrintHistoryDataFiles() {
    const std::string folder = UserDataPath::getPrintHistoryDirPath();
    if (folder.empty()) {
        return;
    }
    std::set<std::string> kept = {UserDataPath::getPrintHistoriesFileName()};
    for (const auto& entry : getPrintHistories()) {
        kept.insert(entry->getFileName());
    }
    for (const auto& name : FileSystemUtils::getFilesInDir(folder)) {
        if (kept.count(name) || isKeptAsideFile(name)) {
            continue;
        }
        // An entry file no list of this run named belongs to a history this
        // run never saw (one a kept-aside index listed): it stays.
        if (isEntryFileName(name) && !wasNamed(name)) {
            continue;
        }
        FileSystemUtils::deleteFile(FileSystemUtils::appendPathComponent(folder, name));
    }
}

bool PrintHistoryInfoManager::addHistory(int32_t result, std::time_t printTime,
                                         const std::string& imageFileName,
                                         const favorite::FavoriteInfoData& favoriteData) {
    if (nameGenerator_ == nullptr) {
        return false;
    }
    std::string name;
    std::string fileName;
    int32_t uniqueID = 0;
    if (!nameGenerator_->generate(name, fileName, uniqueID)) {
        return false;
    }
    print_history::PrintHistoryInfoData data(name, fileName);
    data.printHistory = {convertToPrintHistoryResult(result), imageFileName, printTime, uniqueID,
                         std::string()};
    data.setSettingDatas(favoriteData);

    const std::string folder = UserDataPath::getPrintHistoryDirPath();
    if (folder.empty() || !FileSystemUtils::makeDirectory(folder) ||
        !PrintHistoryInfo::saveToFile(data)) {
        return false;
    }
    PrintHistoryInfoList list = getPrintHistories();
    list.insert(list.begin(), PrintHistoryInfo::create(data));
    removeOldPrintHistories(list);
    setPrintHistories(list);
    return true;
}

void PrintHistoryInfoManager::removeOldPrintHistories(PrintHistoryInfoList& list) {
    if (list.size() <= kMaxPrintHistories) {
        return;
    }
    for (size_t i = kMaxPrintHistories; i < list.size(); ++i) {
        const std::string path = list[i]->getDataFilePath();
        if (!path.empty()) {
            FileSystemUtils::deleteFile(path);
        }
    }
    list.resize(kMaxPrintHistories);
}

bool PrintHistoryInfoManager::updatePrintHistories(const PrintHistoryInfoList& list) {
    setPrintHistories(list);
    return savePrintHistoriesFile();
}

int32_t PrintHistoryInfoManager::convertToPrintHistoryResult(int32_t result) {
    switch (result) {
    case 0:
        return 0;
    case 16:
        return 1;
    case 10:
        return 3;
    default:
        return 2;
    }
}

} // namespace qmk::model
