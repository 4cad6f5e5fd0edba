// The printer search window: lists the registered printers (marked) and the
// printers a search finds, searches automatically, by Bonjour or at an
// address typed into its address entry child, and on register collects the
// found printers' records whose marked entries match by name, serial number
// and port name. It registers nothing itself; its owner reads the cancel
// flag and the target printers after it closed.
#pragma once

#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModelBase.h"

#include "dp/discovery/PrinterInfo.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class PrinterSearchWindowPresentationModel : public PrinterSearchWindowPresentationModelBase {
public:
    using PrinterSearchWindowPresentationModelBase::PrinterSearchWindowPresentationModelBase;
    ~PrinterSearchWindowPresentationModel() override;

    static std::shared_ptr<PrinterSearchWindowPresentationModel>
    create(VisualPresentationModel* parent);

    // Makes the search model and the search setting.
    void initialize() override;

    // Register is offered while no search runs and a found printer is marked.
    void updateIsRegisterPrinterEnable();
    bool getIsRegisterCancel() const { return isRegisterCancel_; }
    std::vector<dp::discovery::PrinterInfo> getTargetPrinters() const { return targetPrinters_; }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    bool onWindowClose() override;
    void onSearchedPrintersChanged() override;
    void onIsSearchingChanged() override;
    void onRegisteredPrintersChanged() override;
    void onSearchPrinter() override;
    void onCancelRegister() override;
    void onRegisterPrinter() override;
    void onCheckSearchType() override;
    void onOpenPrinterIPInputWindow() override;
    void onClosePrinterIPInputWindow() override;
    void setForSelfSearchedPrinters(PrinterInfoPresentationModelList printers) override;

private:
    std::vector<dp::discovery::PrinterInfo> targetPrinters_;
    bool isAddressEntryCancelled_ = false;
    bool isRegisterCancel_ = false;
    // The class's own receiver table, beside its base's (the source file
    // lists it); the base's recievePropertyChanged keeps running the base's.
    QMK_PM_RECEIVERS_OF(PrinterSearchWindowPresentationModel)
};

} // namespace qmk::view_model
