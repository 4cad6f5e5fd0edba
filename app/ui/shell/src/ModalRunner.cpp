#include "qmk/ui/shell/ModalRunner.h"

#include "qmk/ui/shell/MQTWindowOrderManager.h"

#include <QEventLoop>
#include <QWidget>

#include <vector>

namespace qmk::ui {
namespace {

struct ModalRun {
    QEventLoop loop;
    bool stopped = false;
    int response = 0;
};

std::vector<ModalRun*>& modalRuns() {
    static std::vector<ModalRun*> runs;
    return runs;
}

} // namespace

int ModalRunner::runModalForWindow(QWidget* window) {
    if (!window) {
        return 0;
    }
    MQTWindowOrderManager& order = MQTWindowOrderManager::sharedInstance();
    window->setWindowModality(Qt::ApplicationModal);
    order.push(window);
    ModalRun run;
    modalRuns().push_back(&run);
    window->show();
    window->raise();
    window->activateWindow();
    order.noteOrderedFront(window);
    if (!run.stopped) {
        run.loop.exec(QEventLoop::DialogExec);
    }
    modalRuns().pop_back();
    order.pop();
    if (QWidget* below = order.frontWindow(); below && below->isVisible()) {
        below->raise();
        below->activateWindow();
        order.noteOrderedFront(below);
    }
    return run.response;
}

void ModalRunner::stopModal(int response) {
    if (modalRuns().empty()) {
        return;
    }
    ModalRun* run = modalRuns().back();
    run->stopped = true;
    run->response = response;
    run->loop.exit(response);
}

int ModalRunner::depth() {
    return static_cast<int>(modalRuns().size());
}

} // namespace qmk::ui
