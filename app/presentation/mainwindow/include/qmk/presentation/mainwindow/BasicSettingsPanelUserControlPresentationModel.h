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

    // The type id of the current layout category; 0 (standard) without one.
    model::TypeID getActualLayoutCategoryType() const;

protected:
    void onCurrentLayoutCategoryTypeChanged() override;
};

} // namespace qmk::view_model
