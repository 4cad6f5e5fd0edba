#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModelBase.h"

#include "qmk/core/MainModel.h"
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

void LayoutSettingsAreaStateHandlerPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable*, model::Observer* originator) {
    namespace pid = model::pid;
    if (originator == this) {
        return;
    }
    if (id == pid::LayoutCategoryType_CurrentLayoutCategoryType) {
        if (layoutCategoryType_.lock()) {
            rereadCurrentLayoutCategoryType();
            onCurrentLayoutCategoryTypeChanged();
        }
    } else if (id == pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType) {
        if (owner_.lock()) {
            rereadCurrentImagePositionType();
            onCurrentImagePositionTypeChanged();
        }
    } else if (id == pid::LayoutSettingsAreaPresentationModel_Model) {
        if (const auto owner = owner_.lock()) {
            setForSelfModel(owner->getModel());
            notifyModelHooks();
        }
    } else if (id == pid::LayoutSettingsAreaPresentationModel_Visibilities) {
        if (const auto owner = owner_.lock()) {
            setForSelfVisibilities(owner->getVisibilities());
            onVisibilitiesChanged();
        }
    } else if (id == pid::LayoutSetting_IsBorderlessLayout) {
        if (const auto setting = layoutSetting_.lock()) {
            isBorderlessLayout_ = setting->getIsBorderlessLayout();
            onIsBorderlessLayoutChanged();
        }
    } else if (id == pid::Layout_Setting) {
        if (const auto layout = layout_.lock()) {
            setForSelfLayoutSetting(layout->getSetting());
            notifyLayoutSettingHooks();
        }
    } else if (id == pid::MainModel_Layout) {
        if (const auto model = model_.lock()) {
            setForSelfLayout(model->getLayout());
            notifyLayoutHooks();
        }
    } else if (id == pid::MainModel_LayoutCategoryType) {
        if (const auto model = model_.lock()) {
            setForSelfLayoutCategoryType(model->getLayoutCategoryType());
            notifyLayoutCategoryTypeHooks();
        }
    } else if (id == pid::MainModel_Printer) {
        if (const auto model = model_.lock()) {
            setForSelfPrinter(model->getPrinter());
            notifyPrinterHooks();
        }
    } else if (id == pid::Printer_PrintSetting) {
        if (const auto printer = printer_.lock()) {
            setForSelfPrintSetting(printer->getPrintSetting());
            notifyPrintSettingHooks();
        }
    } else if (id == pid::PrintSetting_CurrentInputBin) {
        if (const auto setting = printSetting_.lock()) {
            setForSelfCurrentInputBin(setting->getCurrentInputBin());
            onCurrentInputBinChanged();
        }
    } else if (id == pid::PrintSetting_HasRollPaper) {
        if (const auto setting = printSetting_.lock()) {
            hasRollPaper_ = setting->getHasRollPaper();
            onHasRollPaperChanged();
        }
    }
}

} // namespace qmk::view_model
