// The tour's steps: each runs the events until its end holds, and one that
// does not end in five seconds ends the tour with status 1, naming it.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace qmk::tour {

inline constexpr std::chrono::seconds kStepPatience{5};

// Ends the tour with status 1 after the message.
[[noreturn]] inline void fail(const std::string& message) {
    std::fprintf(stderr, "marquetta_ui_tour: %s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// When the tour last went on, and the step it ended then.
inline std::chrono::steady_clock::time_point& lastProgress() {
    static std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    return at;
}
inline std::string& lastStep() {
    static std::string name;
    return name;
}
// Until when the step that runs may take (a step of a longer patience than
// five seconds moves it on).
inline std::chrono::steady_clock::time_point& stepDeadline() {
    static std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    return at;
}
inline void progressed(const std::string& name) {
    lastProgress() = std::chrono::steady_clock::now();
    lastStep() = name;
    std::printf("marquetta_ui_tour: %s\n", name.c_str());
    std::fflush(stdout);
}

// Runs the events until `done` holds; ends the tour when the patience (five
// seconds unless told) passes first.
inline void step(const std::string& name, const std::function<bool()>& done,
                 std::chrono::seconds patience = kStepPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    stepDeadline() = deadline;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        QEventLoop slice;
        QTimer::singleShot(10, &slice, &QEventLoop::quit);
        slice.exec();
    }
    if (!done()) {
        fail("the step \"" + name + "\" did not end in " + std::to_string(patience.count()) + " s");
    }
    progressed(name);
}

// A window nobody watches (a question the tour did not expect) would hold
// its modal run for ever, and a step's own wait with it: while the returned
// timer lives, the tour ends when no step ended for twice a step's time
// after the last one (and the running step's own patience has passed),
// naming the window on top.
inline std::unique_ptr<QTimer> watchForStalls() {
    auto stalled = std::make_unique<QTimer>();
    QObject::connect(stalled.get(), &QTimer::timeout, [] {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress() < 2 * kStepPatience || now < stepDeadline() + kStepPatience) {
            return;
        }
        const QWidget* top = QApplication::activeModalWidget();
        fail("nothing went on for 10 s after \"" + lastStep() + "\"; on top: " +
             (top != nullptr ? "\"" + top->windowTitle().toStdString() + "\"" : "no window"));
    });
    stalled->start(500);
    return stalled;
}

} // namespace qmk::tour
