// PathUtil: path strings here, the private folders by the foundation's rule
// over the installed folders and file system.
#include "qmk/common/PathUtil.h"

#include "InstalledServices.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/FileSystemUtils.h"

namespace qmk::model {

namespace {

// The folder rule's disk work, done by the installed file system.
class InstalledFolderMaker final : public base::FolderMaker {
public:
    bool makeFolders(const std::string& path) override {
        return common::FileSystemUtils::makeDirectory(path);
    }
    bool makePrivateFolder(const std::string& path) override {
        return common::installedFileSystem().makePrivateDirectory(path);
    }
};

} // namespace

std::string PathUtil::appendPathComponent(const std::string& path, const std::string& component) {
    return common::FileSystemUtils::appendPathComponent(path, component);
}

std::string PathUtil::getLastPathComponent(const std::string& path) {
    return common::FileSystemUtils::getLastPathComponent(path);
}

std::string PathUtil::getTemporaryDirectory() {
    const std::string cache = common::installedFolders().cacheFolder();
    InstalledFolderMaker maker;
    return base::privateTemporaryFolder(cache, maker);
}

std::string PathUtil::getRuntimeDirectory() {
    const common::IAppFolders& folders = common::installedFolders();
    InstalledFolderMaker maker;
    return base::privateRuntimeFolder(folders.runtimeFolder(), folders.cacheFolder(), maker);
}

} // namespace qmk::model
