// One printer search against a scripted library entry: the automatic
// search's two parts and their combined result, cancellation, the address
// texts the library is asked for, and the printer update task.
#include "qmk/printsettings/SearchPrinter.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"
#include "qmk/printsettings/UpdatePrinterTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

using dp::discovery::SearchType;

dp::discovery::PrinterInfo foundPrinter(const std::string& serial) {
    return dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", serial, "127.0.0.1", "", 0, 0,
                                      1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// Answers each search type with its scripted result, reporting one printer
// for every 36; a type set to cancel asks the caller's cancel query first.
struct ScriptedSearch {
    std::vector<SearchType> asked;
    std::vector<std::string> addresses;
    std::vector<unsigned short> cancelIntervals;
    std::vector<unsigned int> timeouts;
    dp::Result network = 38;
    dp::Result usb = 38;
    dp::Result other = 36;
    bool askCancel = false;

    SearchPrinter::LibrarySearch entry() {
        return [this](const dp::discovery::SearchPrinterInfo& info,
                      dp::discovery::SearchNotifyFunction notify,
                      dp::discovery::SearchCancelFunction cancel) -> dp::Result {
            asked.push_back(info.searchType());
            addresses.push_back(info.portName());
            cancelIntervals.push_back(info.cancelInterval());
            timeouts.push_back(info.searchTimeout());
            if (askCancel) {
                bool stop = true;
                cancel(&stop);
                if (stop) {
                    return 37;
                }
            }
            const dp::Result result = info.searchType() == SearchType::Auto  ? network
                                      : info.searchType() == SearchType::Usb ? usb
                                                                             : other;
            if (result == 36) {
                notify(1, {foundPrinter(std::to_string(asked.size()))});
            }
            return result;
        };
    }
};

std::shared_ptr<SearchSetting> settingOf(PrinterSearchType type) {
    auto setting = SearchSetting::create();
    setting->setSearchType(SearchTypeInfoManager::getSearchTypeInfo(type));
    return setting;
}

TEST(SearchPrinter, TheAutomaticSearchCombinesTheNetworkAndUsbParts) {
    const struct {
        dp::Result network;
        dp::Result usb;
        uint32_t expected;
        size_t batches;
    } cases[] = {
        {36, 38, SearchPrinter::Found, 1},    {38, 36, SearchPrinter::Found, 1},
        {36, 36, SearchPrinter::Found, 2},    {39, 39, SearchPrinter::Failed, 0},
        {39, 38, SearchPrinter::NotFound, 0}, {38, 39, SearchPrinter::NotFound, 0},
        {38, 38, SearchPrinter::NotFound, 0}, {100001, 0, SearchPrinter::Failed, 0},
        {39, 36, SearchPrinter::Found, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.network) + "/" + std::to_string(c.usb));
        ScriptedSearch library;
        library.network = c.network;
        library.usb = c.usb;
        std::vector<std::vector<dp::discovery::PrinterInfo>> batches;
        SearchPrinter search(library.entry());
        EXPECT_EQ(search.searchPrinter(
                      *settingOf(PrinterSearchType::Automatic),
                      [&](const std::vector<dp::discovery::PrinterInfo>& list) {
                          batches.push_back(list);
                      },
                      [](bool*) {}),
                  c.expected);
        EXPECT_EQ(library.asked, (std::vector<SearchType>{SearchType::Auto, SearchType::Usb}));
        EXPECT_EQ(library.addresses, (std::vector<std::string>{"", ""}));
        EXPECT_EQ(library.cancelIntervals, (std::vector<unsigned short>{1, 1}));
        EXPECT_EQ(library.timeouts, (std::vector<unsigned int>{10000, 10000}));
        EXPECT_EQ(batches.size(), c.batches);
    }
}

TEST(SearchPrinter, ACancelDuringTheNetworkPartStartsNoUsbSearch) {
    ScriptedSearch library;
    library.askCancel = true;
    int questions = 0;
    SearchPrinter search(library.entry());
    EXPECT_EQ(search.searchPrinter(
                  *settingOf(PrinterSearchType::Automatic),
                  [](const std::vector<dp::discovery::PrinterInfo>&) {},
                  [&](bool* cancel) {
                      ++questions;
                      *cancel = true;
                  }),
              SearchPrinter::Canceled);
    EXPECT_EQ(library.asked, (std::vector<SearchType>{SearchType::Auto}));
    EXPECT_EQ(questions, 1);

    // Without a cancel query of the caller the library hears "go on".
    ScriptedSearch asking;
    asking.askCancel = true;
    SearchPrinter second(asking.entry());
    EXPECT_EQ(second.searchPrinter(*settingOf(PrinterSearchType::Bonjour), nullptr, nullptr),
              SearchPrinter::Found);
    EXPECT_EQ(asking.asked, (std::vector<SearchType>{SearchType::Bonjour}));
}

