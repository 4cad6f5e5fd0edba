// The generated part of the confirm-window handler: the one window property
// that holds the confirm window being shown.
#pragma once

#include "qmk/presentation/framework/ConfirmWindowPresentationModel.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class ConfirmWindowHandlerPresentationModelBase : public ObjectPresentationModel,
                                                  public model::Observer,
                                                  public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(ConfirmWindowHandlerPresentationModelBase, "ConfirmWindowHandlerPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(ConfirmWindowPresentationModel, ConfirmWindow)

public:
    void openConfirmWindow() { onOpenConfirmWindow(); }

protected:
    virtual void onOpenConfirmWindow() {}
};

} // namespace qmk::view_model
