// CrushReporter: the marker file and its one report.
#include "qmk/mediator/CrushReporter.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/userdata/UserDataPath.h"

#include <cstdio>

namespace qmk::model {

using common::FileSystemUtils;

CrushReporter::CrushReporter()
    : path_(UserDataPath::getAlivingFilePath()) {
    if (fileExists(path_)) {
        crashed_ = true;
    } else {
        createAlivingFile();
    }
}

CrushReporter::~CrushReporter() {
    removeAlivingFile();
}

void CrushReporter::reportIfNeeds() {
    if (reported_ || !crashed_) {
        return;
    }
    common::GAManager::instance().recordEventInfo(
        common::EVENT_ACTION_FATAL, common::EVENT_LABEL_CRUSH, common::EVENT_VALUE_NODATA);
    reported_ = true;
}

void CrushReporter::removeAlivingFile() {
    if (!path_.empty()) {
        FileSystemUtils::deleteFile(path_);
    }
}

bool CrushReporter::createAlivingFile() {
    if (path_.empty()) {
        return false;
    }
    if (fileExists(path_)) {
        return true;
    }
    // The configuration folder may not exist yet on a first run.
    if (!FileSystemUtils::makeDirectory(FileSystemUtils::getParentDir(path_))) {
        return false;
    }
    std::FILE* file = FileSystemUtils::createFile(path_, "wx");
    if (file == nullptr) {
        return fileExists(path_);
    }
    return std::fclose(file) == 0;
}

bool CrushReporter::fileExists(const std::string& path) {
    return !path.empty() && FileSystemUtils::isFileExist(path);
}

} // namespace qmk::model
