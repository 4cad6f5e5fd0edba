// The shell's three menu items: the about box, starting the print job
// manager and quitting. They are enabled while no dialog runs modally in
// front of the main window, whichever window is active (another of the
// program's, or another program's, the job manager's among them), so none of
// them acts while a dialog waits for an answer. Each item runs the handler it
// was given. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace qmk::ui {

class MQTShellActions : public QObject {
public:
    explicit MQTShellActions(QObject* parent = nullptr);

    QAction* aboutAction() const { return about_; }
    QAction* jobManagerAction() const { return jobManager_; }
    QAction* quitAction() const { return quit_; }

    void setHandlers(std::function<void()> showAboutWindow, std::function<void()> launchPJM,
                     std::function<void()> terminateApp);
    void setMainWindow(QWidget* window);
    // Enables the items by the active window now (also done whenever the
    // active window changes).
    void update();

private:
    QAction* about_;
    QAction* jobManager_;
    QAction* quit_;
    QPointer<QWidget> mainWindow_;
};

} // namespace qmk::ui
