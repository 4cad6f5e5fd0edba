// The press-and-hold pair of a control: start tells the delegate (held
// weakly) countStart once, end tells it countEnd once for that start. The
// control calls end whenever tracking stops for any reason (release, a lost
// grab, hiding, disabling, its window going inactive), since Qt then sends
// no release.
#pragma once

#include "qmk/ui/views/MQTCountButtonDelegate.h"

#include <memory>

namespace qmk::ui {

class MQTCountTracking {
public:
    std::shared_ptr<MQTCountButtonDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MQTCountButtonDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    bool isCounting() const { return counting_; }

    void start(QWidget* control) {
        if (counting_) {
            return;
        }
        counting_ = true;
        if (const auto held = delegate_.lock()) {
            held->countStart(control);
        }
    }
    void end(QWidget* control) {
        if (!counting_) {
            return;
        }
        counting_ = false;
        if (const auto held = delegate_.lock()) {
            held->countEnd(control);
        }
    }

private:
    std::weak_ptr<MQTCountButtonDelegate> delegate_;
    bool counting_ = false;
};

} // namespace qmk::ui
