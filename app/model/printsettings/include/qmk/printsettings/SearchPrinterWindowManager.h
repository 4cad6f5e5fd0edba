// The search window's model: runs one search at a time (a new search cancels
// and waits for the one before, whose end and late reports no longer reach
// the list or the window), appends every batch of found printers as it
// comes, and calls the window back at the end unless it cancelled.
#pragma once

#include "qmk/printsettings/SearchPrinterAsync.h"
#include "qmk/printsettings/SearchPrinterWindowManagerBase.h"
#include "qmk/printsettings/SearchSetting.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class SearchPrinterWindowManager : public SearchPrinterWindowManagerBase {
public:
    SearchPrinterWindowManager() = default;
    // Searches through the given library entry instead of the library's.
    explicit SearchPrinterWindowManager(SearchPrinter::LibrarySearch search);
    ~SearchPrinterWindowManager() override;

    static std::shared_ptr<SearchPrinterWindowManager> create();
    static std::shared_ptr<SearchPrinterWindowManager> create(SearchPrinter::LibrarySearch search);

    void initialize() override;
    void searchPrinterAsync(const SearchSetting& setting, const std::function<void()>& finished);
    void cancel();
    std::vector<dp::discovery::PrinterInfo> searchedPrinterInfos() const;

    // Main thread, from the running search.
    void searchPrinterNotify(const std::vector<dp::discovery::PrinterInfo>& printers);
    void searchPrinterFinished();

private:
    SearchPrinter::LibrarySearch librarySearch_;
    std::unique_ptr<SearchPrinterAsync> search_;
    std::function<void()> finished_;
    // Reports of a search being replaced or destroyed are dropped.
    bool replacing_ = false;
};

} // namespace qmk::model
