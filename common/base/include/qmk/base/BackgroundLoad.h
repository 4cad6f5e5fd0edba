// A value made on a thread of its own while its maker goes on with other
// work, handed over once to whoever needs it first. The thread is kept off
// the maker's processor: a short thread just made is queued on its maker's
// processor and would otherwise often take its time from the maker.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace qmk::base {

// Moves a thread just made to the process's processors other than the
// caller's, when there are any; leaves it where it is otherwise.
void keepOffThisProcessor(std::thread& thread);

// Starts making the value when made. get() returns it once it is made, from
// any thread and any number of times; the first call joins the thread, and
// what make threw is thrown by every call. When no thread can be started the
// first get() makes the value itself. Destroying an unasked load waits for
// its thread, never for a make that has not started.
template <class T> class BackgroundLoad {
public:
    explicit BackgroundLoad(std::function<T()> make)
        : make_(std::move(make)) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // No thread to spare: made on the first get() instead.
            return;
        }
        keepOffThisProcessor(thread_);
    }
    ~BackgroundLoad() {
        std::call_once(joined_, [this] {
            if (thread_.joinable()) {
                thread_.join();
            }
        });
    }
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    const T& get() {
        std::call_once(joined_, [this] {
            if (thread_.joinable()) {
                thread_.join();
            } else {
                run();
            }
        });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return *value_;
    }

private:
    void run() {
        try {
            value_.emplace(make_());
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    std::function<T()> make_;
    std::optional<T> value_;
    std::exception_ptr failure_;
    std::thread thread_;
    std::once_flag joined_;
};

} // namespace qmk::base
