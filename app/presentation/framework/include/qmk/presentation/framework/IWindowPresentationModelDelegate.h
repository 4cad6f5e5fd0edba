// What the owner of a window implements to take part in closing it. The
// window reaches the owner through the three plain callers; the owner
// overrides the hooks. Nobody deletes an owner through this interface.
#pragma once

namespace qmk::view_model {

class WindowPresentationModel;

class IWindowPresentationModelDelegate {
public:
    // The window must be removed: the owner empties the property that holds it.
    void closeWindowModel(WindowPresentationModel* window) { onCloseWindowModel(window); }
    // True when the owner refuses closing now.
    bool windowModelClosing(WindowPresentationModel* window) {
        return onWindowModelClosing(window);
    }
    // The window has closed.
    void windowModelClosed(WindowPresentationModel* window) { onWindowModelClosed(window); }

protected:
    IWindowPresentationModelDelegate() = default;
    IWindowPresentationModelDelegate(const IWindowPresentationModelDelegate&) = default;
    IWindowPresentationModelDelegate& operator=(const IWindowPresentationModelDelegate&) = default;
    ~IWindowPresentationModelDelegate() = default;

    virtual void onCloseWindowModel(WindowPresentationModel* window) = 0;
    virtual bool onWindowModelClosing(WindowPresentationModel*) { return false; }
    virtual void onWindowModelClosed(WindowPresentationModel*) {}
};

} // namespace qmk::view_model
