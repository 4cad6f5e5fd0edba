// PathUtil: path strings here, the folders through the installed services.
#include "qmk/common/PathUtil.h"

#include "InstalledServices.h"
#include "qmk/common/FileSystemUtils.h"

namespace qmk::model {

std::string PathUtil::appendPathComponent(const std::string& path, const std::string& component) {
    return common::FileSystemUtils::appendPathComponent(path, component);
}

std::string PathUtil::getLastPathComponent(const std::string& path) {
    return common::FileSystemUtils::getLastPathComponent(path);
}

std::string PathUtil::getTemporaryDirectory() {
    const std::string cache = common::installedFolders().cacheFolder();
    if (cache.empty() || !common::FileSystemUtils::makeDirectory(cache)) {
        return std::string();
    }
    common::IFileSystem& fileSystem = common::installedFileSystem();
    const std::string app = cache + "/marquetta";
    const std::string temp = app + "/tmp";
    if (!fileSystem.makePrivateDirectory(app) || !fileSystem.makePrivateDirectory(temp)) {
        return std::string();
    }
    return temp;
}

std::string PathUtil::getRuntimeDirectory() {
    common::IAppFolders& folders = common::installedFolders();
    common::IFileSystem& fileSystem = common::installedFileSystem();
    const std::string runtime = folders.runtimeFolder();
    if (!runtime.empty()) {
        const std::string app = runtime + "/marquetta";
        if (!common::FileSystemUtils::makeDirectory(runtime) ||
            !fileSystem.makePrivateDirectory(app)) {
            return std::string();
        }
        return app;
    }
    const std::string cache = folders.cacheFolder();
    if (cache.empty() || !common::FileSystemUtils::makeDirectory(cache)) {
        return std::string();
    }
    const std::string app = cache + "/marquetta";
    const std::string run = app + "/run";
    if (!fileSystem.makePrivateDirectory(app) || !fileSystem.makePrivateDirectory(run)) {
        return std::string();
    }
    return run;
}

} // namespace qmk::model
