// fontconfig's configuration and font cache, loaded on a thread of its own
// while the program starts, so that the first text measured does not wait
// for them.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace qmk::platform {

// Starts loading when made; waits for the load when destroyed. While one
// exists, awaitFontConfiguration() waits for its load: the font lookups call
// it before their first use of the font database, so that the configuration
// is loaded once and handed over, never made a second time beside it.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the load has ended; any thread, any number of times.
    void wait();

private:
    std::thread thread_;
    std::once_flag joined_;
    std::atomic<bool> ended_{false};
};

// Waits for the running FontConfigurationLoad's load, if there is one.
void awaitFontConfiguration();

} // namespace qmk::platform
