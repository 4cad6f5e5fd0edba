// The generated part of the text settings area of the settings panel: its owner, its visibility
// settings. The inside of the area comes with the area's own work.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class BasicSettingsPanelUserControlPresentationModel;

class TextSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                              public model::Observable,
                                              public model::Observer {
    QMK_PM_CLASS(TextSettingsAreaPresentationModelBase, "TextSettingsAreaPresentationModel")
    QMK_PM_PROPERTY(bool, TextSettingsAreaVisibility, true)
    QMK_PM_FROM_VIEW_MODEL(TextSettingsAreaVisibility)
    QMK_PM_PROPERTY(bool, FooterSettingsVisibility, true)
    QMK_PM_FROM_VIEW_MODEL(FooterSettingsVisibility)
    QMK_PM_PROPERTY(bool, HeaderFooterPositionSettingsVisibility, true)
    QMK_PM_FROM_VIEW_MODEL(HeaderFooterPositionSettingsVisibility)
    QMK_PM_PROPERTY(bool, AlignPhotoInfoWithHFPositionSettingsVisibility, true)
    QMK_PM_FROM_VIEW_MODEL(AlignPhotoInfoWithHFPositionSettingsVisibility)

public:
    explicit TextSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The settings panel that holds the area.
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> getOwner() const {
        return owner_.lock();
    }
    void setOwner(const std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>& owner) {
        owner_ = owner;
    }

private:
    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> owner_;
};

} // namespace qmk::view_model
