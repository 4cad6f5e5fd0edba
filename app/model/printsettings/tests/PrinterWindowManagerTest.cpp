// The search and status windows' models: one search at a time with its
// printers appended batch by batch, and the registration's printer and
// progress as the status window sees them.
#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/RegisterPrinterWindowManager.h"
#include "qmk/printsettings/SearchPrinterWindowManager.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;
using dp::discovery::PrinterInfo;

// Apart from the serial, all of these printers share the same fixed values, so the serial is what
// tells two of them apart and what the checks compare.
PrinterInfo windowPrinter(const std::string& serial) {
    return PrinterInfo("LX-Q4 series", "LX-Q4 series", serial, "127.0.0.1", "", 0, 0, 1,
                       dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// Keeps the order and the duplicates, so a comparison with its result also checks the order in
// which batches were appended.
std::vector<std::string> serialsOf(const std::vector<PrinterInfo>& printers) {
    std::vector<std::string> serials;
    for (const auto& printer : printers) {
        serials.push_back(printer.serialNo());
    }
    return serials;
}

// Counts what a model announces.
class WindowAnnouncements : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

// The first search reports "OLD" and runs until cancelled; every later one
// reports "NEW" twice, the second time together with "OTHER".
struct TwoSearches {
    // Atomic because the search calls that count it up run on worker threads.
    std::atomic<int> calls{0};
    SearchPrinter::LibrarySearch entry() {
        // The callable holds a pointer to this struct, so the struct must outlive the manager that
        // searches with it. The tests declare the library first, which destroys it last.
        return [this](const dp::discovery::SearchPrinterInfo& info,
                      dp::discovery::SearchNotifyFunction notify,
                      dp::discovery::SearchCancelFunction cancel) -> dp::Result {
            // A call of another search type leaves before the counter moves, so it neither takes
            // the place of the first search nor adds printers to the list.
            if (info.searchType() != dp::discovery::SearchType::Auto) {
                return 38;
            }
            if (++calls == 1) {
                notify(1, {windowPrinter("OLD")});
                bool stop = false;
                std::mutex mutex;
                std::condition_variable never;
                std::unique_lock<std::mutex> lock(mutex);
                // Only the cancel query can end this loop. Nobody notifies the condition variable,
                // so each wait is simply a pause of about 2 ms between two queries.
                while (!stop) {
                    cancel(&stop);
                    never.wait_for(lock, 2ms);
                }
                return 37;
            }
            notify(1, {windowPrinter("NEW")});
            notify(2, {windowPrinter("NEW"), windowPrinter("OTHER")});
            return 36;
        };
    }
};

TEST(SearchPrinterWindowManager, ASecondSearchEndsTheFirstAndListsOnlyItsOwnPrinters) {
    TwoSearches library;
    const auto manager = SearchPrinterWindowManager::create(library.entry());
    EXPECT_EQ(manager->getSearchTypes(), SearchTypeInfoManager::getSearchTypeInfos());
    const auto setting = SearchSetting::create();
    int firstEnded = 0;
    int secondEnded = 0;
    manager->searchPrinterAsync(*setting, [&] { ++firstEnded; });
    EXPECT_TRUE(manager->getIsSearching());
    // Waiting for "OLD" makes sure the first search is running and has filled the list. Without
    // it, the later check that "OLD" is gone would prove nothing.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return manager->getSearchedPrinters().size() == 1; }, 30s));

    // The first search is still in its loop here, and its library call returns only once its
    // cancel query says so.
    manager->searchPrinterAsync(*setting, [&] { ++secondEnded; });
    EXPECT_TRUE(manager->getIsSearching());
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return secondEnded > 0; }, 30s));
    EXPECT_FALSE(manager->getIsSearching());
    // The replaced search never calls its own end callback; only the search that took its place
    // reports an end.
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
    // A printer reported in two batches is listed twice.
    EXPECT_EQ(serialsOf(manager->searchedPrinterInfos()),
              (std::vector<std::string>{"NEW", "NEW", "OTHER"}));
}

