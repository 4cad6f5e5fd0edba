/*
 * Gives a dialog window a table of named actions and connects its widgets to them by name. Once
 * the window has loaded, the action marks on buttons, pop-ups and check lists link their signals
 * to performAction. The name is looked up at each signal, so a command may be added or replaced
 * after loading. A remembered frame is restored on loading and stored again when the window
 * closes. Load steps serve setup that needs the widgets.
 */
#include "qmk/ui/shell/QMKDialogWindowController.h"

#include "DialogWidgets.h"
#include "qmk/platform/qt/MQTPreferences.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace qmk::ui {

QMKDialogWindowController::QMKDialogWindowController(std::string interfaceName)
    : QMKWindowController(std::move(interfaceName)) {}

void QMKDialogWindowController::addAction(std::string name, std::function<void()> command) {
    // A second command under the same name replaces the first.
    actions_[std::move(name)] = std::move(command);
}

bool QMKDialogWindowController::hasAction(std::string_view name) const {
    return actions_.find(name) != actions_.end();
}

bool QMKDialogWindowController::performAction(std::string_view name) {
    const auto found = actions_.find(name);
    // False means only that the name is unknown; a command that did nothing still gives true.
    if (found == actions_.end()) {
        return false;
    }
    // Copied: the command may replace the controller's table or drop it.
    const std::function<void()> command = found->second;
    runAction(command);
    return true;
}

void QMKDialogWindowController::addChildDialog(std::string key, std::string interfaceName) {
    // The factory keeps the name and builds the dialog only when it is called.
    addChildWindow(std::move(key), QMKDialogWindowControllers::factory(std::move(interfaceName)));
}

void QMKDialogWindowController::windowDidLoad() {
    QWidget* root = window();
    if (!frameKey_.empty()) {
        const QString frame = MQTPreferencesGetStringValue(QString::fromStdString(frameKey_));
        if (!frame.isEmpty()) {
            // The property holds false if the stored bytes are rejected, and is not set here when
            // no frame is stored.
            root->setProperty(kFrameRestoredProperty,
                              root->restoreGeometry(QByteArray::fromBase64(frame.toLatin1())));
        }
    }
    QMKWindowController::windowDidLoad();
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QString action = DialogWidgets::markOf(button, DialogWidgets::kActionProperty);
        if (action.isEmpty()) {
            continue;
        }
        connect(button, &QAbstractButton::clicked, this,
                [this, name = action.toStdString()] { performAction(name); });
    }
    // A pop-up's action follows its choice (the binding has written it).
    for (QComboBox* popUp : root->findChildren<QComboBox*>()) {
        const QString action = DialogWidgets::markOf(popUp, DialogWidgets::kActionProperty);
        if (!action.isEmpty()) {
            // activated comes from the user's choice only, so setting the index in code runs no
            // action.
            connect(popUp, &QComboBox::activated, this,
                    [this, name = action.toStdString()] { performAction(name); });
        }
    }
    // A check list's action follows each mark the user sets or clears (the
    // list has written it).
    for (QListWidget* list : root->findChildren<QListWidget*>()) {
        const QString action = DialogWidgets::markOf(list, DialogWidgets::kActionProperty);
        if (!action.isEmpty()) {
            connect(list, &QListWidget::itemChanged, this,
                    [this, name = action.toStdString()] { performAction(name); });
        }
    }
    // Escape closes as the close button does: through windowShouldClose.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), root);
    connect(escape, &QShortcut::activated, this, [root] { root->close(); });
    if (followsMonitorProfile_) {
        if (QWindow* handle = root->windowHandle()) {
            connect(handle, &QWindow::screenChanged, this,
                    [this] { performAction("systemDidChangeMonitorProfile"); });
        }
    }
    // Last, when the base has loaded and the marked widgets are connected.
    for (const std::function<void()>& step : loadSteps_) {
        step();
    }
}

bool QMKDialogWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Stored before the base handles the close, while the window still has its frame; isCloseDone
    // keeps a later Close event from storing again.
    if (watched == window() && event->type() == QEvent::Close && !isCloseDone()) {
        storeFrame();
    }
    return QMKWindowController::eventFilter(watched, event);
}

void QMKDialogWindowController::storeFrame() {
    if (frameKey_.empty() || !isWindowLoaded() || !window()) {
        return;
    }
    // Base64 turns the binary geometry into text for a string preference; windowDidLoad reverses
    // both steps.
    MQTPreferencesSetStringValue(QString::fromStdString(frameKey_),
                                 QString::fromLatin1(window()->saveGeometry().toBase64()));
    MQTPreferencesSave();
}

} // namespace qmk::ui
