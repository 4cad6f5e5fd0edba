// The base of every window controller: it loads its window from an
// interface file (UiFactory) on first use, links itself with the window's
// view model (it is the view model's delegate; it holds the view model
// weakly), and reports the window's life to the view model: loaded, first
// seen on screen, asked to close by its close box (a veto keeps it open),
// closed once. Its child windows are ChildWindowSlots by view-model key.
//
// The window's controls reach the view model through the bindings the
// interface file made (rooted at the view model here) and through
// runAction, which keeps the controller alive and guards the call. Every
// call into a view model from a Qt event goes through the
// PresentationErrorGuard. Controllers are made with std::make_shared.
// Main thread only.
#pragma once

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QWindow;

namespace qmk::ui {

class QMKObjectViewModel;
class QMKWindowViewModel;

class QMKWindowController : public QObject,
                            public ViewModelDelegate,
                            public std::enable_shared_from_this<QMKWindowController> {
public:
    explicit QMKWindowController(std::string interfaceName);
    ~QMKWindowController() override;
    QMKWindowController(const QMKWindowController&) = delete;
    QMKWindowController& operator=(const QMKWindowController&) = delete;

    const std::string& interfaceName() const { return interfaceName_; }
    // Loads the interface file on first use (then windowDidLoad); null for a
    // name without interface. The controller owns the window.
    QWidget* window();
    bool isWindowLoaded() const { return loaded_; }

    // The old view model loses its delegate, the new one gets this
    // controller, and the window's bindings follow the new one.
    void setModelObject(const std::shared_ptr<QMKWindowViewModel>& viewModel);
    std::shared_ptr<QMKWindowViewModel> modelObject() const { return modelObject_.lock(); }

    bool isCloseDone() const { return isCloseDone_; }
    bool windowShownOnce() const { return windowShownOnce_; }

    // Closes the window without asking the view model; nothing once closed.
    void close();
    // What the close box asks: true unless the view model vetoes.
    virtual bool windowShouldClose();

    // The window becomes a child of the window that shows the parent of the
    // controller's view model (transient for it) and, before it is first
    // shown, is placed centred over that window (kept on its screen) unless
    // it came back at a remembered frame; nothing without one. The place is
    // taken again as the window shows, at the size its layout then gives it.
    static void setUpWindowController(QMKWindowController& controller);
    // The dynamic property (true) of a window put back at a remembered
    // frame, which placing leaves where it is.
    static constexpr const char* kFrameRestoredProperty = "mqtFrameRestored";
    // The dynamic property (true) of a window that has been seen on screen:
    // from then on its view model takes its close box.
    static constexpr const char* kShownOnceProperty = "mqtShownOnce";
    static void cleanUpWindowController(QMKWindowController& controller);
    // The window of the controller that shows the view model's parent
    // window view model; null when a link is missing.
    static QWidget* getParentWindow(const std::shared_ptr<QMKWindowViewModel>& viewModel);
    // The window controller that is the view model's delegate; null if none.
    static QMKWindowController* controllerOf(const QMKObjectViewModel* viewModel);

    void addChildWindow(std::string key, ChildWindowSlot::Factory factory);
    ChildWindowSlot* childWindow(std::string_view key);
    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;

    // A control's action: the controller is kept until it returns and an
    // exception of the view model is shown as the error message.
    void runAction(const std::function<void()>& action);

protected:
    // The window has loaded: the base links the window's events and tells
    // the view model; subclasses connect their outlets after it.
    virtual void windowDidLoad();
    virtual void windowDidShowFirstTime() {}
    // The view model changed (after the window's bindings moved to it).
    virtual void modelObjectDidChange() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowWillClose();
    void rootBindings();
    // Centres a window of the size over the parent, kept inside the
    // parent's screen.
    static void centreOver(QWidget& window, QWidget& parent, QSize size);

    std::string interfaceName_;
    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    // The window to centre over at the window's first show; null once done.
    QPointer<QWidget> centreOnShow_;
    std::weak_ptr<QMKWindowViewModel> modelObject_;
    std::vector<std::unique_ptr<ChildWindowSlot>> children_;
    bool loaded_ = false;
    bool isCloseDone_ = false;
    bool windowShownOnce_ = false;
    bool closingFromCode_ = false;
};

} // namespace qmk::ui
