#include "qmk/presentation/framework/ProgressPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ProgressPresentationModel>
ProgressPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<ProgressPresentationModel, ProgressWindowPresentationModelBase>(
        owner);
}

bool ProgressPresentationModel::isCanceled() {
    const common::MutexLock hold(mutex_, true);
    return getIsCanceled();
}

bool ProgressPresentationModel::progressCallback(common::ProgressInfo&) {
    return isCanceled();
}

void ProgressPresentationModel::onCancel() {
    const common::MutexLock hold(mutex_, true);
    setIsCanceled(true);
}

} // namespace qmk::view_model
