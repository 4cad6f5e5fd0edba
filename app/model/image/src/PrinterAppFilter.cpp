// The printer's application-filter question.
#include "qmk/image/PrinterAppFilter.h"

#include <mutex>

namespace qmk::model {

namespace {

// Keeps one process-wide query function behind a mutex, with a counter that tells installations
// apart. setQuery returns the new count as a token, and removeQuery clears the function only for
// the latest token. While no function is set, isApplied answers false.
struct AppFilterQuery {
    std::mutex mutex;
    std::function<bool()> function;
    std::uint64_t installation = 0;
};

AppFilterQuery& appFilterQuery() {
    static AppFilterQuery value;
    return value;
}

} // namespace

bool PrinterAppFilter::isApplied() {
    // The function is copied under the lock and called after its release, so a slow query blocks
    // nobody and may itself call setQuery or removeQuery without deadlock.
    std::function<bool()> function;
    {
        std::lock_guard lock(appFilterQuery().mutex);
        function = appFilterQuery().function;
    }
    return function && function();
}

std::uint64_t PrinterAppFilter::setQuery(std::function<bool()> function) {
    auto& query = appFilterQuery();
    std::lock_guard lock(query.mutex);
    query.function = std::move(function);
    return ++query.installation;
}

void PrinterAppFilter::removeQuery(std::uint64_t installation) {
    auto& query = appFilterQuery();
    std::lock_guard lock(query.mutex);
    // After installations 1 and 2, removeQuery(1) changes nothing, so a late removal cannot take
    // away its successor's function.
    if (query.installation == installation) {
        query.function = nullptr;
    }
}

} // namespace qmk::model
