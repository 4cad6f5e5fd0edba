// A main window as far as the print, favourite and history dialogs need
// one: it holds each dialog in a window property, which runs it modally
// under the harness, and keeps the last one it held for the test to read.
#pragma once

#include "qmk/presentation/printerhistorytest/PrintDialogOwnerBase.h"

#include <memory>

namespace qmk::view_model {

class PrintDialogOwner : public PrintDialogOwnerBase {
public:
    PrintDialogOwner()
        : PrintDialogOwnerBase(nullptr) {}

    static std::shared_ptr<PrintDialogOwner> create() {
        return qmk::createInstance<PrintDialogOwner, PrintDialogOwnerBase>();
    }
};

} // namespace qmk::view_model
