// A main window as far as the printer dialogs need one: it holds each dialog
// in a window property, which runs it modally under the harness.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class PrinterDialogOwnerBase : public WindowPresentationModel,
                               public model::Observer,
                               public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PrinterDialogOwnerBase, "PrinterDialogOwnerPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(PrinterSearchWindowPresentationModel, SearchWindow)
    QMK_PM_WINDOW(PrinterStatusWindowPresentationModel, StatusWindow)
    QMK_PM_WINDOW(PrinterRemoveWindowPresentationModel, RemoveWindow)

public:
    PrinterDialogOwnerBase()
        : WindowPresentationModel(nullptr) {}
};

QMK_PM_DEFINE_INLINE_CALLBACKS(PrinterDialogOwnerBase)

class PrinterDialogOwner : public PrinterDialogOwnerBase {
public:
    static std::shared_ptr<PrinterDialogOwner> create() {
        return qmk::createInstance<PrinterDialogOwner, PrinterDialogOwnerBase>();
    }
};

} // namespace qmk::view_model
