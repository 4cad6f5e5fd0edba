// The progress window of a task queue: it is the queue's callback, asks the
// queue to cancel once the user cancelled, and closes itself when the queue
// has finished. Closing it by hand while the queue runs only cancels. Main
// thread only.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ProgressWindowPresentationModel : public ProgressWindowPresentationModelBase,
                                        public common::ITaskQueueCallback {
public:
    using ProgressWindowPresentationModelBase::ProgressWindowPresentationModelBase;

    static std::shared_ptr<ProgressWindowPresentationModel> create(VisualPresentationModel* owner);

    bool taskQueueProgress(common::TaskQueue* queue) override;
    void taskQueueFinished(common::TaskQueue* queue) override;

protected:
    void onCancel() override;
    bool onWindowClose() override;
};

} // namespace qmk::view_model
