#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ProgressImageDrawPresentationModelBase)

void ProgressImageDrawPresentationModelBase::setForSelfTargetRequestStatusInfo(
    std::shared_ptr<RequestStatusInfoPresentationModel> info) {
    if (m_TargetRequestStatusInfo) {
        m_TargetRequestStatusInfo->removeObserver(qmkOwnObserver());
    }
    m_TargetRequestStatusInfo = std::move(info);
    if (m_TargetRequestStatusInfo) {
        m_TargetRequestStatusInfo->addObserver(qmkOwnObserver());
        m_TargetRequestStatus = m_TargetRequestStatusInfo->getRequestStatus();
    } else {
        m_TargetRequestStatus = model::ImageRequestStatus::NotRequested;
    }
}

// clang-format off
QMK_PM_DEFINE_RECEIVERS(ProgressImageDrawPresentationModelBase) = {
    QMK_PM_ON_HELD(RequestStatusInfoPresentationModel_RequestStatus,
                   self.m_TargetRequestStatusInfo, {
        self.m_TargetRequestStatus = holder->getRequestStatus();
        self.onTargetRequestStatusChanged();
    })
};
// clang-format on

void ProgressImageDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                    model::Observable* source,
                                                                    model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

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
