#include "qmk/ui/shell/MQTShellActions.h"

#include "qmk/common/ResourceManager.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qmk::ui {
namespace {

QAction* shellAction(QObject* parent, const char* key, const char* name) {
    auto* action =
        new QAction(QString::fromStdString(model::ResourceManager::getString(key)), parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

MQTShellActions::MQTShellActions(QObject* parent)
    : QObject(parent)
    , about_(shellAction(this, "IDS_MAIN_MENU_ABOUT", "showAboutWindow"))
    , jobManager_(shellAction(this, "IDS_MAIN_MENU_PRINTJOBMANAGER", "launchPJM"))
    , quit_(shellAction(this, "IDS_MAIN_MENU_QUIT", "terminateApp")) {
    quit_->setShortcut(QKeySequence::Quit);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::focusWindowChanged, this, [this] { update(); });
    }
    update();
}

void MQTShellActions::setHandlers(std::function<void()> showAboutWindow,
                                  std::function<void()> launchPJM,
                                  std::function<void()> terminateApp) {
    const std::pair<QAction*, std::function<void()>> handlers[] = {
        {about_, std::move(showAboutWindow)},
        {jobManager_, std::move(launchPJM)},
        {quit_, std::move(terminateApp)},
    };
    for (const auto& [action, handler] : handlers) {
        disconnect(action, &QAction::triggered, this, nullptr);
        if (handler) {
            connect(action, &QAction::triggered, this, [this, action = action, handler = handler] {
                // Asked again: the item may be triggered by its shortcut.
                update();
                if (action->isEnabled()) {
                    handler();
                }
            });
        }
    }
}

void MQTShellActions::setMainWindow(QWidget* window) {
    mainWindow_ = window;
    update();
}

void MQTShellActions::update() {
    // Enabled while no dialog runs in front of the main window: whichever of
    // the program's windows (or none, while another program's is in front)
    // is active, the photographer can quit, open the about box or start the
    // job manager; a modal dialog must be answered first.
    QWidget* modal = QApplication::activeModalWidget();
    const bool enabled = mainWindow_ && (!modal || modal == mainWindow_.data() ||
                                         modal->window() == mainWindow_->window());
    for (QAction* action : {about_, jobManager_, quit_}) {
        action->setEnabled(enabled);
    }
}

} // namespace qmk::ui
