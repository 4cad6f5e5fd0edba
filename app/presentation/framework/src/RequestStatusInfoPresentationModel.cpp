#include "qmk/presentation/framework/RequestStatusInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_MODEL(RequestStatusInfoPresentationModel, RequestStatusInfoPresentationModel,
                    model::RequestStatusInfo)

std::shared_ptr<RequestStatusInfoPresentationModel> RequestStatusInfoPresentationModel::create() {
    return qmk::createInstance<RequestStatusInfoPresentationModel>();
}

} // namespace qmk::view_model
