// The names of the lock files beside the files they guard.
#include "dp/NamedLock.h"

#include "dp/utility/Path.h"

namespace dp::utility {

std::string Lock::determineLockName(const std::string& path) {
    return path + ".lock";
}

std::string Lock::determineLockName(const std::string& folder, const std::string& fileName) {
    return Path::AppendPathComponent(folder, fileName) + ".lock";
}

} // namespace dp::utility
