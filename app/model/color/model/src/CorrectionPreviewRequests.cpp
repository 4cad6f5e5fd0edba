// The correction-preview requests of one preview model.
#include "CorrectionPreviewRequests.h"

#include "qmk/common/ITask.h"
#include "qmk/imagemodel/ImageDataCreator.h"

#include <algorithm>

namespace qmk::model {

CorrectionPreviewRequests::CorrectionPreviewRequests(std::shared_ptr<ImageDataCreator> creator)
    : creator_(std::move(creator)) {}

CorrectionPreviewRequests::~CorrectionPreviewRequests() {
    cancelPending();
}

bool CorrectionPreviewRequests::send(const std::shared_ptr<ImageID>& id, const ImageSize& size,
                                     bool isHRP, LRPSettingID level,
                                     IHRPCorrectionCallback* callback) {
    if (!creator_ || !id) {
        return false;
    }
    // The creator holds a task until its answer has been delivered; one it
    // has let go of needs no cancelling any more.
    std::erase_if(pending_, [](const Pending& entry) { return entry.task.expired(); });
    auto task = creator_->createHRPPreviewImageAsync(*id, size, isHRP, level, callback, nullptr);
    if (!task) {
        return false;
    }
    pending_.push_back({*id, task});
    return true;
}

void CorrectionPreviewRequests::cancelPending() {
    if (!creator_) {
        return;
    }
    for (const Pending& entry : pending_) {
        if (const auto task = entry.task.lock()) {
            creator_->cancel(entry.id, task.get());
        }
    }
    pending_.clear();
}

void CorrectionPreviewRequests::stop() {
    // An answer made already and waiting for its turn on the main loop is
    // cancelled too: a stopped preview is never called back.
    cancelPending();
    if (creator_) {
        creator_->stop();
    }
}

void CorrectionPreviewRequests::cancelAll() {
    if (creator_) {
        creator_->cancelAll();
    }
}

bool CorrectionPreviewRequests::isBusy() const {
    return creator_ && creator_->isBusy();
}

} // namespace qmk::model
