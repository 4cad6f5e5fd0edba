// fontconfig's configuration and font cache, loaded on a thread of its own
// while the program starts, so that the first text measured does not wait
// for them.
#pragma once

#include <atomic>
#include <functional>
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
    // When `then` may run after the load: at once, or once letThenRun() is
    // called (work that needs something made while the load runs, such as
    // the Qt application).
    enum class Then { AtOnce, WhenLetRun };

    // `load` runs on the thread instead of fontconfig's load; `then`, when
    // given, after it on the same thread: the waits return once `load` has
    // ended, the destructor waits for both. A `then` held for letThenRun()
    // that was never let run is dropped by the destructor, not run.
    explicit FontConfigurationLoad(std::function<void()> load, std::function<void()> then = {},
                                   Then when = Then::AtOnce);

    // fontconfig's load: its configuration files read and its font caches
    // mapped (FcInit).
    static void loadFontconfig();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the load has ended (not what runs after it); any thread,
    // any number of times. The maker's thread first does the work given to
    // whileLoading() when the load is still running.
    void wait();

    // Work for the time the maker's thread would otherwise stand waiting:
    // run once, on that thread, by its first wait() that finds the load
    // still running, before it waits; dropped when the load ends first.
    // False when the load has ended or work is already given.
    bool whileLoading(std::function<void()> work);

    // Lets a `then` held with Then::WhenLetRun run once the load has ended;
    // from the maker's thread, once.
    void letThenRun();

private:
    void join();

    std::thread thread_;
    std::thread::id maker_;
    std::once_flag joined_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> ended_{false};
    // Then::WhenLetRun's gate: held, let run, or dropped by the destructor.
    enum ThenGate : int { kHeld, kLetRun, kDropped };
    std::atomic<int> thenGate_{kLetRun};
    std::mutex workMutex_;
    std::function<void()> work_;
};

// Waits for the running FontConfigurationLoad's load, if there is one.
void awaitFontConfiguration();

// Gives the running load work for the wait (FontConfigurationLoad::whileLoading);
// false when no load is running.
bool whileFontConfigurationLoads(std::function<void()> work);

} // namespace qmk::platform
