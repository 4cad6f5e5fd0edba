#include "qmk/presentation/framework/RequestStatusInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<RequestStatusInfoPresentationModel> RequestStatusInfoPresentationModel::create() {
    return qmk::createInstance<RequestStatusInfoPresentationModel,
                               RequestStatusInfoPresentationModelBase>();
}

} // namespace qmk::view_model
