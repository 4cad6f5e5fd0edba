// SearchPrinterWindowManager: one search at a time and its list of printers.
#include "qmk/printsettings/SearchPrinterWindowManager.h"

#include "qmk/printsettings/SearchTypeInfoManager.h"

#include <utility>

namespace qmk::model {

// Runs one search at a time and gathers its printers into an observable list. searchPrinterAsync
// ends the previous search, empties the list and starts a SearchPrinterAsync, whose batches come
// in through searchPrinterNotify and whose end comes in through searchPrinterFinished. The flag
// replacing_ shuts both out while an old search is being destroyed.
SearchPrinterWindowManager::SearchPrinterWindowManager(SearchPrinter::LibrarySearch search)
    : librarySearch_(std::move(search)) {}

SearchPrinterWindowManager::~SearchPrinterWindowManager() {
    // The end that arrives while the search stops only clears IsSearching.
    finished_ = nullptr;
    search_.reset();
}

std::shared_ptr<SearchPrinterWindowManager> SearchPrinterWindowManager::create() {
    return createInstance<SearchPrinterWindowManager, SearchPrinterWindowManagerBase>();
}

std::shared_ptr<SearchPrinterWindowManager>
SearchPrinterWindowManager::create(SearchPrinter::LibrarySearch search) {
    return createInstance<SearchPrinterWindowManager, SearchPrinterWindowManagerBase>(
        std::move(search));
}

void SearchPrinterWindowManager::initialize() {
    SearchPrinterWindowManagerBase::initialize();
    setSearchTypes(SearchTypeInfoManager::getSearchTypeInfos());
}

void SearchPrinterWindowManager::searchPrinterAsync(const SearchSetting& setting,
                                                    const std::function<void()>& finished) {
    // The search before ends first, so that its end cannot call the new
    // callback and its late printers cannot join the new list.
    finished_ = nullptr;
    // Destroying the old search can still deliver its printers and its end. Both handlers return
    // early while this is set, which is why IsSearching is cleared by hand afterwards.
    replacing_ = true;
    search_.reset();
    replacing_ = false;
    setIsSearching(false);
    finished_ = finished;
    setSearchedPrinters({});
    search_ = std::make_unique<SearchPrinterAsync>(librarySearch_);
    setIsSearching(true);
    search_->search(
        setting,
        [this](const std::vector<dp::discovery::PrinterInfo>& printers) {
            searchPrinterNotify(printers);
        },
        [this] { searchPrinterFinished(); });
}

void SearchPrinterWindowManager::cancel() {
    if (search_) {
        search_->cancel();
        // The caller of a cancelled search is not called back. IsSearching stays set until the
        // task's end reaches searchPrinterFinished.
        finished_ = nullptr;
    }
}

// Returns copies of the printers, so changing them leaves the list as it is; null entries are left
// out.
std::vector<dp::discovery::PrinterInfo> SearchPrinterWindowManager::searchedPrinterInfos() const {
    std::vector<dp::discovery::PrinterInfo> printers;
    for (const auto& printer : getSearchedPrinters()) {
        if (printer) {
            printers.push_back(*printer);
        }
    }
    return printers;
}

void SearchPrinterWindowManager::searchPrinterNotify(
    const std::vector<dp::discovery::PrinterInfo>& printers) {
    if (printers.empty() || replacing_) {
        return;
    }
    // The list is copied, extended and set again as a whole. Two printers followed by a batch of
    // three give five; a printer reported twice is listed twice.
    SearchedPrinterList list = getSearchedPrinters();
    for (const auto& printer : printers) {
        list.push_back(std::make_shared<dp::discovery::PrinterInfo>(printer));
    }
    setSearchedPrinters(list);
}

void SearchPrinterWindowManager::searchPrinterFinished() {
    if (replacing_) {
        return;
    }
    setIsSearching(false);
    if (finished_) {
        // Moved out and cleared before the call, because the callback may start the next search,
        // which sets finished_ anew; clearing it afterwards would wipe that callback.
        auto finished = std::move(finished_);
        finished_ = nullptr;
        finished();
    }
}

} // namespace qmk::model
