#include "qmk/ui/shell/ModalRunner.h"

#include "qmk/ui/shell/MQTWindowOrderManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

struct ModalRun {
    QWidget* window = nullptr;
    QEventLoop loop;
    bool stopped = false;
    int response = 0;
};

std::vector<ModalRun*>& modalRuns() {
    static std::vector<ModalRun*> runs;
    return runs;
}

// The dialogs of runDialog whose exec goes on; null once a dialog has gone.
std::vector<QPointer<QDialog>>& dialogRuns() {
    static std::vector<QPointer<QDialog>> dialogs;
    return dialogs;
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
    run.window = window;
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
    dialogRuns().emplace_back(&dialog);
    const int answer = dialog.exec();
    dialogRuns().pop_back();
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

bool ModalRunner::runsFor(const QWidget* window) {
    return window != nullptr &&
           std::any_of(modalRuns().begin(), modalRuns().end(),
                       [window](const ModalRun* run) { return run->window == window; });
}

bool ModalRunner::isEnding() {
    // A dialog that has finished is hidden before its exec returns.
    return std::any_of(modalRuns().begin(), modalRuns().end(),
                       [](const ModalRun* run) { return run->stopped; }) ||
           std::any_of(dialogRuns().begin(), dialogRuns().end(),
                       [](const QPointer<QDialog>& dialog) {
                           return dialog.isNull() || !dialog->isVisible();
                       });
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
