/*
 * Runs the fontconfig set-up on a thread of its own and lets other code wait for it through two
 * free functions, which reach the latest load by an atomic pointer. The thread loads, raises the
 * loaded flag, passes a gate that may be held and then runs an optional follow-up. Meanwhile one
 * piece of work can be left with the load, for the making thread to run when it would otherwise
 * just wait.
 */
#include "qmk/platform/qt/FontConfigurationLoad.h"

#include "qmk/base/ThreadPlacement.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <system_error>

namespace qmk::platform {

namespace {

// The load awaitFontConfiguration() waits for; only the one made last.
std::atomic<FontConfigurationLoad*> running{nullptr};

} // namespace

void FontConfigurationLoad::loadFontconfig() {
    // The font database's first use finds them made.
    FcInit();
}

FontConfigurationLoad::FontConfigurationLoad()
    : FontConfigurationLoad(&loadFontconfig) {}

FontConfigurationLoad::FontConfigurationLoad(std::function<void()> load, std::function<void()> then,
                                             Then when)
    : maker_(std::this_thread::get_id()) {
    // Set before the thread starts, so starting it publishes the value and relaxed order is
    // enough; set later, the thread could slip past the gate.
    if (when == Then::WhenLetRun) {
        thenGate_.store(kHeld, std::memory_order_relaxed);
    }
    try {
        thread_ =
            base::startOffThisProcessor([this, load = std::move(load), then = std::move(then)] {
                load();
                loaded_.store(true, std::memory_order_release);
                loaded_.notify_all();
                thenGate_.wait(kHeld, std::memory_order_acquire);
                if (then && thenGate_.load(std::memory_order_acquire) == kLetRun) {
                    then();
                }
            });
    } catch (const std::system_error&) {
        // No thread to spare: the font database loads them on first use.
        loaded_.store(true, std::memory_order_release);
        // Not published in `running`, and neither `load` nor `then` is run.
        return;
    }
    running.store(this, std::memory_order_release);
}

FontConfigurationLoad::~FontConfigurationLoad() {
    // Cleared only while it still points here, as a later load may have replaced it; a failed
    // exchange overwrites its first argument, hence the copy of `this`.
    FontConfigurationLoad* self = this;
    running.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    // A `then` never let run is dropped, so that the thread ends.
    int held = kHeld;
    if (thenGate_.compare_exchange_strong(held, kDropped, std::memory_order_acq_rel)) {
        thenGate_.notify_all();
    }
    // The thread uses this object's members, so it must end before they go.
    join();
    // Work given but never run is dropped with its captures.
    const std::lock_guard<std::mutex> guard(workMutex_);
    work_ = nullptr;
}

void FontConfigurationLoad::wait() {
    // The maker swaps the work out under the lock and runs it after releasing it, so the work runs
    // at most once and may itself call whileLoading(). Work found after the load has ended is
    // dropped.
    if (std::this_thread::get_id() == maker_) {
        std::function<void()> work;
        {
            const std::lock_guard<std::mutex> guard(workMutex_);
            work.swap(work_);
        }
        if (work && !loaded_.load(std::memory_order_acquire)) {
            work();
        }
    }
    // Waits for the load alone; `then` may still be pending.
    loaded_.wait(false, std::memory_order_acquire);
}

bool FontConfigurationLoad::whileLoading(std::function<void()> work) {
    if (!work || loaded_.load(std::memory_order_acquire)) {
        return false;
    }
    const std::lock_guard<std::mutex> guard(workMutex_);
    // True means taken, not that it will run: wait() may come too late for it.
    if (work_) {
        return false;
    }
    work_ = std::move(work);
    return true;
}

void FontConfigurationLoad::letThenRun() {
    int held = kHeld;
    // Only a held gate opens; one the destructor has dropped stays dropped.
    if (thenGate_.compare_exchange_strong(held, kLetRun, std::memory_order_acq_rel)) {
        thenGate_.notify_all();
    }
}

void FontConfigurationLoad::join() {
    if (ended_.load(std::memory_order_acquire)) {
        return;
    }
    // Callers arriving together block here until the one join is done; later ones leave by
    // `ended_`.
    std::call_once(joined_, [this] {
        if (thread_.joinable()) {
            thread_.join();
        }
        ended_.store(true, std::memory_order_release);
    });
}

void awaitFontConfiguration() {
    if (FontConfigurationLoad* load = running.load(std::memory_order_acquire)) {
        load->wait();
    }
}

bool whileFontConfigurationLoads(std::function<void()> work) {
    FontConfigurationLoad* load = running.load(std::memory_order_acquire);
    return load != nullptr && load->whileLoading(std::move(work));
}

} // namespace qmk::platform
