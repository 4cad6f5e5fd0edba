// One-shot timers on the main thread's event loop, behind a seam so that
// tests drive the clock themselves. The Qt scheduler is the one the views
// use unless they are handed another.
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace qmk::ui {

class MQTTimerScheduler {
public:
    virtual ~MQTTimerScheduler() = default;

    // Runs action once after delay, on the main thread, unless context is
    // gone by then.
    virtual void scheduleOnce(std::chrono::milliseconds delay, QObject* context,
                              std::function<void()> action) = 0;

    // The scheduler on Qt's timers (fires in every event loop, a modal
    // dialog's included). Lives for the whole process.
    static MQTTimerScheduler& qtScheduler();
};

} // namespace qmk::ui
