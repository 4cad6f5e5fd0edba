// The generated part of the favourite register window: the name the user
// types, the longest name the view accepts, whether registering is offered
// and the outcome the owner reads. It observes nothing.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <string>

namespace qmk::view_model {

class FavoriteRegisterWindowPresentationModelBase : public WindowPresentationModel,
                                                    public model::Observer {
    QMK_PM_CLASS(FavoriteRegisterWindowPresentationModelBase,
                 "FavoriteRegisterWindowPresentationModel")
    QMK_PM_PROPERTY(std::string, Name, )
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)
    QMK_PM_FROM_VIEW_MODEL(MaxLengthOfName)
    QMK_PM_PROPERTY(bool, IsRegisterEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsRegisterEnabled)
    QMK_PM_PROPERTY(bool, IsOK, false)
    QMK_PM_FROM_VIEW_MODEL(IsOK)

public:
    explicit FavoriteRegisterWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The commands of the user interface.
    void ok() { onOk(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}

protected:
    virtual void onOk() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model
