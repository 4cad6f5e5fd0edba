#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModelBase.h"

#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(BasicSettingsPanelUserControlPresentationModelBase)

template <class C>
void BasicSettingsPanelUserControlPresentationModelBase::holdArea(std::shared_ptr<C>& held,
                                                                  std::shared_ptr<C> area) {
    if (held) {
        held->removeObserver(this);
    }
    held = std::move(area);
    if (held) {
        held->addObserver(this);
        held->setOwner(selfPointer_.lock());
    }
}

void BasicSettingsPanelUserControlPresentationModelBase::initialize() {
    setPrintSettingsAreaViewModel(PrintSettingsAreaPresentationModel::create(this));
    setLayoutSettingsAreaViewModel(LayoutSettingsAreaPresentationModel::create(this));
    setColorManagementSettingsAreaViewModel(
        ColorManagementSettingsAreaPresentationModel::create(this));
    setGwFrameSettingsAreaViewModel(GWFrameSettingsAreaPresentationModel::create(this));
    setTextSettingsArea(TextSettingsAreaPresentationModel::create(this));
}

// ---- Owner ----

void BasicSettingsPanelUserControlPresentationModelBase::setOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner) {
    if (owner != owner_.lock()) {
        setFromObserverOwner(owner, this);
    }
}

void BasicSettingsPanelUserControlPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner, model::Observer* originator) {
    setForSelfOwner(owner);
    notifyModelChain();
    notifyPropertyChanged(model::pid::BasicSettingsPanelUserControlPresentationModel_Owner, this,
                          originator);
    onOwnerChanged();
}

void BasicSettingsPanelUserControlPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<MainWindowPresentationModel>& owner) {
    Observing::follow(owner_, owner, this);
    setForSelfModel(owner ? owner->getModel() : nullptr);
}

void BasicSettingsPanelUserControlPresentationModelBase::notifyModelChain() {
    onCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
    notifyPropertyChanged(model::pid::BasicSettingsPanelUserControlPresentationModel_Model, this,
                          nullptr);
    onModelChanged();
}

// ---- Model ----

void BasicSettingsPanelUserControlPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (model != model_.lock()) {
        setFromObserverModel(model, this);
    }
}

void BasicSettingsPanelUserControlPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*) {
    setForSelfModel(model);
    setForObservableModel(model);
    notifyModelChain();
}

void BasicSettingsPanelUserControlPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    setForSelfLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
}

void BasicSettingsPanelUserControlPresentationModelBase::setForObservableModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (const auto owner = owner_.lock()) {
        owner->setFromObserverModel(model, this, true);
    }
}

// ---- LayoutCategoryType ----

void BasicSettingsPanelUserControlPresentationModelBase::setLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    if (type != layoutCategoryType_.lock()) {
        setFromObserverLayoutCategoryType(type, this);
    }
}

void BasicSettingsPanelUserControlPresentationModelBase::setFromObserverLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type, model::Observer* originator) {
    setForSelfLayoutCategoryType(type);
    if (const auto mainModel = model_.lock()) {
        mainModel->setFromObserverLayoutCategoryType(type, originator);
    }
    onCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
}

void BasicSettingsPanelUserControlPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    Observing::follow(layoutCategoryType_, type, this);
    rederiveCurrentLayoutCategoryType();
}

void BasicSettingsPanelUserControlPresentationModelBase::rederiveCurrentLayoutCategoryType() {
    const auto type = layoutCategoryType_.lock();
    currentLayoutCategoryType_ =
        type ? TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType()) : nullptr;
}

// ---- what the layout settings and text settings areas read ----

std::shared_ptr<ILayoutSettingsAreaMainWindow>
BasicSettingsPanelUserControlPresentationModelBase::getAreaOwnerMainWindow() const {
    return std::dynamic_pointer_cast<ILayoutSettingsAreaMainWindow>(getOwner());
}

// ---- changes ----

// clang-format off
QMK_PM_DEFINE_RECEIVERS(BasicSettingsPanelUserControlPresentationModelBase) = {
    QMK_PM_ON(LayoutCategoryType_CurrentLayoutCategoryType, {
        if (self.layoutCategoryType_.lock()) {
            self.rederiveCurrentLayoutCategoryType();
            self.onCurrentLayoutCategoryTypeChanged();
        }
    })
    QMK_PM_ON_HELD(MainModel_LayoutCategoryType, self.model_.lock(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.onCurrentLayoutCategoryTypeChanged();
        self.onLayoutCategoryTypeChanged();
    })
    QMK_PM_ON_HELD(MainWindowPresentationModel_Model, self.owner_.lock(), {
        self.setForSelfModel(holder->getModel());
        self.notifyModelChain();
    })
};
// clang-format on

void BasicSettingsPanelUserControlPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

// ---- the held areas' instantiations ----
// The header's setters call holdArea from every library that includes it; an
// optimised build inlines the calls here and would otherwise leave no copy
// for the others to link.
template void BasicSettingsPanelUserControlPresentationModelBase::holdArea(
    std::shared_ptr<PrintSettingsAreaPresentationModel>&,
    std::shared_ptr<PrintSettingsAreaPresentationModel>);
template void BasicSettingsPanelUserControlPresentationModelBase::holdArea(
    std::shared_ptr<LayoutSettingsAreaPresentationModel>&,
    std::shared_ptr<LayoutSettingsAreaPresentationModel>);
template void BasicSettingsPanelUserControlPresentationModelBase::holdArea(
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel>&,
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel>);
template void BasicSettingsPanelUserControlPresentationModelBase::holdArea(
    std::shared_ptr<GWFrameSettingsAreaPresentationModel>&,
    std::shared_ptr<GWFrameSettingsAreaPresentationModel>);
template void BasicSettingsPanelUserControlPresentationModelBase::holdArea(
    std::shared_ptr<TextSettingsAreaPresentationModel>&,
    std::shared_ptr<TextSettingsAreaPresentationModel>);

} // namespace qmk::view_model
