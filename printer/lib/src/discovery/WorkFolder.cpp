// The print service's work folders and their lock.
#include "discovery/WorkFolder.h"

#include "dp/utility/Path.h"

#include <filesystem>
#include <system_error>

namespace dp::discovery::internal {

// Prepares and deletes work folders and guards their use. A caller takes WorkFolderLock, checks
// that it is locked, and only then calls freshFolder and later removeFolder, since both delete
// everything below the path.
bool freshFolder(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return false;
    }
    // Replace drops the group and other permissions that the folder was created with.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    return !ec;
}

void removeFolder(const std::string& folder) {
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

// The mutex is taken before the lock file. A missing path returns early without locking.
WorkFolderLock::WorkFolderLock(std::mutex& mutex)
    : guard_(mutex) {
    const std::string file = utility::Path::GetTemporarilySavedDirectory("PrintService.lock");
    if (file.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    lock_ = std::make_unique<NamedLock>(file);
    locked_ = lock_->lock(kLockWaitMilliseconds);
}

} // namespace dp::discovery::internal
