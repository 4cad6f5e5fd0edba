// A timer scheduler whose clock the test moves: nothing fires until
// advance() passes a timer's time.
#pragma once

#include "qmk/ui/views/MQTTimerScheduler.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace qmk::ui::test {

class ManualTimerScheduler final : public MQTTimerScheduler {
public:
    void scheduleOnce(std::chrono::milliseconds delay, QObject* context,
                      std::function<void()> action) override {
        timers_.push_back({now_ + delay, QPointer<QObject>(context), std::move(action)});
    }

    // Moves the clock on and runs, in time order, every timer that is due
    // and whose context still lives.
    void advance(std::chrono::milliseconds step) {
        now_ += step;
        std::stable_sort(timers_.begin(), timers_.end(),
                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
        std::vector<Timer> due;
        auto split = std::partition_point(timers_.begin(), timers_.end(),
                                          [this](const Timer& t) { return t.due <= now_; });
        due.assign(std::make_move_iterator(timers_.begin()), std::make_move_iterator(split));
        timers_.erase(timers_.begin(), split);
        for (Timer& timer : due) {
            if (!timer.context.isNull()) {
                timer.action();
            }
        }
    }

    std::size_t pending() const { return timers_.size(); }

private:
    struct Timer {
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::chrono::milliseconds now_{0};
    std::vector<Timer> timers_;
};

} // namespace qmk::ui::test
