/*
 * Finds the loaded window that belongs to a presentation model, going through its window model,
 * view model and controller, and gives null when a step finds nothing.
 */
#include "qmk/ui/shell/PresentationModelUtils.h"

#include "qmk/presentation/framework/VisualPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

namespace qmk::ui {

QWidget* PresentationModelUtils::getWindow(view_model::VisualPresentationModel* presentationModel) {
    if (!presentationModel) {
        return nullptr;
    }
    try {
        view_model::WindowPresentationModel* windowModel = presentationModel->getWindowModel();
        // The shared pointer is held in a local so the view model outlives the lookup below.
        const auto viewModel =
            windowModel ? QMKViewModelUtils::viewModelFrom(windowModel) : nullptr;
        QMKWindowController* controller = QMKWindowController::controllerOf(viewModel.get());
        return controller && controller->isWindowLoaded() ? controller->window() : nullptr;
    } catch (...) {
        // An exception counts as no window.
        return nullptr;
    }
}

} // namespace qmk::ui
