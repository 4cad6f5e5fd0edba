/*
 * Keeps a stack of windows in the order they were pushed. Focus changes maintain a list of the
 * windows by latest activation, which serves as the stacking order unless a function supplying one
 * is set. When a modal window other than the top of the stack takes the focus, a queued correction
 * raises the stack from bottom to top if its order is wrong and activates the top window.
 */
#include "qmk/ui/shell/MQTWindowOrderManager.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace qmk::ui {

MQTWindowOrderManager& MQTWindowOrderManager::sharedInstance() {
    // Never destroyed: it outlives every window of the process.
    static MQTWindowOrderManager* instance = new MQTWindowOrderManager;
    return *instance;
}

// The connection is made once, here, so the first call of sharedInstance must come after the
// application object exists.
MQTWindowOrderManager::MQTWindowOrderManager() {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::focusWindowChanged, &context_,
                         [this](QWindow* window) { focusWindowChanged(window); });
    }
}

void MQTWindowOrderManager::push(QWidget* window) {
    windows_.emplace_back(window);
}

void MQTWindowOrderManager::pop() {
    if (!windows_.empty()) {
        windows_.pop_back();
    }
}

QWidget* MQTWindowOrderManager::frontWindow() const {
    return windows_.empty() ? nullptr : windows_.back().data();
}

std::vector<QWidget*> MQTWindowOrderManager::windows() const {
    std::vector<QWidget*> windows;
    for (const auto& window : windows_) {
        windows.push_back(window.data());
    }
    return windows;
}

void MQTWindowOrderManager::focusWindowChanged(QWindow* window) {
    QWidget* widget = nullptr;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (window && topLevel->windowHandle() == window) {
            widget = topLevel;
            break;
        }
    }
    if (!widget) {
        return;
    }
    // Noted even while observing_ is off, so that the list stays current during a correction.
    noteOrderedFront(widget);
    if (observing_) {
        windowDidBecomeMain(widget);
    }
}

void MQTWindowOrderManager::windowDidBecomeMain(QWidget* window) {
    // Only the modal windows count (the level of the modal panels).
    if (!window || window->windowModality() == Qt::NonModal) {
        return;
    }
    QWidget* front = frontWindow();
    if (!front || front == window) {
        return;
    }
    // Queued so that the correction runs after the present focus change has been handled, not
    // inside its signal.
    QMetaObject::invokeMethod(
        &context_, [this] { correctOrder(); }, Qt::QueuedConnection);
}

void MQTWindowOrderManager::correctOrder() {
    QWidget* front = frontWindow();
    if (!front) {
        return;
    }
    const bool needed = determineNeedsToCorrectOrder();
    if (!needed && QApplication::activeWindow() == front) {
        return;
    }
    // Keeps the focus changes that arrive during the raising from queuing another correction.
    observing_ = false;
    if (needed) {
        for (const auto& window : windows_) {
            if (window) {
                orderFront(window.data());
            }
        }
    }
    orderFront(front);
    front->activateWindow();
    observing_ = true;
}

// Index 0 is the frontmost, so from the bottom of the stack up the index must never rise. For the
// stack A, B the order B, A gives 1, 0 and is right; A, B gives 0, 1 and needs correcting. A
// window not in the order counts as behind all.
bool MQTWindowOrderManager::determineNeedsToCorrectOrder() const {
    const std::vector<QWidget*> order = stackingOrder();
    constexpr size_t kBehindAll = std::numeric_limits<size_t>::max();
    size_t previous = kBehindAll;
    for (const auto& window : windows_) {
        const auto found = std::find(order.begin(), order.end(), window.data());
        const size_t index =
            found == order.end() ? kBehindAll : static_cast<size_t>(found - order.begin());
        if (previous < index) {
            return true;
        }
        previous = index;
    }
    return false;
}

std::vector<QWidget*> MQTWindowOrderManager::stackingOrder() const {
    if (stackingOrder_) {
        return stackingOrder_();
    }
    std::vector<QWidget*> order;
    for (const auto& window : activated_) {
        if (window && window->isVisible()) {
            order.push_back(window.data());
        }
    }
    return order;
}

void MQTWindowOrderManager::orderFront(QWidget* window) {
    window->raise();
    noteOrderedFront(window);
}

// Removing before inserting keeps each window in the list once, and drops destroyed ones on the
// way.
void MQTWindowOrderManager::noteOrderedFront(QWidget* window) {
    std::erase_if(activated_, [window](const QPointer<QWidget>& held) {
        return !held || held.data() == window;
    });
    activated_.insert(activated_.begin(), QPointer<QWidget>(window));
}

} // namespace qmk::ui
