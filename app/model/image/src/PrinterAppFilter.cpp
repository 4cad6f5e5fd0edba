// The printer's application-filter question.
#include "PrinterAppFilter.h"

#include <mutex>

namespace qmk::model {

namespace {

struct Query {
    std::mutex mutex;
    std::function<bool()> function;
};

Query& query() {
    static Query value;
    return value;
}

} // namespace

bool PrinterAppFilter::isApplied() {
    std::function<bool()> function;
    {
        std::lock_guard lock(query().mutex);
        function = query().function;
    }
    return function && function();
}

void PrinterAppFilter::setQueryForTesting(std::function<bool()> function) {
    std::lock_guard lock(query().mutex);
    query().function = std::move(function);
}

} // namespace qmk::model
