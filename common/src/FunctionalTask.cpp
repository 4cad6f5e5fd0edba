// FunctionalTask and ProgressInfo.
#include "qmk/common/FunctionalTask.h"

namespace qmk::common {

ProgressInfo::ProgressInfo(Function function)
    : function_(std::move(function)) {}

bool ProgressInfo::invoke() {
    return function_ ? function_(*this) : false;
}

FunctionalTask::FunctionalTask(Work work)
    : work_(std::move(work)) {}

std::shared_ptr<FunctionalTask> FunctionalTask::create(Work work) {
    return std::make_shared<FunctionalTask>(std::move(work));
}

// The first step is reported before the work starts. The work runs even when the task is canceling
// and is told so by its second argument. info lives only for this call, so the work must not keep
// a reference.
void FunctionalTask::onExecute() {
    ProgressInfo info([this](ProgressInfo& progress) { return progressCallback(progress); });
    const bool canceling = info.invoke();
    if (work_) {
        work_(info, canceling);
    }
}

bool FunctionalTask::progressCallback(ProgressInfo&) {
    stepOne();
    return isCanceling();
}

} // namespace qmk::common
