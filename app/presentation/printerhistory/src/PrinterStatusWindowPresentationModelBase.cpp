/*
 * Keeps a status window's target printer and progress values in step with a bound
 * RegisterPrinterWindowManager. Binding moves this object's observer registration to the new
 * manager and pushes the printer and both progress values once. After that, recievePropertyChanged
 * dispatches the manager's announcements, and each receiver refreshes the one value it stands for.
 * A refresh runs in the order setter, view-model notification, on...Changed hook.
 */
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModelBase.h"

#include "qmk/printsettings/PrinterInfoConverter.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrinterStatusWindowPresentationModelBase)

void PrinterStatusWindowPresentationModelBase::makeModels() {
    setManager(model::RegisterPrinterWindowManager::create());
}

void PrinterStatusWindowPresentationModelBase::setManager(
    std::shared_ptr<model::RegisterPrinterWindowManager> manager) {
    // Binding the manager already held returns early, so no value is reset and no notification
    // goes out.
    if (manager == manager_) {
        return;
    }
    // The old manager must drop this observer before manager_ is overwritten, as the pointer to it
    // is gone afterwards.
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = std::move(manager);
    if (manager_) {
        manager_->addObserver(this);
    }
    showTargetPrinter();
    // With a null manager both progress values become 0 and showTargetPrinter has just cleared the
    // printer, so unbinding blanks the window.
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
    // Compared by pointer: as long as the manager returns the same printer, the record converted
    // earlier is kept and PrinterInfoPresentationModel::convert gets the same object again.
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

// What the manager's announcements do; recievePropertyChanged runs them only
// for the bound manager's own.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrinterStatusWindowPresentationModelBase) = {
    QMK_PM_ON(RegisterPrinterWindowManager_CurrentProgressValue, {
        self.setForSelfCurrentProgressValue(self.manager_->getCurrentProgressValue());
        self.notifyForViewModelCurrentProgressValueChanged(true);
        self.onCurrentProgressValueChanged();
    })
    QMK_PM_ON(RegisterPrinterWindowManager_MaxProgressValue, {
        self.setForSelfMaxProgressValue(self.manager_->getMaxProgressValue());
        self.notifyForViewModelMaxProgressValueChanged(true);
        self.onMaxProgressValueChanged();
    })
    QMK_PM_ON(RegisterPrinterWindowManager_TargetPrinterInfo, {
        self.showTargetPrinter();
    })
};
// clang-format on

void PrinterStatusWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    // Changes this object originated and those of a manager no longer bound are dropped. The null
    // check also covers the receivers, which use manager_ unchecked.
    if (originator == this || !manager_ || source != manager_.get()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
