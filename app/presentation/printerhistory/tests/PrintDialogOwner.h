// A main window as far as the print, favourite and history dialogs need
// one: it holds each dialog in a window property, which runs it modally
// under the harness, and keeps the last one it held for the test to read.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class PrintDialogOwnerBase : public WindowPresentationModel,
                             public model::Observer,
                             public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PrintDialogOwnerBase, "PrintDialogOwnerPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(PrintProgressWindowPresentationModel, ProgressWindow)
    QMK_PM_WINDOW(PrintConfirmWindowPresentationModel, ConfirmWindow)
    QMK_PM_WINDOW(FavoriteRegisterWindowPresentationModel, RegisterWindow)
    QMK_PM_WINDOW(PrintHistoryWindowPresentationModel, HistoryWindow)

public:
    PrintDialogOwnerBase()
        : WindowPresentationModel(nullptr) {}
};

QMK_PM_DEFINE_INLINE_CALLBACKS(PrintDialogOwnerBase)

class PrintDialogOwner : public PrintDialogOwnerBase {
public:
    static std::shared_ptr<PrintDialogOwner> create() {
        return qmk::createInstance<PrintDialogOwner, PrintDialogOwnerBase>();
    }
};

} // namespace qmk::view_model
