// A queued task made from a function, and the progress handle it is given.
#pragma once

#include "qmk/common/TaskBase.h"

#include <functional>

namespace qmk::common {

class ProgressInfo {
public:
    using Function = std::function<bool(ProgressInfo&)>;
    explicit ProgressInfo(Function function);
    // Reports one step; true when cancellation was requested. False without a function.
    bool invoke();

private:
    Function function_;
};

class FunctionalTask : public QueuingTaskBase {
public:
    // The work gets its progress handle and whether cancellation was already
    // requested when it started; it should stop once invoke() returns true.
    using Work = std::function<void(ProgressInfo&, bool)>;

    explicit FunctionalTask(Work work);
    static std::shared_ptr<FunctionalTask> create(Work work);

protected:
    void onExecute() override;

private:
    bool progressCallback(ProgressInfo& info);

    Work work_;
};

} // namespace qmk::common
