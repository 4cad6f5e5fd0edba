// A printer entry: the generated part with the connection and display texts
// composed from the bound record ("USB" and the serial number for a USB
// printer, the port name for a network one). Entries of the pop-up's
// separator and commands and the removal window's copies have no record.
#pragma once

#include "qmk/presentation/printerhistory/PrinterInfoPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PrinterInfoPresentationModel : public PrinterInfoPresentationModelBase {
public:
    // Unbound; the observer registry binds it to its record.
    static std::shared_ptr<PrinterInfoPresentationModel> create();
    // Unbound, with the id, name, connection name and serial number set in
    // this order: a detached copy of a listed printer.
    static std::shared_ptr<PrinterInfoPresentationModel>
    create(std::shared_ptr<model::PrinterID> printerId, const std::string& name,
           const std::string& connectionName, const std::string& serialNo);

    // A printer, not marked, no separator.
    void initialize() override;

protected:
    void onPortNameChanged() override;
    void onSerialNoChanged() override;
    void onPortTypeChanged() override;

private:
    void updateConnectionName();
    void updateDisplayName();
};

} // namespace qmk::view_model
