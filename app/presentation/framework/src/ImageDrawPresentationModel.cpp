#include "qmk/presentation/framework/ImageDrawPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ImageDrawPresentationModelBase)
QMK_PM_DEFINE_MODEL(ImageDrawPresentationModelBase, ImageDrawPresentationModel, model::ImageDraw)

void ImageDrawPresentationModelBase::setFromObserverRequestStatus(model::ImageRequestStatus status,
                                                                  model::Observer* originator,
                                                                  bool notifyView) {
    setForSelfRequestStatus(status);
    if (notifyView) {
        notifyForViewModelRequestStatusChanged(true);
    }
    if (m_RequestStatusInfo) {
        m_RequestStatusInfo->setFromObserverRequestStatus(status, qmkOwnObserver(), true);
    }
    notifyRequestStatusChanged(originator);
}

void ImageDrawPresentationModelBase::setForObservableRequestStatus(model::ImageRequestStatus status,
                                                                   model::Observer* originator) {
    if (m_RequestStatusInfo) {
        m_RequestStatusInfo->setFromObserverRequestStatus(status, originator, true);
    }
}

void ImageDrawPresentationModelBase::notifyRequestStatusChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ImageDrawPresentationModel_RequestStatus, this, originator);
    onRequestStatusChanged();
}

void ImageDrawPresentationModelBase::setForSelfRequestStatusInfo(
    std::shared_ptr<RequestStatusInfoPresentationModel> info) {
    if (m_RequestStatusInfo) {
        m_RequestStatusInfo->removeObserver(qmkOwnObserver());
    }
    m_RequestStatusInfo = std::move(info);
    if (m_RequestStatusInfo) {
        m_RequestStatusInfo->addObserver(qmkOwnObserver());
        m_RequestStatus = m_RequestStatusInfo->getRequestStatus();
    } else {
        m_RequestStatus = model::ImageRequestStatus::NotRequested;
    }
}

void ImageDrawPresentationModelBase::setFromObserverRequestStatusInfo(
    std::shared_ptr<RequestStatusInfoPresentationModel> info, model::Observer* originator, bool) {
    setForSelfRequestStatusInfo(std::move(info));
    notifyForViewModelRequestStatusChanged(true);
    notifyRequestStatusInfoChanged(originator);
}

void ImageDrawPresentationModelBase::notifyRequestStatusInfoChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ImageDrawPresentationModel_RequestStatus, this, nullptr);
    onRequestStatusChanged();
    notifyPropertyChanged(model::pid::ImageDrawPresentationModel_RequestStatusInfo, this,
                          originator);
    onRequestStatusInfoChanged();
}

void ImageDrawPresentationModelBase::qmkReceiveRequestStatusInfo(
    ImageDrawPresentationModelBase* self) {
    if (auto model = self->qmkLiveModel()) {
        self->setForSelfRequestStatusInfo(
            RequestStatusInfoPresentationModel::convert(model->getRequestStatusInfo()));
        self->notifyForViewModelRequestStatusChanged(true);
        self->notifyRequestStatusInfoChanged(nullptr);
    }
}

void ImageDrawPresentationModelBase::qmkCopyRequestStatusInfo(
    ImageDrawPresentationModelBase* self) {
    const auto model = self->qmkLiveModel();
    self->setForSelfRequestStatusInfo(
        model ? RequestStatusInfoPresentationModel::convert(model->getRequestStatusInfo())
              : nullptr);
}

void ImageDrawPresentationModelBase::qmkNotifyViewRequestStatusInfo(
    ImageDrawPresentationModelBase* self) {
    self->notifyForViewModelRequestStatusChanged(true);
}

void ImageDrawPresentationModelBase::qmkNotifyRequestStatusInfo(
    ImageDrawPresentationModelBase* self) {
    self->notifyRequestStatusInfoChanged(nullptr);
}

void ImageDrawPresentationModelBase::qmkReceiveRequestStatus(ImageDrawPresentationModelBase* self) {
    if (self->m_RequestStatusInfo) {
        self->m_RequestStatus = self->m_RequestStatusInfo->getRequestStatus();
        self->notifyForViewModelRequestStatusChanged(true);
        self->notifyRequestStatusChanged(nullptr);
    }
}

std::shared_ptr<ImageDrawPresentationModel> ImageDrawPresentationModel::create() {
    return qmk::createInstance<ImageDrawPresentationModel, ImageDrawPresentationModelBase>();
}

void ImageDrawPresentationModel::createImageAsync(model::ImageCacheSystemID system, uint32_t width,
                                                  uint32_t height) {
    if (width == 0 || height == 0) {
        return;
    }
    if (auto model = getModel()) {
        model->createImageAsync(system, width, height);
    }
}

void ImageDrawPresentationModel::reloadImage(model::ImageCacheSystemID system) {
    const auto model = getModel();
    const auto image = getImageData();
    if (!model || !image) {
        return;
    }
    const auto size = image->imageSize();
    model->createImageAsync(system, size.width, size.height);
}

} // namespace qmk::view_model
