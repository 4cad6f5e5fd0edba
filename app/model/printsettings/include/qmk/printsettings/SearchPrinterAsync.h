// One printer search on a worker thread of its own: the found printers of
// every report and the end of the search arrive on the main thread. A cancel
// ends the search when the library next asks; the finished callback still
// runs. Destroying it cancels and waits, serving the main loop.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/printsettings/SearchPrinterTask.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::common {
class QueuingTaskController;
}

namespace qmk::model {

class SearchPrinterAsync : public common::ITaskCallback {
public:
    using NotifyCallback = std::function<void(const std::vector<dp::discovery::PrinterInfo>&)>;

    SearchPrinterAsync();
    // Searches through the given library entry instead of the library's.
    explicit SearchPrinterAsync(SearchPrinter::LibrarySearch search);
    ~SearchPrinterAsync() override;
    SearchPrinterAsync(const SearchPrinterAsync&) = delete;
    SearchPrinterAsync& operator=(const SearchPrinterAsync&) = delete;

    // Main thread; returns at once.
    void search(const SearchSetting& setting, NotifyCallback notify,
                std::function<void()> finished);
    void cancel();

    void onTaskProgress(common::ITask* task) override;
    void onTaskFinished(common::ITask* task) override;

private:
    SearchPrinter::LibrarySearch librarySearch_;
    std::shared_ptr<common::QueuingTaskController> controller_;
    std::shared_ptr<SearchPrinterTask> task_;
    NotifyCallback notify_;
    std::function<void()> finished_;
};

} // namespace qmk::model
