// The generated part of the image drawing item: the properties of a model
// image draw, followed in both directions and announced to the item's own
// observers, and the request status taken from the draw's request status
// object.
//
// RequestStatus is always the status held by RequestStatusInfo: the item
// observes that object and copies its status whenever it announces one.
// Setting RequestStatus on the item hands the status to that presentation
// model (so a progress item following it sees it) but never to the model.
#pragma once

#include "qmk/image/ImageData.h"
#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RequestStatusInfoPresentationModel.h"
#include "qmk/printjob/ImageDraw.h"

#include <memory>

namespace qmk::view_model {

class ImageDrawPresentationModel;

class ImageDrawPresentationModelBase : public ObjectPresentationModel,
                                       public model::Observable,
                                       public model::Observer {
    QMK_PM_CLASS(ImageDrawPresentationModelBase, "ImageDrawPresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::ImageDraw, ImageDrawPresentationModel,
                            ImageDrawPresentationModel_Model)
    QMK_PM_BOUND_CHILD_NO_VIEW(ImageIDPresentationModel, ImageID, ImageDraw_ImageID)
    QMK_PM_OBSERVABLE_BOUND(std::shared_ptr<model::ImageData>, ImageData, ImageDraw_ImageData,
                            ImageDrawPresentationModel_ImageData)
    QMK_PM_OBSERVABLE_BOUND_CHILD_NO_VIEW(RectPresentationModel, SrcRect, ImageDraw_SrcRect,
                                          ImageDrawPresentationModel_SrcRect)
    QMK_PM_OBSERVABLE_BOUND_CHILD(RectPresentationModel, DstRect, ImageDraw_DstRect,
                                  ImageDrawPresentationModel_DstRect)
    QMK_PM_OBSERVABLE_BOUND(int, Alpha, ImageDraw_Alpha, ImageDrawPresentationModel_Alpha)
    QMK_PM_OBSERVABLE_BOUND(model::ImageRotate, Rotate, ImageDraw_Rotate,
                            ImageDrawPresentationModel_Rotate)
    QMK_PM_OBSERVABLE_BOUND(int, ZIndex, ImageDraw_ZIndex, ImageDrawPresentationModel_ZIndex)
    QMK_PM_OBSERVABLE_BOUND(bool, IsInscribed, ImageDraw_IsInscribed,
                            ImageDrawPresentationModel_IsInscribed)

    // ---- RequestStatus, derived from RequestStatusInfo ----
public:
    model::ImageRequestStatus getRequestStatus() const { return m_RequestStatus; }
    void setRequestStatus(model::ImageRequestStatus status) {
        if (m_RequestStatus != status) {
            setFromObserverRequestStatus(status, qmkOwnObserver(), true);
        }
    }
    // Stores, calls the callback when asked, hands the status to the held
    // status presentation model (whose echo this item ignores), announces.
    virtual void setFromObserverRequestStatus(model::ImageRequestStatus status,
                                              model::Observer* originator, bool notifyView);
    void setForSelfRequestStatus(model::ImageRequestStatus status) { m_RequestStatus = status; }
    // Only the held status presentation model; neither the draw nor its
    // status object.
    void setForObservableRequestStatus(model::ImageRequestStatus status,
                                       model::Observer* originator);
    void notifyRequestStatusChanged(model::Observer* originator);
    QMK_PM_VIEW_(RequestStatus)

public:
    std::shared_ptr<RequestStatusInfoPresentationModel> getRequestStatusInfo() const {
        return m_RequestStatusInfo;
    }
    void setRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info) {
        if (m_RequestStatusInfo != info) {
            setFromObserverRequestStatusInfo(std::move(info), qmkOwnObserver(), true);
        }
    }
    // Moves the item's observer to the new object and takes its status (0
    // without one).
    void setForSelfRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info);
    // setForSelf, the RequestStatus callback whatever the flag, then the two
    // announcements; nothing reaches the model.
    virtual void
    setFromObserverRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info,
                                     model::Observer* originator, bool notifyView);
    // RequestStatus (no originator) and its hook, then RequestStatusInfo with
    // the originator and its hook.
    void notifyRequestStatusInfoChanged(model::Observer* originator);
    // The RequestStatus callback, whatever the flag.
    void notifyForViewModelRequestStatusInfoChanged(bool) {
        notifyForViewModelRequestStatusChanged(true);
    }

protected:
    virtual void onRequestStatusChanged() {}
    virtual void onRequestStatusInfoChanged() {}
    model::ImageRequestStatus m_RequestStatus = model::ImageRequestStatus::NotRequested;
    std::shared_ptr<RequestStatusInfoPresentationModel> m_RequestStatusInfo;

private:
    static void qmkReceiveRequestStatusInfo(ImageDrawPresentationModelBase* self);
    static void qmkCopyRequestStatusInfo(ImageDrawPresentationModelBase* self);
    static void qmkNotifyViewRequestStatusInfo(ImageDrawPresentationModelBase* self);
    static void qmkNotifyRequestStatusInfo(ImageDrawPresentationModelBase* self);
    static void qmkReceiveRequestStatus(ImageDrawPresentationModelBase* self);
    static void qmkNothing(ImageDrawPresentationModelBase*) {}

public:
    static void qmkLink(detail::PmPropertyTable<ImageDrawPresentationModelBase>& table,
                        detail::PmSlot<__COUNTER__ - qmkCounterBase>) {
        table.bound.push_back(detail::PmBoundEntry<ImageDrawPresentationModelBase>{
            model::pid::ImageDraw_RequestStatusInfo,
            &ImageDrawPresentationModelBase::qmkReceiveRequestStatusInfo,
            &ImageDrawPresentationModelBase::qmkCopyRequestStatusInfo,
            &ImageDrawPresentationModelBase::qmkNotifyViewRequestStatusInfo,
            &ImageDrawPresentationModelBase::qmkNotifyRequestStatusInfo, nullptr});
    }

private:
    QMK_PM_BOUND_NO_VIEW(int, ImageItemId, ImageDraw_ImageItemId)

public:
    // The held status presentation model announced its status.
    static void qmkLink(detail::PmPropertyTable<ImageDrawPresentationModelBase>& table,
                        detail::PmSlot<__COUNTER__ - qmkCounterBase>) {
        table.bound.push_back(detail::PmBoundEntry<ImageDrawPresentationModelBase>{
            model::pid::RequestStatusInfoPresentationModel_RequestStatus,
            &ImageDrawPresentationModelBase::qmkReceiveRequestStatus,
            &ImageDrawPresentationModelBase::qmkNothing,
            &ImageDrawPresentationModelBase::qmkNothing,
            &ImageDrawPresentationModelBase::qmkNothing, nullptr});
    }
};

} // namespace qmk::view_model
