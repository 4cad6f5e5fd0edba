#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"

#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>
BasicSettingsPanelUserControlPresentationModel::create(VisualPresentationModel* parent) {
    auto panel = std::make_shared<BasicSettingsPanelUserControlPresentationModel>(parent);
    panel->setSelfPointer(panel);
    BasicSettingsPanelUserControlPresentationModelBase::setUpInstance(panel);
    return panel;
}

void BasicSettingsPanelUserControlPresentationModel::initialize() {
    setPrintSettingsAreaViewModel(PrintSettingsAreaPresentationModel::create(this));
    setLayoutSettingsAreaViewModel(LayoutSettingsAreaPresentationModel::create(this));
    setColorManagementSettingsAreaViewModel(
        ColorManagementSettingsAreaPresentationModel::create(this));
    setGwFrameSettingsAreaViewModel(GWFrameSettingsAreaPresentationModel::create(this));
    setTextSettingsArea(TextSettingsAreaPresentationModel::create(this));
}

model::PropertyId
BasicSettingsPanelUserControlPresentationModel::getAreaOwnerOwnerChangedId() const {
    return model::pid::BasicSettingsPanelUserControlPresentationModel_Owner;
}

model::PropertyId
BasicSettingsPanelUserControlPresentationModel::getAreaOwnerModelChangedId() const {
    return model::pid::BasicSettingsPanelUserControlPresentationModel_Model;
}

std::shared_ptr<ILayoutSettingsAreaMainWindow>
BasicSettingsPanelUserControlPresentationModel::getAreaOwnerMainWindow() const {
    return std::dynamic_pointer_cast<ILayoutSettingsAreaMainWindow>(getOwner());
}

model::TypeID BasicSettingsPanelUserControlPresentationModel::getActualLayoutCategoryType() const {
    const auto current = getCurrentLayoutCategoryType();
    return current ? current->getTypeID() : model::kCategoryStandard;
}

void BasicSettingsPanelUserControlPresentationModel::onCurrentLayoutCategoryTypeChanged() {
    const model::TypeID category = getActualLayoutCategoryType();
    const auto frames = getGwFrameSettingsAreaViewModel();
    const auto text = getTextSettingsArea();
    if (category == model::kCategoryGalleryWrap) {
        if (frames) {
            frames->setGwFrameSettingsAreaVisibility(true);
        }
        if (text) {
            text->setTextSettingsAreaVisibility(false);
            text->setFooterSettingsVisibility(false);
        }
        return;
    }
    const bool nesting = category == model::kCategoryNesting;
    if (frames) {
        frames->setGwFrameSettingsAreaVisibility(false);
    }
    if (text) {
        text->setTextSettingsAreaVisibility(true);
        text->setFooterSettingsVisibility(!nesting);
        text->setHeaderFooterPositionSettingsVisibility(!nesting);
        text->setAlignPhotoInfoWithHFPositionSettingsVisibility(!nesting);
    }
}

} // namespace qmk::view_model
