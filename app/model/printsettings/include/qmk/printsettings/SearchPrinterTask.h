// One printer search as a queued task: every list of printers the search
// reports goes to the main thread as a progress step (the worker waits until
// it was handled); the search's time goes to the usage timings ("DPL",
// "FindPrinter").
#pragma once

#include "qmk/common/TaskBase.h"
#include "qmk/printsettings/SearchPrinter.h"
#include "qmk/printsettings/SearchSetting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class SearchPrinterTask : public common::QueuingTaskBase {
public:
    SearchPrinterTask() = default;
    // Searches through the given library entry instead of the library's.
    explicit SearchPrinterTask(SearchPrinter::LibrarySearch search);

    void setParam(const SearchSetting& setting);
    // The printers of the latest report; read on the main thread while the
    // worker waits.
    const std::vector<dp::discovery::PrinterInfo>& printerInfos() const { return printers_; }
    // SearchPrinter's codes; 2 until a search ended.
    uint32_t searchPrinterResult() const { return result_; }

    void notifyCallback(const std::vector<dp::discovery::PrinterInfo>& printers);
    void cancelCallback(bool* cancel) const;

protected:
    void onExecute() override;

private:
    SearchPrinter::LibrarySearch search_;
    std::shared_ptr<SearchSetting> setting_;
    std::vector<dp::discovery::PrinterInfo> printers_;
    uint32_t result_ = SearchPrinter::NotFound;
};

} // namespace qmk::model
