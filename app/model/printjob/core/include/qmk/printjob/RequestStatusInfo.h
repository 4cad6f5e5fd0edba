// The observable state of one image draw's preview request. The draw sets
// it as its request starts and completes; the drawing items of the preview
// observe it to show progress while the request runs.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/printjob/ImageRequestStatus.h"
#include "qmk/printjob/PrintJobPropertyIds.h"

#include <memory>

namespace qmk::model {

class RequestStatusInfo : public Observable {
public:
    // A new holder, no request made yet.
    static std::shared_ptr<RequestStatusInfo> create();

    ImageRequestStatus getRequestStatus() const { return requestStatus_; }
    // Stores a differing status and announces it with no originator; an
    // equal one does nothing.
    void setRequestStatus(ImageRequestStatus status);
    // Stores the status and announces it with the originator, equal or not.
    void setFromObserverRequestStatus(ImageRequestStatus status, Observer* originator);

private:
    ImageRequestStatus requestStatus_ = ImageRequestStatus::NotRequested;
};

} // namespace qmk::model
