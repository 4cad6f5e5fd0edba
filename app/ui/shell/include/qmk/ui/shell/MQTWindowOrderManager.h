// The stack of the windows that run modally, the first pushed first and the
// innermost last, and the order it keeps on screen: when a modal window that
// is not the innermost becomes the active window, the stack's windows are
// ordered to the front again on a later turn of the main loop, in stack
// order, and the innermost one is made active.
//
// Linux gives no portable front-to-back list of a program's windows, so the
// manager keeps its own: the order in which the program's visible windows
// were last activated or raised, the most recent first. A test may put
// another order in its place. One instance per process; main thread only.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;
class QWindow;

namespace qmk::ui {

class MQTWindowOrderManager {
public:
    // Made on first use (after the QApplication).
    static MQTWindowOrderManager& sharedInstance();

    void push(QWidget* window);
    // Nothing on an empty stack.
    void pop();
    // The innermost window; null on an empty stack.
    QWidget* frontWindow() const;
    std::vector<QWidget*> windows() const;

    // A window became the active window: a modal one that is not the front
    // window schedules correctOrder on a later turn of the main loop.
    void windowDidBecomeMain(QWidget* window);
    void correctOrder();
    // True when a window of the stack lies behind the one pushed before it
    // (a window that is not on screen lies behind every window that is).
    bool determineNeedsToCorrectOrder() const;

    // A window was shown or raised: it is the frontmost in the manager's own
    // record.
    void noteOrderedFront(QWidget* window);

    // The program's visible windows, front first.
    using StackingOrder = std::function<std::vector<QWidget*>()>;
    std::vector<QWidget*> stackingOrder() const;
    // An empty function gives the manager's own record back.
    void setStackingOrder(StackingOrder order) { stackingOrder_ = std::move(order); }

private:
    MQTWindowOrderManager();
    void focusWindowChanged(QWindow* window);
    void orderFront(QWidget* window);

    std::vector<QPointer<QWidget>> windows_;
    std::vector<QPointer<QWidget>> activated_;
    StackingOrder stackingOrder_;
    bool observing_ = true;
    QObject context_;
};

} // namespace qmk::ui
