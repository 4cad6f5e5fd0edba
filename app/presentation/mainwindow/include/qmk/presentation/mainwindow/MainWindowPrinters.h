// The main window's printers and layout category: the printer pop-up's
// entries, a printer picked (the add and remove entries open their dialogs),
// the printer search, status and removal dialogs, and a category picked,
// with the messages and the zoom rule a change of category brings. One per
// window.
#pragma once

#include "dp/discovery/PrinterInfo.h"
#include "qmk/common/IMessageBox.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
class ColorMode;
class Observer;
} // namespace qmk::model

namespace qmk::view_model {

class MainWindowPresentationModel;
class PrinterInfoPresentationModel;
class TypeInfoPresentationModel;

class MainWindowPrinters {
public:
    explicit MainWindowPrinters(MainWindowPresentationModel& window)
        : window_(window) {}

    // The registered printers, a separator and the add and remove entries.
    void registeredPrintersChanged();
    // The pop-up's pick: the add and remove entries open their dialogs and
    // leave CurrentPrinter; a printer empties the undo history and is stored.
    void setFromObserverCurrentPrinter(std::shared_ptr<PrinterInfoPresentationModel> value,
                                       model::Observer* originator, bool notifyView);
    void printerSelectionChanged();
    // A category picked here: the layout-mode message and the zoom rule, then
    // the category stored (Cancel on the message keeps the one there).
    void setFromObserverCurrentType(std::shared_ptr<TypeInfoPresentationModel> value,
                                    model::Observer* originator, bool notifyView);
    // The stored category applied through the favourite area's operations,
    // not by writing the mirrored value back; nothing without a mediator.
    void setForObservableCurrentType(const std::shared_ptr<TypeInfoPresentationModel>& value);
    // Message 49 when both are set and their identifiers differ.
    void checkColorMode(const std::shared_ptr<model::ColorMode>& before,
                        const std::shared_ptr<model::ColorMode>& after);
    // 57 into or out of gallery wrap, 52 into and 53 out of nesting; the
    // answer (Cancel keeps a chosen category from being applied).
    common::MessageBoxResult showChangeLayoutModeMessage(const TypeInfoPresentationModel* before,
                                                         const TypeInfoPresentationModel* after);
    // When the category changed: fit width for nesting, show all otherwise.
    void setDefaultPresetID(model::TypeID before, model::TypeID after);
    // The search dialog, then (unless cancelled) the status dialog for the
    // chosen printers and the printer information file written again.
    void openPrinterSearchWindow();
    void openPrinterStatusWindow();
    void openPrinterRemoveWindow();
    void closePrinterRemoveWindow();

private:
    MainWindowPresentationModel& window_;
    std::shared_ptr<PrinterInfoPresentationModel> previousPrinter_;
    std::vector<dp::discovery::PrinterInfo> targetPrinters_;
    bool isRevertingPrinterSelection_ = false;
};

} // namespace qmk::view_model
