// The base of every window and dialog. It follows the life of its window as
// the user interface reports it (loaded, first shown, close requested, about
// to close), lets the window itself and its owner refuse closing, and tells
// the owner when the window must go away and when it has gone.
//
// The owner keeps each window it opens in a window property of its own and
// is the window's delegate while the window is stored there (a `window`
// line of the owner's declaration). Closing may drop the owner's last reference to
// the window: whoever calls windowClosed, close or closeImmediately holds a
// shared pointer of its own to the window for the duration of the call.
// Main thread only.
#pragma once

#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/VisualPresentationModel.h"

#include <cstdint>

namespace qmk::view_model {

class WindowPresentationModel : public VisualPresentationModel {
public:
    enum class State : int32_t {
        // At construction and after the window closed.
        NotOpen = 0,
        // Shown at least once and not closing.
        Open = 1,
        // Closing was asked for by presentation-model code.
        Closing = 2,
    };

    // The parent is the window the owner lives in (the owner itself when it is
    // a window), never an area; null for a null owner.
    explicit WindowPresentationModel(VisualPresentationModel* owner);

    WindowPresentationModel* getWindowModel() override { return this; }

    // Null allowed.
    void setWindowPresentationModelDelegate(IWindowPresentationModelDelegate* delegate) {
        delegate_ = delegate;
    }
    IWindowPresentationModelDelegate* getWindowPresentationModelDelegate() const {
        return delegate_;
    }

    // Closing asked for by presentation-model code: the owner, then the window
    // may refuse; otherwise the state becomes closing and the owner removes
    // the window.
    void close();
    // True when the owner or the window would refuse closing now; changes nothing.
    bool confirmToCloseWindow();
    // Closing without asking anybody.
    void closeImmediately();

    // The calls of the user interface, each once per window, in this order.
    void windowLoaded();
    void windowShowedFirstTime();
    // The user asks the window to close (its close button); true keeps it open.
    bool windowClosing();
    // The window is about to close, for whatever reason.
    void windowClosed();

    bool isWindowOpen() const { return state_ == State::Open; }
    State getWindowState() const { return state_; }

protected:
    virtual void onWindowLoaded() {}
    virtual void onWindowShowedFirstTime() {}
    // Asked only when the user closes the window; true keeps it open.
    virtual bool onWindowClose() { return false; }
    // Asked for every kind of closing; true refuses.
    virtual bool onWindowClosing() { return false; }
    virtual void onWindowClosed() {}

private:
    IWindowPresentationModelDelegate* delegate_ = nullptr;
    State state_ = State::NotOpen;
};

} // namespace qmk::view_model
