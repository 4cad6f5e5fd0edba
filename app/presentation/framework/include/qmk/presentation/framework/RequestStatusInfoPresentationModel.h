// The state of an image draw's preview request, as the presentation models
// see it: the image drawing items and the progress item observe it and show
// progress while the request runs. Only presentation models observe it, so
// it has no user-interface callbacks; nothing set here reaches the model.
#pragma once

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printjob/RequestStatusInfo.h"

#include <memory>

namespace qmk::view_model {

class RequestStatusInfoPresentationModel : public ObjectPresentationModel,
                                           public model::Observable,
                                           public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(RequestStatusInfoPresentationModel)
    QMK_PM_OBSERVABLE_MODEL(model::RequestStatusInfo, RequestStatusInfoPresentationModel,
                            RequestStatusInfoPresentationModel_Model)
    QMK_PM_OBSERVABLE_FOLLOWER(model::ImageRequestStatus, RequestStatus,
                               RequestStatusInfo_RequestStatus,
                               RequestStatusInfoPresentationModel_RequestStatus)

public:
    // Unbound, no request made.
    static std::shared_ptr<RequestStatusInfoPresentationModel> create();
};

} // namespace qmk::view_model
