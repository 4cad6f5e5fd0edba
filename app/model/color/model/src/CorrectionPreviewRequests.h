// The correction-preview requests one preview model has sent to the image
// data creator. Each request's task is kept until its answer has been
// delivered; whatever is still pending when the model goes is cancelled, so
// no answer reaches a destroyed model.
//
// Main thread only.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/IHRPCorrectionCallback.h"
#include "qmk/image/ImageID.h"

#include <memory>
#include <vector>

namespace qmk::common {
class ITask;
}

namespace qmk::model {

class ImageDataCreator;

class CorrectionPreviewRequests {
public:
    // creator may be null: nothing is ever sent then.
    explicit CorrectionPreviewRequests(std::shared_ptr<ImageDataCreator> creator);
    CorrectionPreviewRequests(const CorrectionPreviewRequests&) = delete;
    CorrectionPreviewRequests& operator=(const CorrectionPreviewRequests&) = delete;
    // Cancels every request still pending.
    ~CorrectionPreviewRequests();

    bool hasCreator() const { return static_cast<bool>(creator_); }
    // Sends one request answered to callback; false when the creator refused
    // it (or there is no creator or id).
    bool send(const std::shared_ptr<ImageID>& id, const ImageSize& size, bool isHRP,
              LRPSettingID level, IHRPCorrectionCallback* callback);
    // The creator's stop, cancelAll and isBusy; nothing (false) without one.
    void stop();
    void cancelAll();
    bool isBusy() const;

private:
    struct Pending {
        ImageID id;
        std::weak_ptr<common::ITask> task;
    };
    void cancelPending();

    std::shared_ptr<ImageDataCreator> creator_;
    std::vector<Pending> pending_;
};

} // namespace qmk::model
