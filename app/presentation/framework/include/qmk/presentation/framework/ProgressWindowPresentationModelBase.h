// The generated part of the two progress windows: the message they show and
// whether the user cancelled, and the cancel command. Not observable; its
// setters tell only the user interface and the hooks.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <string>

namespace qmk::view_model {

class ProgressWindowPresentationModelBase : public WindowPresentationModel, public model::Observer {
    QMK_PM_CLASS(ProgressWindowPresentationModelBase, "ProgressWindowPresentationModel")
    QMK_PM_PROPERTY(std::string, Message)
    QMK_PM_FROM_VIEW_MODEL(Message)
    QMK_PM_PROPERTY(bool, IsCanceled, false)
    QMK_PM_FROM_VIEW_MODEL(IsCanceled)

public:
    explicit ProgressWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void cancel() { onCancel(); }

protected:
    virtual void onCancel() {}
};

} // namespace qmk::view_model
