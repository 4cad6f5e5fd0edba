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
#include <utility>
#include <vector>

namespace qmk::model {
class PrinterInfo;
} // namespace qmk::model

namespace qmk::view_model {

class PrinterSearchWindowPresentationModel : public PrinterSearchWindowPresentationModelBase {
public:
    using PrinterSearchWindowPresentationModelBase::PrinterSearchWindowPresentationModelBase;
    ~PrinterSearchWindowPresentationModel() override;

    static std::shared_ptr<PrinterSearchWindowPresentationModel>
    create(VisualPresentationModel* parent);

    // Makes and binds the search model and the search setting.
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
    // Stores the found printers' entries, watching each one's mark.
    void setForSelfSearchedPrinters(PrinterInfoPresentationModelList printers) override;
    // The entries of the manager's found printers, one record each, made on
    // first sight and kept while the printer is listed.
    PrinterInfoPresentationModelList
    convertSearchedPrinters(model::SearchedPrinterList found) const override;

private:
    std::vector<dp::discovery::PrinterInfo> targetPrinters_;
    bool isAddressEntryCancelled_ = false;
    bool isRegisterCancel_ = false;
    // The records of the printers listed, by the found printer they were made of.
    mutable std::vector<
        std::pair<std::shared_ptr<dp::discovery::PrinterInfo>, std::shared_ptr<model::PrinterInfo>>>
        foundRecords_;
};

} // namespace qmk::view_model
