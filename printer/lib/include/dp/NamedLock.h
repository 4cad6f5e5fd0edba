// The lock that guards a file shared with another process (the print job
// manager): an exclusive lock on a lock file beside it, the foundation's
// named lock (qmk/base/NamedLock.h). The lock belongs to the object, so it
// also excludes another NamedLock of the same process.
#pragma once

#include "dp/Export.h"
#include "qmk/base/NamedLock.h"

#include <string>

namespace dp {

// NamedLock(path) opens the lock file (made when missing, never through a
// link); lock(timeout) takes it, waiting at most the time-out (0 tries
// once); unlock() and close() let go.
using NamedLock = qmk::base::NamedLock;

} // namespace dp

namespace dp::utility {

class DP_EXPORT Lock {
public:
    // path + ".lock".
    static std::string determineLockName(const std::string& path);
    // folder/fileName + ".lock".
    static std::string determineLockName(const std::string& folder, const std::string& fileName);
};

} // namespace dp::utility
