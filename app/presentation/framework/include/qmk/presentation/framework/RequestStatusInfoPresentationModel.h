// The state of an image draw's preview request, as the presentation models
// see it: the image drawing items and the progress item observe it and show
// progress while the request runs. Only presentation models observe it, so
// it has no user-interface callbacks; nothing set here reaches the model.
#pragma once

#include "qmk/presentation/framework/RequestStatusInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RequestStatusInfoPresentationModel : public RequestStatusInfoPresentationModelBase {
public:
    // Unbound, no request made.
    static std::shared_ptr<RequestStatusInfoPresentationModel> create();
};

} // namespace qmk::view_model
