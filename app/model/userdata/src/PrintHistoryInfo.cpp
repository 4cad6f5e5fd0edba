#include "qmk/userdata/PrintHistoryInfo.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/userdata/PrintHistorySerializer.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

namespace {

std::string entryPath(const std::string& fileName) {
    if (!common::FileSystemUtils::isPlainFileName(fileName)) {
        return std::string();
    }
    const std::string folder = UserDataPath::getPrintHistoryDirPath();
    return folder.empty() ? std::string()
                          : common::FileSystemUtils::appendPathComponent(folder, fileName);
}

} // namespace

std::shared_ptr<PrintHistoryInfo> PrintHistoryInfo::create() {
    return qmk::createInstance<PrintHistoryInfo, PrintHistoryInfoBase>();
}

std::shared_ptr<PrintHistoryInfo> PrintHistoryInfo::create(const std::string& name,
                                                           const std::string& fileName) {
    auto info = create();
    info->data_ = print_history::PrintHistoryInfoData(name, fileName);
    return info;
}

std::shared_ptr<PrintHistoryInfo>
PrintHistoryInfo::create(const print_history::PrintHistoryInfoData& data) {
    auto info = create();
    info->data_ = data;
    return info;
}

std::string PrintHistoryInfo::getDataFilePath() const {
    return data_.fileName.empty() ? std::string() : entryPath(data_.fileName);
}

bool PrintHistoryInfo::loadFromFile() {
    print_history::PrintHistoryInfoData read(data_.name, data_.fileName);
    if (print_history::PrintHistorySerializer::loadFromPrintHistoryInfoFile(
            getDataFilePath(), read) != MQTResult::Success ||
        !read.isValid()) {
        return false;
    }
    data_ = std::move(read);
    return true;
}

bool PrintHistoryInfo::saveToFile() const {
    return saveToFile(data_);
}

bool PrintHistoryInfo::saveToFile(const print_history::PrintHistoryInfoData& data) {
    if (data.name.empty() || data.fileName.empty()) {
        return false;
    }
    return print_history::PrintHistorySerializer::saveToPrintHistoryInfoFile(
               entryPath(data.fileName), data) == MQTResult::Success;
}

} // namespace qmk::model
