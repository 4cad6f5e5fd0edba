#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ProgressImageDrawPresentationModel> ProgressImageDrawPresentationModel::create() {
    return qmk::createInstance<ProgressImageDrawPresentationModel,
                               ProgressImageDrawPresentationModelBase>();
}

std::shared_ptr<ProgressImageDrawPresentationModel> ProgressImageDrawPresentationModel::create(
    const std::string& resourceKey, const common::RectValue<double>& rect, int32_t zIndex,
    std::shared_ptr<RequestStatusInfoPresentationModel> requestStatusInfo) {
    auto item = create();
    item->setDstCenterPoint(PointDoublePresentationModel::create(rect.left + rect.width * 0.5,
                                                                 rect.top + rect.height * 0.5));
    item->setResourceKey(resourceKey);
    item->setZIndex(zIndex);
    item->setTargetRequestStatusInfo(std::move(requestStatusInfo));
    return item;
}

void ProgressImageDrawPresentationModel::onTargetRequestStatusChanged() {
    setIsPlaying(getTargetRequestStatus() == model::ImageRequestStatus::Running);
}

} // namespace qmk::view_model
