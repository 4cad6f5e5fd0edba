#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModelBase.h"

#include "qmk/printsettings/PrinterInfoConverter.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrinterStatusWindowPresentationModelBase)

void PrinterStatusWindowPresentationModelBase::makeModels() {
    setManager(model::RegisterPrinterWindowManager::create());
}

void PrinterStatusWindowPresentationModelBase::setManager(
    std::shared_ptr<model::RegisterPrinterWindowManager> manager) {
    if (manager == manager_) {
        return;
    }
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = std::move(manager);
    if (manager_) {
        manager_->addObserver(this);
    }
    showTargetPrinter();
    setForSelfMaxProgressValue(manager_ ? manager_->getMaxProgressValue() : 0);
    setForSelfCurrentProgressValue(manager_ ? manager_->getCurrentProgressValue() : 0);
    notifyForViewModelMaxProgressValueChanged(true);
    notifyForViewModelCurrentProgressValueChanged(true);
    onMaxProgressValueChanged();
    onCurrentProgressValueChanged();
    onManagerChanged();
}

void PrinterStatusWindowPresentationModelBase::showTargetPrinter() {
    const auto printer = manager_ ? manager_->getTargetPrinterInfo() : nullptr;
    if (printer != shownPrinter_) {
        shownPrinter_ = printer;
        shownRecord_ = printer ? std::make_shared<model::PrinterInfo>(
                                     model::PrinterInfoConverter::convertDplToQmk(*printer))
                               : nullptr;
    }
    setForSelfTargetPrinterInfo(PrinterInfoPresentationModel::convert(shownRecord_));
    notifyForViewModelTargetPrinterInfoChanged(true);
    onTargetPrinterInfoChanged();
}

void PrinterStatusWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    if (originator == this || !manager_ || source != manager_.get()) {
        return;
    }
    if (id == model::pid::RegisterPrinterWindowManager_CurrentProgressValue) {
        setForSelfCurrentProgressValue(manager_->getCurrentProgressValue());
        notifyForViewModelCurrentProgressValueChanged(true);
        onCurrentProgressValueChanged();
    } else if (id == model::pid::RegisterPrinterWindowManager_MaxProgressValue) {
        setForSelfMaxProgressValue(manager_->getMaxProgressValue());
        notifyForViewModelMaxProgressValueChanged(true);
        onMaxProgressValueChanged();
    } else if (id == model::pid::RegisterPrinterWindowManager_TargetPrinterInfo) {
        showTargetPrinter();
    }
}

} // namespace qmk::view_model
