#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ProgressWindowPresentationModel>
ProgressWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<ProgressWindowPresentationModel,
                               ProgressWindowPresentationModelBase>(owner);
}

bool ProgressWindowPresentationModel::taskQueueProgress(common::TaskQueue*) {
    return getIsCanceled();
}

void ProgressWindowPresentationModel::taskQueueFinished(common::TaskQueue*) {
    close();
}

void ProgressWindowPresentationModel::onCancel() {
    setIsCanceled(true);
}

bool ProgressWindowPresentationModel::onWindowClose() {
    // The window stays until its queue has finished.
    setIsCanceled(true);
    return true;
}

} // namespace qmk::view_model
