// The holders of the print settings area's binding chain that it only passes
// through: the mediator to its CRP mediator, the printer to its print setting
// and the layout to its layout setting, each followed so that a new next
// holder is taken up. The area reads nothing else of them; the layout alone
// is also handed out as its modifier interface.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/printsettings/Printer.h"

namespace qmk::view_model {

void PrintSettingsAreaPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& value, model::Observer*, bool) {
    setForSelfMediator(value);
    onCrpMediatorChanged();
    onMediatorChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    Observing::follow(m_Mediator, value, this);
    readMediator();
}

void PrintSettingsAreaPresentationModelBase::readMediator() {
    const auto mediator = m_Mediator.lock();
    setForSelfCrpMediator(mediator ? door::crpMediator(*mediator) : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverCrpMediator(
    const std::shared_ptr<model::CRPMediator>& value, model::Observer*, bool) {
    setForSelfCrpMediator(value);
    onCrpMediatorChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfCrpMediator(
    const std::shared_ptr<model::CRPMediator>& value) {
    Observing::follow(m_CrpMediator, value, this);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverPrinter(
    const std::shared_ptr<model::Printer>& value, model::Observer*, bool) {
    setForSelfPrinter(value);
    notifyPrintSettingCallbacks();
    notifyPrintSettingHooks();
    onPrinterChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& value) {
    Observing::follow(m_Printer, value, this);
    readPrinter();
}

void PrintSettingsAreaPresentationModelBase::readPrinter() {
    const auto printer = m_Printer.lock();
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void PrintSettingsAreaPresentationModelBase::setFromObserverLayout(
    const std::shared_ptr<model::Layout>& value, model::Observer*, bool) {
    setForSelfLayout(value);
    notifyForViewModelIsBorderlessPrintChanged(true);
    notifyForViewModelIsBorderlessPrintEnabledChanged(true);
    notifyLayoutSettingHooks();
    onLayoutChanged();
}

void PrintSettingsAreaPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& value) {
    Observing::follow(m_Layout, value, this);
    readLayout();
}

void PrintSettingsAreaPresentationModelBase::readLayout() {
    const auto layout = m_Layout.lock();
    setForSelfLayoutSetting(layout ? layout->getSetting() : nullptr);
}

std::shared_ptr<model::ILayoutModifier>
PrintSettingsAreaPresentationModelBase::getLayoutModifier() const {
    return getLayout();
}

} // namespace qmk::view_model
