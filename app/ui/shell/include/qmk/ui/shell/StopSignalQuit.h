// A quit asked for from outside the program (a stop signal: the session
// ending, kill): it goes through whatever window is open. The modal windows
// are closed from the innermost outwards, each as its close box closes it
// (its presentation model's rule: the same answer as its Cancel button), a
// dialog of its own exec as its Cancel closes it; a window not yet seen on
// screen is closed once it has been. A window that refuses its
// close box (a progress window, which stops its work instead) is waited for
// until it closes itself. The next window is closed only once the one before
// has gone and its caller has gone on with its answer; a window that a
// caller opens meanwhile is closed in its turn. Once no modal window other
// than the main window is left, the quit runs; it is asked again at each
// later step that finds none (it must bear being asked while it runs and
// after it has run), and a window that opens while the program ends (an
// alert of its last saves) is closed too. Asked for once: a second start
// changes nothing. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace qmk::ui {

class StopSignalQuit : public QObject {
public:
    using MainWindow = std::function<QWidget*()>;
    using Quit = std::function<void()>;

    StopSignalQuit(MainWindow mainWindow, Quit quit);

    // Starts closing the windows; false when it had started already.
    bool start();
    bool started() const { return started_; }
    // One step, as the timer takes them once started: the innermost window
    // closed, or the quit.
    void step();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow mainWindow_;
    Quit quit_;
    QTimer steps_;
    // The window whose close box was pressed and that has not gone yet.
    QPointer<QWidget> asked_;
    bool started_ = false;
};

} // namespace qmk::ui
