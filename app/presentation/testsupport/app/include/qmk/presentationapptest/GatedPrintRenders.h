// The Qt band renderer for the prints of the started application's tests;
// with a gate, the print's worker waits in its first band until the test
// opens it (a print stopped as its first page starts).
#pragma once

#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace qmk::presentationtest {

class GatedPrintRenders : public common::IPrintRenderFactory {
public:
    std::unique_ptr<common::IPrintRender> create(dp::print::Context& context) override {
        {
            std::unique_lock lock(mutex_);
            if (gated_ && !reached_) {
                reached_ = true;
                changed_.notify_all();
                changed_.wait_for(lock, std::chrono::seconds(120), [&] { return opened_; });
            }
        }
        return qt_.create(context);
    }
    void gate() {
        std::lock_guard lock(mutex_);
        gated_ = true;
    }
    // Serves the main loop meanwhile: the print reports through it.
    bool waitReached() {
        return platform::MainLoop::instance().runUntil(
            [&] {
                std::lock_guard lock(mutex_);
                return reached_;
            },
            std::chrono::seconds(120));
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            opened_ = true;
        }
        changed_.notify_all();
    }

private:
    platform::QtPrintRenderFactory qt_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool gated_ = false;
    bool reached_ = false;
    bool opened_ = false;
};

} // namespace qmk::presentationtest
