// The settings panel of the main window: the print settings, layout settings,
// colour management, gallery-wrap frame settings and text settings areas,
// and which of them shows for the current layout category. Main thread only.
#pragma once

#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModelBase.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::view_model {

class BasicSettingsPanelUserControlPresentationModel
    : public BasicSettingsPanelUserControlPresentationModelBase {
public:
    using BasicSettingsPanelUserControlPresentationModelBase::
        BasicSettingsPanelUserControlPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>
    create(VisualPresentationModel* parent);

    // Creates the five areas.
    void initialize() override;

    // The type id of the current layout category; 0 (standard) without one.
    model::TypeID getActualLayoutCategoryType() const;

    // ---- what the layout settings and text settings areas read of the panel ----
    model::Observable& getAreaOwnerObservable() override { return *this; }
    model::PropertyId getAreaOwnerOwnerChangedId() const override;
    model::PropertyId getAreaOwnerModelChangedId() const override;
    std::shared_ptr<model::MainModel> getAreaOwnerModel() const override { return getModel(); }
    // The main window when it offers the layout settings area its preview.
    std::shared_ptr<ILayoutSettingsAreaMainWindow> getAreaOwnerMainWindow() const override;

protected:
    void onCurrentLayoutCategoryTypeChanged() override;
};

} // namespace qmk::view_model
