// The generated part of the privacy policy window: its title and text and
// the two button commands. It binds to no model and is not observable.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <string>

namespace qmk::view_model {

class PrivacyPolicyWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PrivacyPolicyWindowPresentationModelBase, "PrivacyPolicyWindowPresentationModel")
    QMK_PM_PROPERTY(std::string, Title)
    QMK_PM_FROM_VIEW_MODEL(Title)
    QMK_PM_PROPERTY(std::string, Text)
    QMK_PM_FROM_VIEW_MODEL(Text)

public:
    explicit PrivacyPolicyWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void ok() { onOk(); }
    void cancel() { onCancel(); }

protected:
    virtual void onOk() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model
