/*
 * Holds an image request's status and notifies observers when it is set.
 */
#include "qmk/printjob/RequestStatusInfo.h"

namespace qmk::model {

std::shared_ptr<RequestStatusInfo> RequestStatusInfo::create() {
    return std::make_shared<RequestStatusInfo>();
}

void RequestStatusInfo::setRequestStatus(ImageRequestStatus status) {
    if (requestStatus_ != status) {
        setFromObserverRequestStatus(status, nullptr);
    }
}

void RequestStatusInfo::setFromObserverRequestStatus(ImageRequestStatus status,
                                                     Observer* originator) {
    // Stored before the notification so observers read the new status; an equal status is
    // announced too, as the check sits in setRequestStatus.
    requestStatus_ = status;
    notifyPropertyChanged(pid::RequestStatusInfo_RequestStatus, this, originator);
}

} // namespace qmk::model
