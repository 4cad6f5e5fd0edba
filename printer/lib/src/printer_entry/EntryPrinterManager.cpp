// The process-wide registered-printer store, and registering and updating
// printers through the media and print plug-ins.
#include "dp/printer_entry/EntryPrinterManager.h"

#include "dp/Bundle.h"
#include "dp/UUID.h"
#include "dp/discovery/ComLibMediaWrapper.h"
#include "dp/discovery/ComLibPrintWrapper.h"
#include "dp/discovery/MediaServiceAccessor.h"
#include "dp/printer_entry/SaveDefinition.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"
#include "dp/utility/String.h"
#include "qmk/common/FileSystemUtils.h"

#include <algorithm>
#include <unordered_map>

namespace dp::printer_entry {

namespace {

using dp::discovery::ComLibMediaWrapper;
using dp::discovery::ComLibPrintWrapper;
using dp::discovery::CommunicationOption;
using dp::discovery::PrinterAddProgress;
using dp::discovery::PrinterInfo;
using dp::utility::File;
using dp::utility::Path;
using qmk::common::FileSystemUtils;

constexpr const char* kWorkFolderName = "EntryPrinterManager";

// A check's or an update's work folder, removed however the step ends.
class ScopedWorkFolder {
public:
    explicit ScopedWorkFolder(std::string path)
        : path_(std::move(path)) {}
    ScopedWorkFolder(const ScopedWorkFolder&) = delete;
    ScopedWorkFolder& operator=(const ScopedWorkFolder&) = delete;
    ~ScopedWorkFolder() {
        if (!path_.empty()) {
            File::RemoveItem(path_);
        }
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A profile name that may become a file and be installed: a plain name that
// does not start with "." or "-" either.
bool isPlainProfileName(const std::string& name) {
    return FileSystemUtils::isPlainFileName(name) && name.front() != '.' && name.front() != '-';
}

void report(const PrinterAddProgress& progress, std::size_t done, std::size_t total) {
    if (const auto callback = progress.printerAddProgressCallBackFunc()) {
        callback(static_cast<unsigned char>(done), static_cast<unsigned char>(total));
    }
}

std::string join(const std::string& folder, const std::string& name) {
    return Path::AppendPathComponent(folder, name);
}

} // namespace

EntryPrinterManager::EntryPrinterManager() {
    createMediaInfoFileForOldData();
}

std::shared_ptr<EntryPrinterManager> EntryPrinterManager::instance() {
    static const std::shared_ptr<EntryPrinterManager> manager =
        std::make_shared<EntryPrinterManager>();
    return manager;
}

std::vector<dp::discovery::PrinterInfo> EntryPrinterManager::printerInfos() const {
    std::vector<dp::discovery::PrinterInfo> infos;
    for (const auto& printer : printers()) {
        infos.push_back(printer.printerInfo());
    }
    return infos;
}

dp::Result EntryPrinterManager::add(const std::shared_ptr<AdditionalPrinterInfo>& info) {
    return insert(count(), info);
}

dp::Result EntryPrinterManager::insert(unsigned int index,
                                       const std::shared_ptr<AdditionalPrinterInfo>& info) {
    if (!info || !info->getPrinterInfo()) {
        return ResultInvalidArgument;
    }
    return EntryFileManager::insert(index, *info->getPrinterInfo(), info->getPopHeaderFile(),
                                    info->getMediaDirectories(), info->getPrintCapabilityFile(),
                                    info->getPrintStatusFile(), info->getMediaInfoFile());
}

// ---------------------------------------------------------------- registration

std::string EntryPrinterManager::createWorkDirectory() {
    const std::string base = Path::GetTemporarilySavedDirectory(kWorkFolderName);
    if (base.empty()) {
        return {};
    }
    const std::string folder = join(base, UUID().stringValue());
    if (File::GetFileExist(folder) && !File::RemoveItem(folder)) {
        return {};
    }
    return File::MakeDirectory(folder, true) ? folder : std::string();
}

std::shared_ptr<AdditionalPrinterInfo>
EntryPrinterManager::createAdditionalPrinterInfo(const PrinterInfo& printerInfo,
                                                 const CommunicationOption& option,
                                                 const PrinterAddProgress& progress) {
    const std::string work = createWorkDirectory();
    if (work.empty()) {
        return nullptr;
    }
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    const std::string popHeaderFile = join(work, SaveDefinition::FileName::POPHEADER);
    if (media.receivePopHeader(printerInfo, option, popHeaderFile) != ResultSuccess) {
        return nullptr;
    }
    bool mediaBlock = false;
    if (dp::discovery::MediaServiceAccessor(printerInfo)
            .receiveIsAvailableMediaBlockFormat(option, &mediaBlock) != ResultSuccess) {
        return nullptr;
    }
    dp::discovery::PopHeaderInfo popHeader;
    if (media.readPOPHeader(popHeaderFile, &popHeader) != ResultSuccess) {
        return nullptr;
    }
    const std::vector<std::string> paperTypes = popHeader.paperTypes();
    std::vector<std::string> mediaDirectories;
    const Result received =
        mediaBlock
            ? receiveMediaDirectoriesByMediaBlockFormat(printerInfo, option, work, paperTypes,
                                                        &mediaDirectories, progress)
            : receiveMediaFiles(printerInfo, option, paperTypes, work, &mediaDirectories, progress);
    if (received != ResultSuccess ||
        receiveCapabilityAndStatus(printerInfo, option, work) != ResultSuccess) {
        return nullptr;
    }
    const std::string mediaInfoFile = join(work, SaveDefinition::FileName::MEDIAINFO);
    if (createMediaInfoFile(mediaInfoFile, mediaDirectories) != ResultSuccess) {
        return nullptr;
    }
    return std::make_shared<AdditionalPrinterInfo>(
        work, printerInfo, popHeaderFile, mediaDirectories,
        join(work, SaveDefinition::FileName::PRINT_CAPABILITY),
        join(work, SaveDefinition::FileName::PRINT_STATUS), mediaInfoFile);
}

dp::Result EntryPrinterManager::receiveCapabilityAndStatus(const PrinterInfo& printerInfo,
                                                           const CommunicationOption& option,
                                                           const std::string& workDirectory) {
    ComLibPrintWrapper& print = ComLibPrintWrapper::instance();
    if (const Result result = print.receiveCapabilityRaw(
            printerInfo, option, join(workDirectory, SaveDefinition::FileName::PRINT_CAPABILITY));
        result != ResultSuccess) {
        return result;
    }
    return print.receiveStatusRaw(printerInfo, option,
                                  join(workDirectory, SaveDefinition::FileName::PRINT_STATUS));
}

dp::Result EntryPrinterManager::receiveMediaFiles(const PrinterInfo& printerInfo,
                                                  const CommunicationOption& option,
                                                  const std::vector<std::string>& paperTypes,
                                                  const std::string& workDirectory,
                                                  std::vector<std::string>* mediaDirectories,
                                                  const PrinterAddProgress& progress) {
    if (mediaDirectories == nullptr) {
        return ResultMissingArgument;
    }
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    for (const std::string& paperType : paperTypes) {
        if (!FileSystemUtils::isPlainFileName(paperType)) {
            continue;
        }
        const std::string folder = join(workDirectory, paperType);
        if (!File::GetFileExist(folder) && !File::MakeDirectory(folder, true)) {
            return ResultOperationFailed;
        }
        const std::string hmiFile = join(folder, MediaDefinition::FileName::HMI1);
        if (media.receiveHmiFile(printerInfo, option, paperType, hmiFile, 1) != ResultSuccess) {
            const Result second = media.receiveHmiFile(printerInfo, option, paperType, hmiFile, 2);
            if (second != ResultSuccess) {
                return second;
            }
            // Only a second media table: this media is not taken.
            continue;
        }
        if (const Result result = media.receiveHmnFile(
                printerInfo, option, paperType, join(folder, MediaDefinition::FileName::HMN));
            result != ResultSuccess) {
            return result;
        }
        const std::string profiles = join(folder, SaveDefinition::DirectoryName::ICCPROFILES);
        if (!File::MakeDirectory(profiles, true)) {
            return ResultOperationFailed;
        }
        if (const Result result =
                receiveICCProfiles(printerInfo, option, paperType, hmiFile, profiles);
            result != ResultSuccess) {
            return result;
        }
        mediaDirectories->push_back(folder);
        report(progress, mediaDirectories->size(), paperTypes.size());
    }
    return ResultSuccess;
}

dp::Result EntryPrinterManager::receiveMediaDirectoriesByMediaBlockFormat(
    const PrinterInfo& printerInfo, const CommunicationOption& option,
    const std::string& workDirectory, const std::vector<std::string>& paperTypes,
    std::vector<std::string>* mediaDirectories, const PrinterAddProgress& progress) {
    if (mediaDirectories == nullptr) {
        return ResultMissingArgument;
    }
    const std::string blocks = join(workDirectory, SaveDefinition::TempDirectoryName::MINIPOPS);
    if (!File::GetFileExist(blocks) && !File::MakeDirectory(blocks, false)) {
        return ResultOperationFailed;
    }
    if (const Result result = ComLibMediaWrapper::instance().recieveMediaQualityParamFiles(
            printerInfo, option, blocks);
        result != ResultSuccess) {
        return result;
    }
    for (const std::string& paperType : paperTypes) {
        const std::string blockName =
            utility::String::trimLeft(paperType, MediaDefinition::FileName::PAPERTYPE_PREFIX);
        if (blockName.empty() || !FileSystemUtils::isPlainFileName(paperType) ||
            !FileSystemUtils::isPlainFileName(blockName)) {
            continue;
        }
        const std::string block =
            join(blocks, std::string(MediaDefinition::DirectoryName::MINIPOP_PREFIX) + blockName);
        if (!File::GetFileExist(join(block, MediaDefinition::FileName::HMI1))) {
            continue;
        }
        const std::string folder = join(workDirectory, paperType);
        if (!File::MoveItem(block, folder, false)) {
            return ResultOperationFailed;
        }
        bool listed = false;
        for (const std::string& entry : File::ContentsOfDirectoryAtPath(folder, &listed)) {
            if (entry != MediaDefinition::FileName::HMI1 &&
                entry != MediaDefinition::FileName::HMN && !File::RemoveItem(join(folder, entry))) {
                return ResultOperationFailed;
            }
        }
        if (!listed) {
            return ResultOperationFailed;
        }
        const std::string profiles = join(folder, SaveDefinition::DirectoryName::ICCPROFILES);
        if (!File::MakeDirectory(profiles, true)) {
            return ResultOperationFailed;
        }
        if (const Result result =
                receiveICCProfiles(printerInfo, option, paperType,
                                   join(folder, MediaDefinition::FileName::HMI1), profiles);
            result != ResultSuccess) {
            return result;
        }
        mediaDirectories->push_back(folder);
        report(progress, mediaDirectories->size(), paperTypes.size());
    }
    return ResultSuccess;
}

dp::Result EntryPrinterManager::receiveICCProfiles(const PrinterInfo& printerInfo,
                                                   const CommunicationOption& option,
                                                   const std::string& paperType,
                                                   const std::string& hmiFilePath,
                                                   const std::string& iccProfileDirectory) {
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    dp::discovery::HMIInfo hmi;
    if (const Result result = media.readHMI(hmiFilePath, &hmi); result != ResultSuccess) {
        return result;
    }
    std::string systemFolder;
    if (const int result = File::getSystemICCProfileDir(&systemFolder); result != 0) {
        return static_cast<Result>(result);
    }
    for (const std::string& name : hmi.allICCProfileNames(true, true)) {
        // A name that cannot be a file counts as installed.
        if (!isPlainProfileName(name) || File::isICCProfileInSystem(name, systemFolder)) {
            continue;
        }
        const std::string file = join(iccProfileDirectory, name);
        if (const Result result =
                media.receiveICCProfile(printerInfo, option, paperType, name, file);
            result != ResultSuccess) {
            return result;
        }
        if (!File::installICCProfileToSystem(file)) {
            // Not installed: the media is taken without its profiles.
            return ResultSuccess;
        }
    }
    if (File::isICCProfileInSystem(COMMON_ICCPROFILE, systemFolder) ||
        !hmi.isExistICCProfilePrefix(COMMON_ICCPROFILE_PREFIX)) {
        return ResultSuccess;
    }
    if (!hmi.isExistICCProfile(COMMON_ICCPROFILE)) {
        return ResultUnknownCommonProfile;
    }
    const std::string resources = dplResourcesPath();
    return !resources.empty() && File::installICCProfileToSystem(join(resources, COMMON_ICCPROFILE))
               ? ResultSuccess
               : ResultOperationFailed;
}

dp::Result
EntryPrinterManager::createMediaInfoFile(const std::string& mediaInfoFilePath,
                                         const std::vector<std::string>& mediaDirectories) {
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    std::vector<dp::discovery::MediaCategoryInfo> categories;
    for (const std::string& folder : mediaDirectories) {
        dp::discovery::HMIInfo hmi;
        if (media.readHMI(join(folder, MediaDefinition::FileName::HMI1), &hmi) == ResultSuccess) {
            categories.emplace_back(Path::GetLastPathComponent(folder), hmi.mediumCategory);
        }
    }
    dp::discovery::MediaInfo info;
    info.setMediaCategoryInfos(std::move(categories));
    return static_cast<Result>(info.save(mediaInfoFilePath));
}

dp::Result EntryPrinterManager::createMediaInfoFileForOldData() {
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    for (const EntryFilePrinterData& printer : printers()) {
        if (File::GetFileExist(printer.mediaInfoFilePath())) {
            continue;
        }
        dp::discovery::PopHeaderInfo popHeader;
        if (const Result result = media.readPOPHeader(printer.popHeaderFilePath(), &popHeader);
            result != ResultSuccess) {
            return result;
        }
        std::vector<std::string> folders;
        for (const std::string& paperType : popHeader.paperTypes()) {
            const std::string folder = printer.mediaFileDirectory(paperType);
            if (!folder.empty() && File::GetFileExist(folder)) {
                folders.push_back(folder);
            }
        }
        if (createMediaInfoFile(printer.mediaInfoFilePath(), folders) != ResultSuccess) {
            return ResultFailure;
        }
    }
    return ResultSuccess;
}

// ---------------------------------------------------------------- update

dp::Result EntryPrinterManager::receiveAndReadPopHeaders(unsigned int index,
                                                         const CommunicationOption& option,
                                                         const std::string& workDirectory,
                                                         dp::discovery::PopHeaderInfo* stored,
                                                         dp::discovery::PopHeaderInfo* current) {
    const EntryFilePrinterData printer = getPrinter(index);
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    const std::string received = join(workDirectory, SaveDefinition::FileName::POPHEADER);
    if (const Result result = media.receivePopHeader(printer.printerInfo(), option, received);
        result != ResultSuccess) {
        return result;
    }
    if (const Result result = media.readPOPHeader(received, current); result != ResultSuccess) {
        return result;
    }
    return media.readPOPHeader(printer.popHeaderFilePath(), stored);
}

dp::Result EntryPrinterManager::needUpdatePrinter(unsigned int index,
                                                  const CommunicationOption& option,
                                                  bool& needUpdate) {
    needUpdate = false;
    getPrinter(index); // an unknown index throws
    const ScopedWorkFolder folder(createWorkDirectory());
    const std::string& work = folder.path();
    if (work.empty()) {
        return ResultOperationFailed;
    }
    dp::discovery::PopHeaderInfo stored;
    dp::discovery::PopHeaderInfo current;
    if (const Result result = receiveAndReadPopHeaders(index, option, work, &stored, &current);
        result != ResultSuccess) {
        return result;
    }
    bool orderChanged = false;
    const auto updated =
        dp::discovery::PopHeaderInfo::updatedPaperTypes(stored, current, &orderChanged);
    const auto deleted = dp::discovery::PopHeaderInfo::deletedPaperTypes(stored, current);
    needUpdate = !updated.empty() || !deleted.empty() || orderChanged;
    return ResultSuccess;
}

dp::Result EntryPrinterManager::update(unsigned int index, const CommunicationOption& option) {
    const EntryFilePrinterData printer = getPrinter(index);
    const ScopedWorkFolder folder(createWorkDirectory());
    const std::string& work = folder.path();
    if (work.empty()) {
        return ResultOperationFailed;
    }
    dp::discovery::PopHeaderInfo stored;
    dp::discovery::PopHeaderInfo current;
    if (const Result result = receiveAndReadPopHeaders(index, option, work, &stored, &current);
        result != ResultSuccess) {
        return result;
    }
    const auto updated = dp::discovery::PopHeaderInfo::updatedPaperTypes(stored, current);
    const auto deleted = dp::discovery::PopHeaderInfo::deletedPaperTypes(stored, current);
    std::vector<std::string> mediaDirectories;
    if (!updated.empty()) {
        if (const Result result = receiveMediaFiles(printer.printerInfo(), option, updated, work,
                                                    &mediaDirectories, PrinterAddProgress(nullptr));
            result != ResultSuccess) {
            return result;
        }
    }
    if (const Result result = receiveCapabilityAndStatus(printer.printerInfo(), option, work);
        result != ResultSuccess) {
        return result;
    }
    dp::discovery::MediaInfo storedCategories;
    storedCategories.load(printer.mediaInfoFilePath());
    const std::string mediaInfoFile = join(work, SaveDefinition::FileName::MEDIAINFO);
    if (const Result result =
            updateMediaInfoFile(mediaInfoFile, storedCategories, stored, current, mediaDirectories);
        result != ResultSuccess) {
        return result;
    }
    if (const Result result = EntryFileManager::update(
            index, join(work, SaveDefinition::FileName::POPHEADER), mediaDirectories, deleted,
            join(work, SaveDefinition::FileName::PRINT_CAPABILITY),
            join(work, SaveDefinition::FileName::PRINT_STATUS), mediaInfoFile);
        result != ResultSuccess) {
        return result;
    }
    return ResultSuccess;
}

dp::Result
EntryPrinterManager::updateMediaInfoFile(const std::string& mediaInfoFilePath,
                                         const dp::discovery::MediaInfo& oldMediaInfo,
                                         const dp::discovery::PopHeaderInfo& oldPopHeader,
                                         const dp::discovery::PopHeaderInfo& newPopHeader,
                                         const std::vector<std::string>& mediaDirectories) {
    std::unordered_map<std::string, std::string> oldCategories;
    for (const auto& info : oldMediaInfo.mediaCategoryInfos()) {
        oldCategories.emplace(info.paperType(), info.mediaCategory());
    }
    std::unordered_map<std::string, std::string> newFolders;
    for (const std::string& folder : mediaDirectories) {
        newFolders.emplace(Path::GetLastPathComponent(folder), folder);
    }
    std::vector<std::string> paperTypes = newPopHeader.paperTypes();
    // A paper type that was left out before stays left out.
    for (const std::string& paperType : oldPopHeader.paperTypes()) {
        if (oldCategories.contains(paperType) || newFolders.contains(paperType)) {
            continue;
        }
        if (const auto at = std::find(paperTypes.begin(), paperTypes.end(), paperType);
            at != paperTypes.end()) {
            paperTypes.erase(at);
        }
    }
    ComLibMediaWrapper& media = ComLibMediaWrapper::instance();
    std::vector<dp::discovery::MediaCategoryInfo> categories;
    for (const std::string& paperType : paperTypes) {
        if (const auto folder = newFolders.find(paperType); folder != newFolders.end()) {
            dp::discovery::HMIInfo hmi;
            if (media.readHMI(join(folder->second, MediaDefinition::FileName::HMI1), &hmi) ==
                ResultSuccess) {
                categories.emplace_back(paperType, hmi.mediumCategory);
            }
            continue;
        }
        const auto old = oldCategories.find(paperType);
        categories.emplace_back(paperType, old != oldCategories.end() ? old->second : "");
    }
    dp::discovery::MediaInfo info;
    info.setMediaCategoryInfos(std::move(categories));
    return static_cast<Result>(info.save(mediaInfoFilePath));
}

} // namespace dp::printer_entry
