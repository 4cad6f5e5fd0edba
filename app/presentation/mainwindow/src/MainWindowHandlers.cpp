#include "MainWindowHandlers.h"

#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/PrintPreparation.h"
#include "qmk/presentation/mainwindow/PrintPreparationFactory.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"

namespace qmk::view_model {

void installMainWindowHandlers() {
    // The preview's right-click menu reports whether its copy can be pasted.
    RightClickMenuPresentationModel::setPasteAvailabilityHandler(
        [](MainWindowPresentationModel& owner, bool canPaste) {
            owner.setFromObserverCanPasteSlot(canPaste, nullptr, true);
        });
    // The pattern print window's checks: the print preparation's.
    PatternPrintWindowPresentationModel::setPrintCheck(
        [](const model::MainModel& model, VisualPresentationModel* checkParent) {
            const auto checks = PrintPreparationFactory::createPrintPreparation(model, checkParent);
            return checks && checks->checkPatternPrint();
        });
}

} // namespace qmk::view_model
