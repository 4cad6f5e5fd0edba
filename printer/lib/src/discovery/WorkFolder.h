// The print service's work folders, which its document fetches share: made
// afresh, removed, and the lock that serialises the fetches.
#pragma once

#include "dp/NamedLock.h"

#include <memory>
#include <mutex>
#include <string>

namespace dp::discovery::internal {

// Removes the folder when present and creates it anew (0700, with the
// folders above it); false when it cannot be made.
bool freshFolder(const std::string& folder);
void removeFolder(const std::string& folder);

// Serialises the fetches that share the fixed work folders: the process's
// threads through the wrapper's mutex, and other processes of the same
// program (whose folders are the same) through a lock file beside them.
class WorkFolderLock {
public:
    explicit WorkFolderLock(std::mutex& mutex);

    bool locked() const { return locked_; }

private:
    static constexpr unsigned int kLockWaitMilliseconds = 120000;
    std::lock_guard<std::mutex> guard_;
    std::unique_ptr<NamedLock> lock_;
    bool locked_ = false;
};

} // namespace dp::discovery::internal
