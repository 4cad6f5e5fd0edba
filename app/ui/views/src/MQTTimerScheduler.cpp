// One-shot timers on Qt's event loop.
#include "qmk/ui/views/MQTTimerScheduler.h"

#include <QTimer>

namespace qmk::ui {
namespace {

class QtTimerScheduler final : public MQTTimerScheduler {
public:
    void scheduleOnce(std::chrono::milliseconds delay, QObject* context,
                      std::function<void()> action) override {
        // Qt drops the action if context is destroyed before the delay ends, so an action may use
        // its context without a check.
        QTimer::singleShot(delay, context, std::move(action));
    }
};

} // namespace

MQTTimerScheduler& MQTTimerScheduler::qtScheduler() {
    // Created at the first call and shared by all callers.
    static QtTimerScheduler scheduler;
    return scheduler;
}

} // namespace qmk::ui
