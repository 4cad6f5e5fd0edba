// Stored properties of the printer model: the registered printers as the
// printer library lists them, the one made current, and the print settings
// and printing abilities of the current printer, which a new model creates.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

class PrintAbility;
class PrintSetting;
class PrinterInfo;

using PrinterInfoList = std::vector<std::shared_ptr<PrinterInfo>>;

class PrinterBase : public Observable {
    QMK_MODEL_BASE(PrinterBase)
    // Equal when it holds the same records in the same order.
    QMK_PROPERTY(PrinterInfoList, RegisteredPrinters, Printer_RegisteredPrinters)
    // Normally one of the records of RegisteredPrinters; empty until a
    // printer is made current.
    QMK_PROPERTY(std::shared_ptr<PrinterInfo>, CurrentPrinter, Printer_CurrentPrinter)
    QMK_PROPERTY(std::shared_ptr<PrintSetting>, PrintSetting, Printer_PrintSetting)
    QMK_PROPERTY(std::shared_ptr<PrintAbility>, PrintAbility, Printer_PrintAbility)

public:
    ~PrinterBase() override = default;

protected:
    // A new print settings model and new printing abilities.
    void initialize() override;
};

} // namespace qmk::model
