#include "qmk/platform/qt/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <system_error>

namespace qmk::platform {

namespace {

// The load awaitFontConfiguration() waits for; only the one made last.
std::atomic<FontConfigurationLoad*> running{nullptr};

// A thread just made is queued on its maker's processor, and a short one
// often ends there, taking its time from the maker: it is moved to the
// process's other processors when there are any.
void keepOffThisProcessor(std::thread& thread) {
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

FontConfigurationLoad::FontConfigurationLoad() {
    try {
        // FcInit loads the configuration files and maps the font caches; the
        // font database's first use finds them made.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the font database loads them on first use.
        return;
    }
    keepOffThisProcessor(thread_);
    running.store(this, std::memory_order_release);
}

FontConfigurationLoad::~FontConfigurationLoad() {
    FontConfigurationLoad* self = this;
    running.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    wait();
}

void FontConfigurationLoad::wait() {
    if (ended_.load(std::memory_order_acquire)) {
        return;
    }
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

} // namespace qmk::platform
