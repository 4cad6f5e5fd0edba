// SearchPrinterAsync: the search's task, its controller and the reports.
#include "qmk/printsettings/SearchPrinterAsync.h"

#include "qmk/common/TaskController.h"

#include <utility>

namespace qmk::model {

// Runs a printer search as a task on a queuing controller and passes its reports to two callbacks.
// search stores the callbacks and queues the task; progress hands on the printers the task holds,
// and the end calls finished. The controller gets a raw pointer, so task_ must keep the task alive
// while it runs.
SearchPrinterAsync::SearchPrinterAsync()
    : SearchPrinterAsync(SearchPrinter::LibrarySearch{}) {}

SearchPrinterAsync::SearchPrinterAsync(SearchPrinter::LibrarySearch search)
    : librarySearch_(std::move(search))
    , controller_(std::make_shared<common::QueuingTaskController>()) {}

SearchPrinterAsync::~SearchPrinterAsync() {
    // The callbacks are still set during the stop, so an end reported then reaches finished_; an
    // owner that does not want it must guard against it.
    if (controller_) {
        controller_->stop();
    }
    notify_ = nullptr;
    finished_ = nullptr;
    task_.reset();
    controller_.reset();
}

void SearchPrinterAsync::search(const SearchSetting& setting, NotifyCallback notify,
                                std::function<void()> finished) {
    notify_ = std::move(notify);
    finished_ = std::move(finished);
    task_ = std::make_shared<SearchPrinterTask>(librarySearch_);
    task_->setParam(setting);
    controller_->runAsync(this, task_.get());
}

void SearchPrinterAsync::cancel() {
    if (task_) {
        task_->cancel();
    }
}

void SearchPrinterAsync::onTaskProgress(common::ITask* task) {
    auto* search = dynamic_cast<SearchPrinterTask*>(task);
    if (notify_ && search != nullptr) {
        notify_(search->printerInfos());
    }
}

void SearchPrinterAsync::onTaskFinished(common::ITask* task) {
    if (finished_) {
        finished_();
    }
    if (task_.get() == task) {
        task_.reset();
    }
}

} // namespace qmk::model
