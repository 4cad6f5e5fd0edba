#include "qmk/layout/RegisteredLayoutSetting.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/layout/RegisteredLayoutFileParser.h"
#include "qmk/layout/RegisteredLayoutWrappers.h"

namespace qmk::model {

bool RegisteredLayoutSetting::loadFromFile(const std::string& folder) {
    if (loaded_ || fileName_.empty()) {
        return true;
    }
    if (folder.empty() || !common::FileSystemUtils::isPlainFileName(fileName_)) {
        return false;
    }
    // Read into a copy without pages, taken over only when the whole file was
    // read: a failed read adds nothing, so a later one does not repeat pages.
    RegisteredLayoutSetting read = *this;
    read.pages_.clear();
    RegisteredLayoutSettingWrapper wrapper(read);
    if (!RegisteredLayoutFileParser::loadRegisteredLayoutSetting(
            common::FileSystemUtils::appendPathComponent(folder, fileName_), &wrapper)) {
        return false;
    }
    *this = std::move(read);
    loaded_ = true;
    return true;
}

bool RegisteredLayoutSetting::saveToFile(const std::string& folder) {
    if (folder.empty() || !common::FileSystemUtils::isPlainFileName(fileName_) ||
        !common::FileSystemUtils::makeDirectory(folder)) {
        return false;
    }
    RegisteredLayoutSettingWrapper wrapper(*this);
    if (!RegisteredLayoutFileParser::writeRegisteredLayoutSetting(
            common::FileSystemUtils::appendPathComponent(folder, fileName_), &wrapper)) {
        return false;
    }
    loaded_ = true;
    return true;
}

} // namespace qmk::model
