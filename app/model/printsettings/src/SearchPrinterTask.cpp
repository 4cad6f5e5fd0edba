// SearchPrinterTask: the search on the worker and its reports.
#include "qmk/printsettings/SearchPrinterTask.h"

#include "qmk/analytics/GAManager.h"

#include <chrono>
#include <utility>

namespace qmk::model {

// Runs one search on the worker and holds its latest printers and its result code. setParam must
// come before the run; onExecute then gives SearchPrinter two lambdas, one storing a batch and
// reporting a step, the other answering the library with the task's cancel state.
SearchPrinterTask::SearchPrinterTask(SearchPrinter::LibrarySearch search)
    : search_(std::move(search)) {}

void SearchPrinterTask::setParam(const SearchSetting& setting) {
    // The task works on its own copy, so later changes to the caller's setting do not reach the
    // worker.
    setting_ = std::make_shared<SearchSetting>(setting);
}

void SearchPrinterTask::notifyCallback(const std::vector<dp::discovery::PrinterInfo>& printers) {
    if (&printers != &printers_) {
        // A batch replaces the one before it; the appending is done by the window manager.
        printers_ = printers;
    }
    stepOne();
}

void SearchPrinterTask::cancelCallback(bool* cancel) const {
    if (cancel != nullptr) {
        *cancel = isCanceling();
    }
}

void SearchPrinterTask::onExecute() {
    if (isCanceling()) {
        result_ = SearchPrinter::Canceled;
        return;
    }
    if (!setting_) {
        result_ = SearchPrinter::Failed;
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    // An empty search_ must select the default constructor, which uses the library's manager;
    // passed on as it is, it would make the search fail.
    SearchPrinter search = search_ ? SearchPrinter(search_) : SearchPrinter();
    result_ = search.searchPrinter(
        *setting_,
        [this](const std::vector<dp::discovery::PrinterInfo>& printers) {
            notifyCallback(printers);
        },
        [this](bool* cancel) { cancelCallback(cancel); });
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    common::GAManager::instance().recordTimingInfo("DPL", "FindPrinter", elapsed.count());
}

} // namespace qmk::model
