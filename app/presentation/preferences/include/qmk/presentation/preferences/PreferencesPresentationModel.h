// The presentation model that keeps the window layout, the preview type and
// the areas' expanded states in the preferences. So far it holds only its
// owner, the application presentation model, which hands itself over once
// the main model exists.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class ApplicationPresentationModel;

class PreferencesPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(PreferencesPresentationModel, "PreferencesPresentationModel")

public:
    static std::shared_ptr<PreferencesPresentationModel> create();

    std::shared_ptr<ApplicationPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<ApplicationPresentationModel>& owner) { owner_ = owner; }

private:
    std::weak_ptr<ApplicationPresentationModel> owner_;
};

} // namespace qmk::view_model
