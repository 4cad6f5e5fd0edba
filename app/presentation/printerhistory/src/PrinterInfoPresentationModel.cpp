/*
 * Creates printer rows and derives their connection name and display name from the record behind
 * each row. The change hooks recompute the texts that depend on the changed value, and without a
 * record both texts become empty.
 */
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"

#include "qmk/printsettings/PrinterInfoUtility.h"

namespace qmk::view_model {

std::shared_ptr<PrinterInfoPresentationModel> PrinterInfoPresentationModel::create() {
    return qmk::createInstance<PrinterInfoPresentationModel, PrinterInfoPresentationModelBase>();
}

std::shared_ptr<PrinterInfoPresentationModel>
PrinterInfoPresentationModel::create(std::shared_ptr<model::PrinterID> printerId,
                                     const std::string& name, const std::string& connectionName,
                                     const std::string& serialNo) {
    // This overload binds no record to the row, so the connection name is taken ready made from
    // the caller instead of being derived. The display name is not among the arguments; a caller
    // that needs one sets it afterwards.
    auto entry = create();
    entry->setPrinterId(std::move(printerId));
    entry->setName(name);
    entry->setConnectionName(connectionName);
    entry->setSerialNo(serialNo);
    return entry;
}

void PrinterInfoPresentationModel::initialize() {
    PrinterInfoPresentationModelBase::initialize();
    // A new row starts as an ordinary, unmarked printer.
    setPrinterInfoType(PrinterInfoType::Printer);
    setIsTarget(false);
    setIsSeparator(false);
}

void PrinterInfoPresentationModel::onPortNameChanged() {
    updateConnectionName();
    updateDisplayName();
}

void PrinterInfoPresentationModel::onSerialNoChanged() {
    // The serial number is part of the display name only, so the connection name can stay as it
    // is.
    updateDisplayName();
}

void PrinterInfoPresentationModel::onPortTypeChanged() {
    updateConnectionName();
    updateDisplayName();
}

void PrinterInfoPresentationModel::updateConnectionName() {
    const auto record = getModel();
    if (!record) {
        setConnectionName({});
        return;
    }
    setConnectionName(common::PrinterInfoUtility::makeConnectionName(record->getPortType(),
                                                                     record->getPortName()));
}

void PrinterInfoPresentationModel::updateDisplayName() {
    const auto record = getModel();
    if (!record) {
        setDisplayName({});
        return;
    }
    setDisplayName(common::PrinterInfoUtility::makePrinterDisplayName(
        record->getName(), record->getPortType(), record->getPortName(), record->getSerialNo()));
}

} // namespace qmk::view_model
