#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModelBase.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::view_model {
// ---- setters ----

void LayoutSettingsAreaStateHandlerPresentationModelBase::setOwner(
    const std::shared_ptr<Area>& owner) {
    if (owner == owner_.lock()) {
        return;
    }
    setFromObserverOwner(owner, this);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (model != model_.lock()) {
        setFromObserverModel(model, this);
    }
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<Area>& owner, model::Observer*) {
    setForSelfOwner(owner);
    notifyModelHooks();
    onCurrentImagePositionTypeChanged();
    onVisibilitiesChanged();
    onOwnerChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*) {
    setForSelfModel(model);
    notifyModelHooks();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverPrinter(
    const std::shared_ptr<model::Printer>& printer, model::Observer*) {
    setForSelfPrinter(printer);
    notifyPrinterHooks();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting, model::Observer*) {
    setForSelfPrintSetting(setting);
    notifyPrintSettingHooks();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& layout, model::Observer*) {
    setForSelfLayout(layout);
    notifyLayoutHooks();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting, model::Observer*) {
    setForSelfLayoutSetting(setting);
    notifyLayoutSettingHooks();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setFromObserverLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type, model::Observer*) {
    setForSelfLayoutCategoryType(type);
    notifyLayoutCategoryTypeHooks();
}

// ---- bindings ----

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<Area>& owner) {
    Observing::follow(owner_, owner, this);
    setForSelfModel(owner ? owner->getModel() : nullptr);
    currentImagePositionType_ = owner ? owner->getCurrentImagePositionType() : nullptr;
    setForSelfVisibilities(owner ? owner->getVisibilities() : nullptr);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, this);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    setForSelfLayout(model ? model->getLayout() : nullptr);
    setForSelfLayoutCategoryType(model ? model->getLayoutCategoryType() : nullptr);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    Observing::follow(printer_, printer, this);
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, this);
    setForSelfCurrentInputBin(setting ? setting->getCurrentInputBin() : nullptr);
    hasRollPaper_ = setting && setting->getHasRollPaper();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& layout) {
    Observing::follow(layout_, layout, this);
    setForSelfLayoutSetting(layout ? layout->getSetting() : nullptr);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfLayoutSetting(
    const std::shared_ptr<model::LayoutSetting>& setting) {
    Observing::follow(layoutSetting_, setting, this);
    isBorderlessLayout_ = setting && setting->getIsBorderlessLayout();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfLayoutCategoryType(
    const std::shared_ptr<model::LayoutCategoryType>& type) {
    Observing::follow(layoutCategoryType_, type, this);
    rereadCurrentLayoutCategoryType();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfCurrentInputBin(
    const std::shared_ptr<model::InputBin>& inputBin) {
    Observing::follow(currentInputBin_, inputBin, this);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::setForSelfVisibilities(
    const std::shared_ptr<Visibilities>& visibilities) {
    Observing::follow(visibilities_, visibilities, this);
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::rereadCurrentLayoutCategoryType() {
    const auto type = layoutCategoryType_.lock();
    currentLayoutCategoryType_ =
        type ? TypeInfoPresentationModel::convert(type->getCurrentLayoutCategoryType()) : nullptr;
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::rereadCurrentImagePositionType() {
    const auto owner = owner_.lock();
    currentImagePositionType_ = owner ? owner->getCurrentImagePositionType() : nullptr;
}

// ---- hook orders ----

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyModelHooks() {
    notifyPrinterHooks();
    notifyLayoutHooks();
    notifyLayoutCategoryTypeHooks();
    onModelChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyPrinterHooks() {
    notifyPrintSettingHooks();
    onPrinterChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyPrintSettingHooks() {
    onCurrentInputBinChanged();
    onHasRollPaperChanged();
    onPrintSettingChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyLayoutHooks() {
    notifyLayoutSettingHooks();
    onLayoutChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyLayoutSettingHooks() {
    onIsBorderlessLayoutChanged();
    onLayoutSettingChanged();
}

void LayoutSettingsAreaStateHandlerPresentationModelBase::notifyLayoutCategoryTypeHooks() {
    onCurrentLayoutCategoryTypeChanged();
    onLayoutCategoryTypeChanged();
}

// ---- changes ----

// What each announced identifier of the bound objects does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(LayoutSettingsAreaStateHandlerPresentationModelBase) = {
    QMK_PM_ON(LayoutCategoryType_CurrentLayoutCategoryType, {
        if (self.layoutCategoryType_.lock()) {
            self.rereadCurrentLayoutCategoryType();
            self.onCurrentLayoutCategoryTypeChanged();
        }
    })
    QMK_PM_ON(LayoutSettingsAreaPresentationModel_CurrentImagePositionType, {
        if (self.owner_.lock()) {
            self.rereadCurrentImagePositionType();
            self.onCurrentImagePositionTypeChanged();
        }
    })
    QMK_PM_ON_HELD(LayoutSettingsAreaPresentationModel_Model, self.owner_.lock(), {
        self.setForSelfModel(holder->getModel());
        self.notifyModelHooks();
    })
    QMK_PM_ON_HELD(LayoutSettingsAreaPresentationModel_Visibilities, self.owner_.lock(), {
        self.setForSelfVisibilities(holder->getVisibilities());
        self.onVisibilitiesChanged();
    })
    QMK_PM_ON_HELD(LayoutSetting_IsBorderlessLayout, self.layoutSetting_.lock(), {
        self.isBorderlessLayout_ = holder->getIsBorderlessLayout();
        self.onIsBorderlessLayoutChanged();
    })
    QMK_PM_ON_HELD(Layout_Setting, self.layout_.lock(), {
        self.setForSelfLayoutSetting(holder->getSetting());
        self.notifyLayoutSettingHooks();
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.model_.lock(), {
        self.setForSelfLayout(holder->getLayout());
        self.notifyLayoutHooks();
    })
    QMK_PM_ON_HELD(MainModel_LayoutCategoryType, self.model_.lock(), {
        self.setForSelfLayoutCategoryType(holder->getLayoutCategoryType());
        self.notifyLayoutCategoryTypeHooks();
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.model_.lock(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.notifyPrinterHooks();
    })
    QMK_PM_ON_HELD(Printer_PrintSetting, self.printer_.lock(), {
        self.setForSelfPrintSetting(holder->getPrintSetting());
        self.notifyPrintSettingHooks();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentInputBin, self.printSetting_.lock(), {
        self.setForSelfCurrentInputBin(holder->getCurrentInputBin());
        self.onCurrentInputBinChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_HasRollPaper, self.printSetting_.lock(), {
        self.hasRollPaper_ = holder->getHasRollPaper();
        self.onHasRollPaperChanged();
    })
};
// clang-format on

void LayoutSettingsAreaStateHandlerPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
