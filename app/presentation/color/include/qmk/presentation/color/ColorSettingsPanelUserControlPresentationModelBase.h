// The generated part of the colour adjustment panel: its owner (the main
// window) and the main model it works on. The inside of the panel comes with
// the panel's own work.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"

#include <memory>

namespace qmk::model {
class MainModel;
}

namespace qmk::view_model {

class MainWindowPresentationModel;

class ColorSettingsPanelUserControlPresentationModelBase : public ViewPresentationModel,
                                                           public model::Observable,
                                                           public model::Observer {
    QMK_PM_CLASS(ColorSettingsPanelUserControlPresentationModelBase,
                 "ColorSettingsPanelUserControlPresentationModel")

public:
    explicit ColorSettingsPanelUserControlPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    std::shared_ptr<MainWindowPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MainWindowPresentationModel>& owner) { owner_ = owner; }

    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    void setModel(const std::shared_ptr<model::MainModel>& model) { model_ = model; }

private:
    std::weak_ptr<MainWindowPresentationModel> owner_;
    std::weak_ptr<model::MainModel> model_;
};

} // namespace qmk::view_model
