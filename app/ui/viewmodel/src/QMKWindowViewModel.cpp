/*
 * Carries window events to the window presentation model and finds the parent window's view model.
 * Without a presentation model the notifications do nothing, windowClosing answers false and there
 * is no parent.
 */
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"

#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

namespace qmk::ui {

std::shared_ptr<view_model::WindowPresentationModel>
QMKWindowViewModel::windowPresentationModel() const {
    // The cast is not checked at run time, so a window view model must only be given a
    // WindowPresentationModel.
    return std::static_pointer_cast<view_model::WindowPresentationModel>(presentationModel());
}

void QMKWindowViewModel::windowLoaded() {
    if (auto pm = windowPresentationModel()) {
        pm->windowLoaded();
    }
}

void QMKWindowViewModel::windowShowedFirstTime() {
    if (auto pm = windowPresentationModel()) {
        pm->windowShowedFirstTime();
    }
}

bool QMKWindowViewModel::windowClosing() {
    auto pm = windowPresentationModel();
    return pm && pm->windowClosing();
}

void QMKWindowViewModel::windowClosed() {
    // Closing may let the owner drop the window: both stay until it returns.
    auto keep = weak_from_this().lock();
    if (auto pm = windowPresentationModel()) {
        pm->windowClosed();
    }
}

std::shared_ptr<QMKWindowViewModel> QMKWindowViewModel::parentWindowViewModel() const {
    auto pm = windowPresentationModel();
    if (!pm) {
        return nullptr;
    }
    // The search climbs through presentation models and crosses to the view model at the end. It
    // gives null if a step finds nothing or the view model found is not a window's.
    view_model::VisualPresentationModel* parent = pm->getParentVisualModel();
    view_model::WindowPresentationModel* window = parent ? parent->getWindowModel() : nullptr;
    return window ? std::dynamic_pointer_cast<QMKWindowViewModel>(
                        QMKViewModelUtils::viewModelFrom(window))
                  : nullptr;
}

} // namespace qmk::ui
