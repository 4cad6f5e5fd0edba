// The printer status window: once loaded it registers the target printers
// one by one through its registration model and closes itself when all are
// done; stop and the close box cancel the registration and close it as
// cancelled.
#pragma once

#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModelBase.h"

#include "dp/discovery/PrinterInfo.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class PrinterStatusWindowPresentationModel : public PrinterStatusWindowPresentationModelBase {
public:
    using PrinterStatusWindowPresentationModelBase::PrinterStatusWindowPresentationModelBase;
    ~PrinterStatusWindowPresentationModel() override;

    static std::shared_ptr<PrinterStatusWindowPresentationModel>
    create(VisualPresentationModel* parent);

    // Makes the registration model (owned and observed).
    void initialize() override;

    void setTargetPrinters(std::vector<dp::discovery::PrinterInfo> printers) {
        targetPrinters_ = std::move(printers);
    }
    void setIAddPrinter(std::shared_ptr<model::IAddPrinter> registry);
    bool isCanceled() const { return isCanceled_; }

protected:
    void onWindowLoaded() override;
    bool onWindowClose() override;
    void onGetPrinterDetails() override;
    void onStopGetPrinterDetails() override;
    // The entry of the manager's printer, one record per printer.
    void onTargetPrinterChanged() override;

private:
    std::shared_ptr<dp::discovery::PrinterInfo> shownPrinter_;
    std::shared_ptr<model::PrinterInfo> shownRecord_;
    std::vector<dp::discovery::PrinterInfo> targetPrinters_;
    bool isCanceled_ = false;
};

} // namespace qmk::view_model