TEST(SearchPrinter, AnAddressSearchAsksForTheAddressAsEntered) {
    const auto setting = settingOf(PrinterSearchType::IPAddress);
    setting->setIpV4AddressFirst(192);
    setting->setIpV4AddressSecond(168);
    setting->setIpV4AddressThird(0);
    setting->setIpV4AddressFourth(1);
    ScriptedSearch library;
    SearchPrinter search(library.entry());
    EXPECT_EQ(search.searchPrinter(*setting, nullptr, nullptr), SearchPrinter::Found);

    setting->setIpAddressType(IPAddressType::IPv6);
    setting->setIpV6Address("fe80::1");
    EXPECT_EQ(search.searchPrinter(*setting, nullptr, nullptr), SearchPrinter::Found);
    EXPECT_EQ(library.asked,
              (std::vector<SearchType>{SearchType::IPv4Address, SearchType::IPv6Address}));
    EXPECT_EQ(library.addresses, (std::vector<std::string>{"192.168.0.1", "fe80::1"}));

    // Octets the setting finds unsuitable, an unknown kind and an unknown
    // search type answer 3 without the library.
    setting->setIpAddressType(IPAddressType::IPv4);
    for (const int32_t octet : {256, -1, 2147483647}) {
        SCOPED_TRACE(octet);
        setting->setIpV4AddressFourth(octet);
        EXPECT_EQ(search.searchPrinter(*setting, nullptr, nullptr), SearchPrinter::Failed);
    }
    setting->setIpV4AddressFourth(255);
    setting->setIpAddressType(static_cast<IPAddressType>(2));
    EXPECT_EQ(search.searchPrinter(*setting, nullptr, nullptr), SearchPrinter::Failed);
    auto unknown = SearchTypeInfo::create();
    unknown->setTypeID(static_cast<PrinterSearchType>(3));
    setting->setSearchType(unknown);
    EXPECT_EQ(search.searchPrinter(*setting, nullptr, nullptr), SearchPrinter::Failed);
    EXPECT_EQ(library.asked.size(), 2u);
}

TEST(SearchPrinter, MapsTheLibraryResultsOntoTheFourCodes) {
    const struct {
        dp::Result library;
        uint32_t expected;
    } cases[] = {{36, 0}, {37, 1}, {38, 2}, {39, 3}, {0, 3}, {35, 3}, {40, 3}, {100001, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(SearchPrinter::convertSearchPrinterResult(c.library), c.expected) << c.library;
    }
}

// Records the refreshes it was asked for and the cancel answer it saw.
class RecordingRegistry : public IAddPrinter {
public:
    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo&, CancelQuery,
                                ProgressReport) override {
        return nullptr;
    }
    dp::Result
    addPrinter(const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>&) override {
        return 0;
    }
    dp::Result updatePrinter(uint32_t index, CancelQuery cancel) override {
        indexes.push_back(index);
        bool stop = true;
        cancel(&stop);
        cancelAnswers.push_back(stop);
        return 0;
    }
    std::vector<uint32_t> indexes;
    std::vector<bool> cancelAnswers;
};

class FinishedCount : public common::ITaskControllerCallback {
public:
    void onTaskProgress(common::ITask*) override {}
    void onTaskFinished(common::ITask*) override { ++finished; }
    int finished = 0;
};

TEST(UpdatePrinterTask, RefreshesTheConfiguredPrinterAndNothingWithoutOne) {
    RecordingRegistry registry;
    FinishedCount count;
    UpdatePrinterTask never;
    never.run(nullptr, &count);
    UpdatePrinterTask nullRegistry;
    nullRegistry.setParam(nullptr, 0);
    nullRegistry.run(nullptr, &count);
    UpdatePrinterTask negative;
    negative.setParam(&registry, -1);
    negative.run(nullptr, &count);
    UpdatePrinterTask canceled;
    canceled.setParam(&registry, 1);
    canceled.cancel();
    canceled.run(nullptr, &count);
    EXPECT_TRUE(registry.indexes.empty());
    EXPECT_TRUE(canceled.isCanceled());

    UpdatePrinterTask task;
    task.setParam(&registry, 2);
    task.run(nullptr, &count);
    EXPECT_EQ(registry.indexes, (std::vector<uint32_t>{2}));
    EXPECT_EQ(registry.cancelAnswers, (std::vector<bool>{false}));
    EXPECT_EQ(count.finished, 5);
    bool flag = false;
    task.cancel();
    task.cancelCallback(&flag);
    EXPECT_TRUE(flag);
    task.cancelCallback(nullptr);
}

} // namespace
} // namespace qmk::model
