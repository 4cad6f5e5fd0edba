// The generated part of the progress drawing item: an animated image named
// by a resource key, centred on a point, and the request status it follows.
// TargetRequestStatus is written only from TargetRequestStatusInfo, which
// the item observes; neither has a callback.
#pragma once

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RequestStatusInfoPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class ProgressImageDrawPresentationModelBase : public ObjectPresentationModel,
                                               public model::Observer {
    QMK_PM_CLASS(ProgressImageDrawPresentationModelBase, "ProgressImageDrawPresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<PointDoublePresentationModel>, DstCenterPoint, )
    QMK_PM_PROPERTY(std::string, ResourceKey, )
    QMK_PM_PROPERTY(bool, IsPlaying, false)

public:
    model::ImageRequestStatus getTargetRequestStatus() const { return m_TargetRequestStatus; }
    void setForSelfTargetRequestStatus(model::ImageRequestStatus status) {
        m_TargetRequestStatus = status;
    }
    void notifyTargetRequestStatusChanged(model::Observer*) { onTargetRequestStatusChanged(); }

    std::shared_ptr<RequestStatusInfoPresentationModel> getTargetRequestStatusInfo() const {
        return m_TargetRequestStatusInfo;
    }
    void setTargetRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info) {
        if (m_TargetRequestStatusInfo != info) {
            setFromObserverTargetRequestStatusInfo(std::move(info), qmkOwnObserver(), true);
        }
    }
    // Moves the item's observer to the new object and takes its status (0
    // without one).
    void
    setForSelfTargetRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info);
    virtual void
    setFromObserverTargetRequestStatusInfo(std::shared_ptr<RequestStatusInfoPresentationModel> info,
                                           model::Observer*, bool) {
        setForSelfTargetRequestStatusInfo(std::move(info));
        onTargetRequestStatusChanged();
        onTargetRequestStatusInfoChanged();
    }
    void notifyTargetRequestStatusInfoChanged(model::Observer*) {
        onTargetRequestStatusChanged();
        onTargetRequestStatusInfoChanged();
    }
    // The followed object announced its status.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onTargetRequestStatusChanged() {}
    virtual void onTargetRequestStatusInfoChanged() {}
    model::ImageRequestStatus m_TargetRequestStatus = model::ImageRequestStatus::NotRequested;
    std::shared_ptr<RequestStatusInfoPresentationModel> m_TargetRequestStatusInfo;

private:
    QMK_PM_PROPERTY(int32_t, ZIndex, 0)
    // What the followed object's announcements do.
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
