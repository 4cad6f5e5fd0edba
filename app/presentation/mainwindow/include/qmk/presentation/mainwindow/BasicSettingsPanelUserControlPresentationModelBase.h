// The generated part of the settings panel: its owner (the main window), the
// five setting areas it holds and owns, and the chain main model → layout
// category → current category it follows through its owner.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaOwner.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

#include <memory>

namespace qmk::model {
class LayoutCategoryType;
} // namespace qmk::model

namespace qmk::view_model {

// The panel's areas: held through shared pointers (holdArea is made for each
// in the class's source file), their headers are included where they are
// used.
class ColorManagementSettingsAreaPresentationModel;
class GWFrameSettingsAreaPresentationModel;
class LayoutSettingsAreaPresentationModel;
class PrintSettingsAreaPresentationModel;
class TextSettingsAreaPresentationModel;
class TypeInfoPresentationModel;

class BasicSettingsPanelUserControlPresentationModel;
class MainWindowPresentationModel;

class BasicSettingsPanelUserControlPresentationModelBase : public ViewPresentationModel,
                                                           public model::Observable,
                                                           public model::Observer,
                                                           public ILayoutSettingsAreaOwner {
    // The class head with an initialize() of its own.
    QMK_PM_HEAD_(BasicSettingsPanelUserControlPresentationModelBase,
                 "BasicSettingsPanelUserControlPresentationModel", object->initialize();)
    QMK_PM_VALUE(
        std::shared_ptr<PrintSettingsAreaPresentationModel>, PrintSettingsAreaViewModel, VIEW,
        ANNOUNCED(BasicSettingsPanelUserControlPresentationModel_PrintSettingsAreaViewModel),
        HELD_BY(holdArea))
    QMK_PM_FROM_VIEW_MODEL(PrintSettingsAreaViewModel)
    QMK_PM_VALUE(
        std::shared_ptr<LayoutSettingsAreaPresentationModel>, LayoutSettingsAreaViewModel, VIEW,
        ANNOUNCED(BasicSettingsPanelUserControlPresentationModel_LayoutSettingsAreaViewModel),
        HELD_BY(holdArea))
    QMK_PM_FROM_VIEW_MODEL(LayoutSettingsAreaViewModel)
    QMK_PM_VALUE(
        std::shared_ptr<ColorManagementSettingsAreaPresentationModel>,
        ColorManagementSettingsAreaViewModel, VIEW,
        ANNOUNCED(
            BasicSettingsPanelUserControlPresentationModel_ColorManagementSettingsAreaViewModel),
        HELD_BY(holdArea))
    QMK_PM_FROM_VIEW_MODEL(ColorManagementSettingsAreaViewModel)
    QMK_PM_VALUE(
        std::shared_ptr<GWFrameSettingsAreaPresentationModel>, GwFrameSettingsAreaViewModel, VIEW,
        ANNOUNCED(BasicSettingsPanelUserControlPresentationModel_GwFrameSettingsAreaViewModel),
        HELD_BY(holdArea))
    QMK_PM_FROM_VIEW_MODEL(GwFrameSettingsAreaViewModel)
    QMK_PM_VALUE(std::shared_ptr<TextSettingsAreaPresentationModel>, TextSettingsArea, VIEW,
                 ANNOUNCED(BasicSettingsPanelUserControlPresentationModel_TextSettingsArea),
                 HELD_BY(holdArea))

public:
    explicit BasicSettingsPanelUserControlPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // Creates the five areas.
    void initialize() override;

    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> getSelfPointer() const {
        return selfPointer_;
    }
    void setSelfPointer(std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> self) {
        selfPointer_ = std::move(self);
    }

    // ---- Owner → Model → LayoutCategoryType → CurrentLayoutCategoryType ----
    std::shared_ptr<MainWindowPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MainWindowPresentationModel>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<MainWindowPresentationModel>& owner,
                                      model::Observer* originator);
    void setForSelfOwner(const std::shared_ptr<MainWindowPresentationModel>& owner);

    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    // Also hands the model to the owner.
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void setForObservableModel(const std::shared_ptr<model::MainModel>& model);

    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return layoutCategoryType_.lock();
    }
    // Also hands the layout category to the main model.
    void setLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);
    virtual void
    setFromObserverLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type,
                                      model::Observer* originator);
    void setForSelfLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);

    std::shared_ptr<TypeInfoPresentationModel> getCurrentLayoutCategoryType() const {
        return currentLayoutCategoryType_;
    }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- what the layout settings and text settings areas read of the panel ----
    model::Observable& getAreaOwnerObservable() override { return *this; }
    model::PropertyId getAreaOwnerOwnerChangedId() const override {
        return model::pid::BasicSettingsPanelUserControlPresentationModel_Owner;
    }
    model::PropertyId getAreaOwnerModelChangedId() const override {
        return model::pid::BasicSettingsPanelUserControlPresentationModel_Model;
    }
    std::shared_ptr<model::MainModel> getAreaOwnerModel() const override { return getModel(); }
    // The main window when it offers the layout settings area its preview.
    std::shared_ptr<ILayoutSettingsAreaMainWindow> getAreaOwnerMainWindow() const override;

protected:
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onLayoutCategoryTypeChanged() {}
    virtual void onCurrentLayoutCategoryTypeChanged() {}

private:
    template <class C> void holdArea(std::shared_ptr<C>& held, std::shared_ptr<C> area);
    void notifyModelChain();
    void rederiveCurrentLayoutCategoryType();
    // What the owner's, the main model's and the layout category type's
    // announcements do.
    QMK_PM_RECEIVERS()

    std::weak_ptr<MainWindowPresentationModel> owner_;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::LayoutCategoryType> layoutCategoryType_;
    std::shared_ptr<TypeInfoPresentationModel> currentLayoutCategoryType_;
    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> selfPointer_;
};

} // namespace qmk::view_model
