// A main window as far as the printer dialogs need one: it holds each dialog
// in a window property, which runs it modally under the harness.
#pragma once

#include "qmk/presentation/printerhistorytest/PrinterDialogOwnerBase.h"

#include <memory>

namespace qmk::view_model {

class PrinterDialogOwner : public PrinterDialogOwnerBase {
public:
    PrinterDialogOwner()
        : PrinterDialogOwnerBase(nullptr) {}

    static std::shared_ptr<PrinterDialogOwner> create() {
        return qmk::createInstance<PrinterDialogOwner, PrinterDialogOwnerBase>();
    }
};

} // namespace qmk::view_model