TEST(SearchPrinterWindowManager, AnEmptyBatchAndACancelWithoutASearchChangeNothing) {
    const auto manager = SearchPrinterWindowManager::create();
    manager->cancel();
    // The batch is handed over directly, without a search, and before the observer is added, so
    // the announcements for "A" are not heard.
    manager->searchPrinterNotify({windowPrinter("A")});
    WindowAnnouncements heard;
    manager->addObserver(&heard);
    manager->searchPrinterNotify({});
    manager->cancel();
    // The observer is declared after the manager and so is destroyed before it; it has to be
    // removed while it still exists.
    manager->removeObserver(&heard);
    EXPECT_TRUE(heard.ids.empty());
    EXPECT_EQ(serialsOf(manager->searchedPrinterInfos()), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(manager->getIsSearching());
}

TEST(SearchPrinterWindowManager, ACancelledSearchStopsSearchingWithoutCallingTheWindow) {
    TwoSearches library;
    const auto manager = SearchPrinterWindowManager::create(library.entry());
    int ended = 0;
    manager->searchPrinterAsync(*SearchSetting::create(), [&] { ++ended; });
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return manager->getSearchedPrinters().size() == 1; }, 30s));
    manager->cancel();
    // The search ends on its worker thread, so the state is polled while the main loop runs
    // instead of being read right after cancel().
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return !manager->getIsSearching(); }, 30s));
    // Running the main loop a little longer gives a late end callback the chance to arrive;
    // checking at once could miss it.
    platform::MainLoop::instance().runFor(20ms);
    EXPECT_EQ(ended, 0);
}

// Reads each printer in one step of three and adds it.
class StepRegistry : public IAddPrinter {
public:
    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const PrinterInfo& printer, CancelQuery,
                                ProgressReport progress) override {
        // The one report is 1 of 3 and no further step follows, so the last progress seen for each
        // printer is "1/3".
        progress(1, 3);
        return std::make_shared<const dp::printer_entry::AdditionalPrinterInfo>(
            "", printer, "", std::vector<std::string>{}, "", "", "");
    }
    dp::Result addPrinter(
        const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) override {
        added.push_back(info->getPrinterInfo()->serialNo());
        return 0;
    }
    dp::Result updatePrinter(uint32_t, CancelQuery) override { return 0; }
    std::vector<std::string> added;
};

// Notes the status window's view at each announcement.
class StatusWindowView : public Observer {
public:
    explicit StatusWindowView(RegisterPrinterWindowManager& manager)
        : manager_(manager) {}
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        // The values are read back from the manager during the announcement, which proves that its
        // getters already answer with the new state when observers are told.
        if (id == pid::RegisterPrinterWindowManager_TargetPrinterInfo) {
            seen.push_back(manager_.getTargetPrinterInfo()->serialNo());
        } else if (id == pid::RegisterPrinterWindowManager_MaxProgressValue) {
            // Noted only when the maximum is announced, with the current value of that moment: 1
            // and 3 become "1/3".
            seen.push_back(std::to_string(manager_.getCurrentProgressValue()) + "/" +
                           std::to_string(manager_.getMaxProgressValue()));
        }
    }
    std::vector<std::string> seen;

private:
    RegisterPrinterWindowManager& manager_;
};

TEST(RegisterPrinterWindowManager, ShowsEachPrinterAndItsProgressAndKeepsItsRegistry) {
    const auto manager = RegisterPrinterWindowManager::create();
    auto registry = std::make_shared<StepRegistry>();
    EXPECT_TRUE(manager->initialize(registry));
    // Neither the second initialize nor the null registry below replaces the first one: the
    // registration still adds "A" and "B" to it.
    EXPECT_FALSE(manager->initialize(nullptr));
    manager->setIAddPrinter(nullptr);

    StatusWindowView view(*manager);
    manager->addObserver(&view);
    int ended = 0;
    manager->registerPrintersAsync({windowPrinter("A"), windowPrinter("B")}, [&] { ++ended; });
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return ended > 0; }, 30s));
    manager->removeObserver(&view);
    // Progress starts at zero for each printer. For "A" the maximum is 0 already, so no "0/0"
    // appears; for "B" it falls back from 3 to 0, which is announced before "1/3".
    EXPECT_EQ(view.seen, (std::vector<std::string>{"A", "1/3", "B", "0/0", "1/3"}));
    EXPECT_EQ(registry->added, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager->getMinProgressValue(), 0);
}

} // namespace
} // namespace qmk::model
