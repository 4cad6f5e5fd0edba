// The progress window of work on a thread of its own: the worker reads the
// cancel flag, directly or through its progress callback, under the window's
// mutex while the main thread may set it. The owner closes the window.
#pragma once

#include "qmk/common/FunctionalTask.h"
#include "qmk/common/Mutex.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ProgressPresentationModel : public ProgressWindowPresentationModelBase {
public:
    using ProgressWindowPresentationModelBase::ProgressWindowPresentationModelBase;

    static std::shared_ptr<ProgressPresentationModel> create(VisualPresentationModel* owner);

    // Any thread.
    bool isCanceled();
    // The worker's progress callback: true asks the work to stop.
    bool progressCallback(common::ProgressInfo& info);

protected:
    void onCancel() override;

private:
    common::Mutex mutex_;
};

} // namespace qmk::view_model
