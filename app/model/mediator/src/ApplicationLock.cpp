// ApplicationLock: the instance lock in the private runtime folder.
#include "qmk/mediator/ApplicationLock.h"

#include "qmk/common/PathUtil.h"

#include <stdexcept>

namespace qmk::model {

void ApplicationLock::acquire() {
    if (lock_.isTaken()) {
        return;
    }
    const std::string runtime = PathUtil::getRuntimeDirectory();
    if (runtime.empty()) {
        throw std::runtime_error("Marquetta cannot start: there is no private runtime folder of "
                                 "yours to keep its instance lock in (XDG_RUNTIME_DIR or the "
                                 "cache folder).");
    }
    path_ = PathUtil::appendPathComponent(runtime, base::kApplicationLockName);
    switch (lock_.take(path_)) {
    case base::InstanceLock::Result::Taken:
        return;
    case base::InstanceLock::Result::Held:
        throw std::runtime_error("Marquetta is already running (its instance lock " + path_ +
                                 " is held).");
    case base::InstanceLock::Result::Failed:
        break;
    }
    throw std::runtime_error("Marquetta cannot start: its instance lock " + path_ +
                             " cannot be taken.");
}

} // namespace qmk::model
