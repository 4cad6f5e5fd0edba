#include "qmk/presentation/framework/WindowPresentationModel.h"

namespace qmk::view_model {

WindowPresentationModel::WindowPresentationModel(VisualPresentationModel* owner)
    : VisualPresentationModel(owner ? owner->getWindowModel() : nullptr) {}

void WindowPresentationModel::close() {
    if (delegate_ && delegate_->windowModelClosing(this)) {
        return;
    }
    if (onWindowClosing()) {
        return;
    }
    state_ = State::Closing;
    if (delegate_) {
        delegate_->closeWindowModel(this);
    }
}

bool WindowPresentationModel::confirmToCloseWindow() {
    if (delegate_ && delegate_->windowModelClosing(this)) {
        return true;
    }
    return onWindowClosing();
}

void WindowPresentationModel::closeImmediately() {
    state_ = State::Closing;
    if (delegate_) {
        delegate_->closeWindowModel(this);
    }
}

void WindowPresentationModel::windowLoaded() {
    onWindowLoaded();
}

void WindowPresentationModel::windowShowedFirstTime() {
    state_ = State::Open;
    onWindowShowedFirstTime();
}

bool WindowPresentationModel::windowClosing() {
    // Before the first showing, and once closing has been asked for, the
    // close button asks nobody.
    if (state_ != State::Open) {
        return false;
    }
    if (onWindowClose()) {
        return true;
    }
    if (delegate_ && delegate_->windowModelClosing(this)) {
        return true;
    }
    return onWindowClosing();
}

void WindowPresentationModel::windowClosed() {
    // The user closed a window that was still open: the owner learns it
    // here. After close() (state closing) it has been told already.
    if (state_ == State::Open && delegate_) {
        delegate_->closeWindowModel(this);
    }
    state_ = State::NotOpen;
    // The owner's reply above usually clears the delegate.
    if (delegate_) {
        delegate_->windowModelClosed(this);
    }
    onWindowClosed();
}

} // namespace qmk::view_model
