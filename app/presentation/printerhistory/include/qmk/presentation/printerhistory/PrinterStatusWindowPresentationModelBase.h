// The generated part of the printer status window: its registration model
// (owned and observed), the entry of the printer being registered and the
// progress, and whether a registration runs.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/printsettings/RegisterPrinterWindowManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace qmk::view_model {

class PrinterStatusWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PrinterStatusWindowPresentationModelBase, "PrinterStatusWindowPresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<PrinterInfoPresentationModel>, TargetPrinterInfo)
    QMK_PM_PROPERTY(bool, IsGettingDetails, false)
    QMK_PM_FROM_VIEW_MODEL(IsGettingDetails)
    QMK_PM_PROPERTY(unsigned char, MaxProgressValue, 0)
    QMK_PM_PROPERTY(unsigned char, CurrentProgressValue, 0)

public:
    explicit PrinterStatusWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::RegisterPrinterWindowManager> getManager() const { return manager_; }
    void setManager(std::shared_ptr<model::RegisterPrinterWindowManager> manager);

    // The commands of the user interface.
    void getPrinterDetails() { onGetPrinterDetails(); }
    void stopGetPrinterDetails() { onStopGetPrinterDetails(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // What initialize runs first: makes the owned models.
    void makeModels();
    virtual void onManagerChanged() {}
    virtual void onGetPrinterDetails() {}
    virtual void onStopGetPrinterDetails() {}

private:
    // The entry of the manager's printer, one record per printer.
    void showTargetPrinter();

    std::shared_ptr<model::RegisterPrinterWindowManager> manager_;
    std::shared_ptr<dp::discovery::PrinterInfo> shownPrinter_;
    std::shared_ptr<model::PrinterInfo> shownRecord_;
    // What the manager's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
