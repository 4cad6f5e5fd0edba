#include "qmk/ui/shell/ModalRunner.h"

#include "qmk/ui/shell/MQTWindowOrderManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>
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

// Work waiting for the outermost run to end.
std::vector<std::function<void()>>& deferredWork() {
    static std::vector<std::function<void()>> work;
    return work;
}

// The window the stack now has in front, brought there and made active
// once a window above it has gone.
void frontWindowBack(MQTWindowOrderManager& order) {
    if (QWidget* below = order.frontWindow(); below && below->isVisible()) {
        below->raise();
        below->activateWindow();
        order.noteOrderedFront(below);
    }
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
    // Told as the main window's showing is, for whoever drives the program
    // from outside: a window now waits for an answer.
    std::printf("QZMQTAPP: modal window shown\n");
    std::fflush(stdout);
    if (!run.stopped) {
        run.loop.exec(QEventLoop::DialogExec);
    }
    modalRuns().pop_back();
    order.pop();
    if (modalRuns().empty() && !deferredWork().empty()) {
        // Not inside the caller of the run, which goes on with its answer.
        for (auto& work : std::exchange(deferredWork(), {})) {
            QTimer::singleShot(
                0, qApp, [work = std::move(work)]() mutable { whenNoneRuns(std::move(work)); });
        }
    }
    frontWindowBack(order);
    return run.response;
}

int ModalRunner::runDialog(QDialog& dialog) {
    MQTWindowOrderManager& order = MQTWindowOrderManager::sharedInstance();
    order.push(&dialog);
    const int answer = dialog.exec();
    order.pop();
    frontWindowBack(order);
    return answer;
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

void ModalRunner::whenNoneRuns(std::function<void()> work) {
    if (!work) {
        return;
    }
    if (modalRuns().empty()) {
        work();
        return;
    }
    deferredWork().push_back(std::move(work));
}

} // namespace qmk::ui
