// The printer search window over a search model whose library search the
// test plays, and its address entry child: what is listed, when register
// and search are offered, what register hands the owner, and the address
// checked as it is typed.
#include "PrinterDialogOwner.h"

#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::PresentationTest;
using presentationtest::WindowRun;

dp::discovery::PrinterInfo foundPrinter(const std::string& serial,
                                        const std::string& address = "127.0.0.1") {
    return dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", serial, address, "", 0, 0, 1,
                                      dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// A library search that reports its printers in one batch and then runs
// until the test lets it end or the search is cancelled; a USB search finds
// nothing.
class PlayedSearch {
public:
    std::vector<dp::discovery::PrinterInfo> printers;
    // Counts the searches that get past the USB check. It is raised after the address is stored,
    // so a test that sees 1 here can already read that search's address.
    std::atomic<int> searches{0};
    std::atomic<bool> cancelled{false};
    dp::discovery::SearchType lastType = dp::discovery::SearchType::Auto;
    std::string lastAddress;

    // The returned function captures this object by pointer, so the object must outlive every
    // search model that was given the function.
    model::SearchPrinter::LibrarySearch entry() {
        return [this](const dp::discovery::SearchPrinterInfo& info,
                      dp::discovery::SearchNotifyFunction notify,
                      dp::discovery::SearchCancelFunction cancel) -> dp::Result {
            // The automatic search's USB pass finds nothing here.
            if (info.searchType() == dp::discovery::SearchType::Usb) {
                // Returning before the counter is raised keeps the USB pass out of searches, so
                // one automatic search counts as 1.
                return 0;
            }
            {
                // The lock covers only these two writes and is dropped before notify runs. The
                // wait below takes the same mutex again on this thread, which a std::mutex does
                // not allow while it is still held.
                std::lock_guard<std::mutex> lock(mutex_);
                lastType = info.searchType();
                lastAddress = info.portName();
            }
            ++searches;
            // With no printers set there is no notification at all, not a notification with an
            // empty batch.
            if (!printers.empty()) {
                notify(static_cast<int>(printers.size()), printers);
            }
            // wait_for gives the mutex back while it sleeps, which is what lets release() and
            // address() in during a running search. If release() was called beforehand the loop is
            // skipped and the search ends straight after its report.
            std::unique_lock<std::mutex> lock(mutex_);
            while (!released_) {
                bool stop = false;
                cancel(&stop);
                if (stop) {
                    cancelled = true;
                    return 0;
                }
                // Nothing signals this condition when a search is cancelled, so the wait is cut
                // into slices of 5 ms and cancel is asked again after each one. A release wakes it
                // at once.
                ended_.wait_for(lock, 5ms);
            }
            return 0;
        };
    }
    // The flag is never lowered again: after one release the running search and all later ones end
    // without waiting. Tests that do not need to look at a running search call this before they
    // open the window.
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        ended_.notify_all();
    }
    std::string address() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastAddress;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool released_ = false;
};

// Runs the main loop while waiting instead of blocking this thread, so work posted to the loop can
// change what the condition looks at. The result is false if the condition did not come true, so
// callers assert on it.
bool waitFor(const std::function<bool()>& condition) {
    return platform::MainLoop::instance().runUntil(condition, 60s);
}

std::shared_ptr<model::PrinterInfo> registeredRecord(const std::string& serial, uint32_t index) {
    auto record = model::PrinterInfo::create();
    record->setName("LX-R1");
    record->setPortName("192.0.2." + std::to_string(index));
    record->setSerialNo(serial);
    record->setPrinterId(model::PrinterID::create(index + 1, index));
    return record;
}

class PrinterSearchWindow : public PresentationTest {
protected:
    // Two printers, R0 and R1, are registered for each test. They take rows 0 and 1 of the list in
    // the window, so the first printer a search finds is at row 2, and the row counts below are
    // two more than the found printers.
    PrinterSearchWindow() {
        for (uint32_t i = 0; i < 2; ++i) {
            registeredRecords.push_back(registeredRecord("R" + std::to_string(i), i));
            registered.push_back(PrinterInfoPresentationModel::convert(registeredRecords.back()));
        }
    }
    // The window as the main window opens it, the script playing the user.
    std::shared_ptr<PrinterSearchWindowPresentationModel>
    run(const std::function<void(PrinterSearchWindowPresentationModel&, WindowRun&)>& script) {
        // Manager, registered printers and script must all be in place before the owner is given
        // the window, because the script plays while setSearchWindow runs. The handler holds the
        // script by reference, which is valid only until run returns.
        const auto window = PrinterSearchWindowPresentationModel::create(owner.get());
        window->setManager(model::SearchPrinterWindowManager::create(library.entry()));
        window->setRegisteredPrinters(registered);
        harness.onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& r) {
            // A failed ASSERT inside a script leaves only the script's lambda. The rest of run and
            // the checks after it in the test still execute.
            script(*r.as<PrinterSearchWindowPresentationModel>(), r);
        });
        owner->setSearchWindow(window);
        // The owner has let go of the window by now; the returned pointer keeps it alive so that
        // tests can read its result.
        EXPECT_EQ(owner->getSearchWindow(), nullptr);
        return window;
    }
    // Picks one of the window's own entries and sets it through the setter the view uses. A type
    // that is not in the list changes nothing and raises no failure here.
    void chooseType(PrinterSearchWindowPresentationModel& window, model::PrinterSearchType type) {
        for (const auto& entry : window.getSearchTypes()) {
            if (entry->getTypeID() == type) {
                window.setFromViewModelCurrentSearchType(entry);
            }
        }
    }
    // The address the user types into the address entry, then register.
    void typeAddress(std::function<void(PrinterIPInputWindowPresentationModel&)> typing) {
        // The typing function is captured by value because the handler runs later, when the
        // address entry opens and typeAddress has long returned.
        harness.onWindow("PrinterIPInputWindowPresentationModel", [typing](WindowRun& r) {
            auto entry = r.as<PrinterIPInputWindowPresentationModel>();
            typing(*entry);
            entry->registerIP();
        });
    }

    // Declared before the other members so that it is destroyed after them; the search function
    // handed to the managers points into it.
    PlayedSearch library;
    std::vector<std::shared_ptr<model::PrinterInfo>> registeredRecords;
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> registered;
    std::shared_ptr<PrinterDialogOwner> owner = PrinterDialogOwner::create();
};

TEST_F(PrinterSearchWindow, AFreshWindowSearchesAutomaticallyAndOffersSearchOnly) {
    const auto window = PrinterSearchWindowPresentationModel::create(owner.get());
    // No manager and no registered printers were set on this window, so these checks describe the
    // state that create alone leaves.
    EXPECT_TRUE(window->getSearchedPrinterItems().empty());
    EXPECT_TRUE(window->getIsSearchPrinterEnable());
    EXPECT_FALSE(window->getIsRegisterPrinterEnable());
    ASSERT_NE(window->getCurrentSearchType(), nullptr);
    EXPECT_EQ(window->getCurrentSearchType()->getTypeID(), model::PrinterSearchType::Automatic);
    ASSERT_EQ(window->getSearchTypes().size(), 3u);
    EXPECT_EQ(window->getSearchTypes(), SearchTypeInfoPresentationModel::convert(
                                            model::SearchTypeInfoManager::getSearchTypeInfos()));
}

TEST_F(PrinterSearchWindow, TheChosenSearchTypeFollowsTheSettingBothWays) {
    const auto window = PrinterSearchWindowPresentationModel::create(owner.get());
    const auto setting = window->getSearchSetting();
    // Drops the calls recorded while the window was being created, so the comparison below sees
    // only what the change of the setting caused.
    harness.clearCalls();
    setting->setSearchType(
        model::SearchTypeInfoManager::getSearchTypeInfo(model::PrinterSearchType::Bonjour));
    EXPECT_EQ(window->getCurrentSearchType()->getTypeID(), model::PrinterSearchType::Bonjour);
    // The whole list is compared, so a second notification for the same change would fail as well
    // as a missing one.
    EXPECT_EQ(harness.callsOf(*window), (std::vector<std::string>{"CurrentSearchTypeChanged"}));
    harness.clearCalls();
    chooseType(*window, model::PrinterSearchType::IPAddress);
    EXPECT_EQ(setting->getSearchType()->getTypeID(), model::PrinterSearchType::IPAddress);
    // The view's own choice is not echoed back to it.
    EXPECT_TRUE(harness.callsOf(*window).empty());
}

TEST_F(PrinterSearchWindow, RegisterWithoutASearchClosesAsCancelled) {
    library.release();
    const auto window = run([&](auto& w, WindowRun&) {
        // The vectors hold shared pointers, so equality means the window lists the very same entry
        // objects in the same order, not copies with equal contents.
        EXPECT_EQ(w.getSearchedPrinterItems(), registered);
        EXPECT_TRUE(registered[0]->getIsTarget());
        EXPECT_FALSE(registered[1]->getNotRegistered());
        w.registerPrinter();
    });
    // No search has run and the marked rows are both registered ones, so there is nothing to hand
    // over and register ends like a cancel.
    EXPECT_TRUE(window->getIsRegisterCancel());
    EXPECT_TRUE(window->getTargetPrinters().empty());
}

TEST_F(PrinterSearchWindow, RegisterIsOfferedOnceTheSearchEndedWithAFoundPrinterMarked) {
    // The search is not released here, so it stays running after its report until the script has
    // looked at the state in between.
    library.printers = {foundPrinter("A"), foundPrinter("B"), foundPrinter("C")};
    const auto window = run([&](auto& w, WindowRun&) {
        w.checkSearchType();
        w.searchPrinter();
        EXPECT_FALSE(w.getIsSearchPrinterEnable());
        // Two registered rows plus A, B and C make five. Row 3 is therefore the second found
        // printer, B, which is the serial number expected at the end.
        ASSERT_TRUE(waitFor([&] { return w.getSearchedPrinterItems().size() == 5; }));
        // A mark during the search does not offer register yet.
        w.getSearchedPrinterItems()[3]->setFromViewModelIsTarget(true);
        EXPECT_FALSE(w.getIsRegisterPrinterEnable());
        library.release();
        // The end of the search reaches the window by way of the main loop, so the button state
        // has to be waited for and cannot be read right after release().
        ASSERT_TRUE(waitFor([&] { return w.getIsRegisterPrinterEnable(); }));
        EXPECT_TRUE(w.getIsSearchPrinterEnable());
        // Registered entries' marks do not count.
        w.getSearchedPrinterItems()[3]->setFromViewModelIsTarget(false);
        // Rows 0 and 1 are still marked at this point, yet register is withdrawn as soon as the
        // only marked found printer loses its mark.
        EXPECT_FALSE(w.getIsRegisterPrinterEnable());
        w.getSearchedPrinterItems()[3]->setFromViewModelIsTarget(true);
        w.registerPrinter();
    });
    EXPECT_FALSE(window->getIsRegisterCancel());
    ASSERT_EQ(window->getTargetPrinters().size(), 1u);
    EXPECT_EQ(window->getTargetPrinters()[0].serialNo(), "B");
}

TEST_F(PrinterSearchWindow, APrinterFoundTwiceIsListedAndHandedOverOnce) {
    // The two records are alike in every field. The list grows by one row, from 2 to 3, and
    // marking that row yields one target printer, not one for each report.
    library.printers = {foundPrinter("A"), foundPrinter("A")};
    library.release();
    const auto window = run([&](auto& w, WindowRun&) {
        w.searchPrinter();
        ASSERT_TRUE(waitFor([&] { return w.getIsSearchPrinterEnable(); }));
        ASSERT_EQ(w.getSearchedPrinterItems().size(), 3u);
        w.getSearchedPrinterItems()[2]->setFromViewModelIsTarget(true);
        w.registerPrinter();
    });
    EXPECT_EQ(window->getTargetPrinters().size(), 1u);
}

// The registered printer found again (searched by its address) keeps its
// registered row, marked and fixed; the search again finds nothing new, and
// register hands over only the new printer.
TEST_F(PrinterSearchWindow, ARegisteredPrinterFoundAgainIsNotOfferedAgain) {
    // Name, serial number and address repeat those of the registered record with index 0, so this
    // report must fall together with row 0 instead of adding a row.
    const dp::discovery::PrinterInfo again("LX-R1", "LX-R1", "R0", "192.0.2.0", "", 0, 0, 1,
                                           dp::discovery::PrinterPortType::IPv4, 0, 0, {});
    library.printers = {again, foundPrinter("B")};
    library.release();
    const auto window = run([&](auto& w, WindowRun&) {
        // The library reports the same two printers on both passes. The count stays at 3 each
        // time: R0, R1 and B, with R0's second sighting and B's repeat adding nothing.
        for (int search = 0; search < 2; ++search) {
            w.searchPrinter();
            ASSERT_TRUE(waitFor([&] { return w.getIsSearchPrinterEnable(); }));
            const auto items = w.getSearchedPrinterItems();
            ASSERT_EQ(items.size(), 3u) << "search " << search;
            EXPECT_TRUE(items[0]->getIsTarget() && !items[0]->getNotRegistered());
            EXPECT_EQ(items[2]->getSerialNo(), "B");
        }
        // Marks every entry, the registered ones included, so that the single target below shows
        // register choosing by registration and not by the mark alone.
        for (const auto& entry : w.getSearchedPrinters()) {
            entry->setFromViewModelIsTarget(true);
        }
        w.registerPrinter();
    });
    ASSERT_EQ(window->getTargetPrinters().size(), 1u);
    EXPECT_EQ(window->getTargetPrinters()[0].serialNo(), "B");
}

TEST_F(PrinterSearchWindow, MarkedEntriesMatchingNoFoundRecordEndAsCancelled) {
    library.printers = {foundPrinter("A")};
    library.release();
    const auto window = run([&](auto& w, WindowRun&) {
        w.searchPrinter();
        ASSERT_TRUE(waitFor([&] { return w.getIsSearchPrinterEnable(); }));
        // Row 2 is the one found printer, after the two registered rows.
        const auto entry = w.getSearchedPrinterItems()[2];
        entry->setFromViewModelIsTarget(true);
        // The user interface renamed the entry; the record no longer matches.
        entry->setFromViewModelSerialNo("renamed");
        w.registerPrinter();
    });
    // Register looks for the found record that belongs to a marked entry. The serial number no
    // longer agrees, so no target is left and the window reports a cancel, not a success with an
    // empty list.
    EXPECT_TRUE(window->getIsRegisterCancel());
    EXPECT_TRUE(window->getTargetPrinters().empty());
}

TEST_F(PrinterSearchWindow, ClosingDuringASearchCancelsItAndReportsCancelled) {
    library.printers = {foundPrinter("A")};
    const auto window = run([&](auto& w, WindowRun& r) {
        w.searchPrinter();
        // Waiting for the found row, 2 + 1 = 3, makes sure the search has started. As it is not
        // released in this test, only a cancel can end it.
        ASSERT_TRUE(waitFor([&] { return w.getSearchedPrinterItems().size() == 3; }));
        EXPECT_TRUE(r.pressCloseButton());
    });
    EXPECT_TRUE(window->getIsRegisterCancel());
    // The played search notices the cancel when it next polls, up to about 5 ms later, hence a
    // wait and not a direct check.
    EXPECT_TRUE(waitFor([&] { return library.cancelled.load(); }));
}

// A window that goes during a search takes its search model along; the
// search's end, arriving as the model stops it, must not reach the view the
// window has already let go.
TEST_F(PrinterSearchWindow, ASearchEndingAsItsWindowGoesReachesNoViewAfterTheWindowsEnd) {
    library.printers = {foundPrinter("A")};
    // This window is never given to the owner, and no registered printers are set, so one found
    // printer makes a list of one row.
    auto window = PrinterSearchWindowPresentationModel::create(owner.get());
    window->setManager(model::SearchPrinterWindowManager::create(library.entry()));
    window->searchPrinter();
    ASSERT_TRUE(waitFor([&] { return window->getSearchedPrinterItems().size() == 1; }));
    ASSERT_TRUE(window->getIsSearching());
    harness.clearCalls();
    // Dropping the test's pointer destroys the window while its search is still running.
    window.reset();
    // Read without a wait: the search must already have seen the cancel by the time reset returns,
    // so the teardown has to wait for the search to end.
    EXPECT_TRUE(library.cancelled.load());
    const auto calls = harness.callNames();
    const auto end =
        std::find(calls.begin(), calls.end(), "PrinterSearchWindowPresentationModel.Destructing");
    // Without this check a missing entry would give an empty range and a misleading count of 0
    // below.
    ASSERT_NE(end, calls.end());
    // The range begins with the Destructing call itself, which accounts for the expected 1. Any
    // call to the window's view after it would raise the count.
    EXPECT_EQ(std::count_if(end, calls.end(),
                            [](const std::string& call) {
                                // rfind with position 0 tests for a prefix. The dot at its end
                                // leaves out other names that merely begin with the same letters.
                                return call.rfind("PrinterSearchWindowPresentationModel.", 0) == 0;
                            }),
              1);
}

TEST_F(PrinterSearchWindow, TheAddressTypeAsksForTheAddressFirstAndSearchesThere) {
    library.release();
    typeAddress([](auto& entry) {
        entry.setFromViewModelIpV4AddressFirst(127);
        entry.setFromViewModelIpV4AddressFourth(1);
    });
    run([&](auto& w, WindowRun&) {
        chooseType(w, model::PrinterSearchType::IPAddress);
        // This call opens the address entry and returns once it is closed, so the typed parts are
        // already in the search setting on the next lines. searchPrinter then uses them.
        w.checkSearchType();
        EXPECT_EQ(w.getPrinterIPInputWindow(), nullptr);
        EXPECT_EQ(w.getSearchSetting()->getIpV4AddressFirst(), 127);
        w.searchPrinter();
        ASSERT_TRUE(waitFor([&] { return w.getIsSearchPrinterEnable(); }));
        w.cancelRegister();
    });
    EXPECT_EQ(library.searches.load(), 1);
    EXPECT_EQ(library.address(), "127.0.0.1");
}

TEST_F(PrinterSearchWindow, ACancelledAddressEntryStartsNoSearchButTheNextAutomaticOneRuns) {
    library.release();
    harness.onWindow("PrinterIPInputWindowPresentationModel", [](WindowRun& r) {
        auto entry = r.as<PrinterIPInputWindowPresentationModel>();
        // Typed and then given up: the 10 must not show up in the window's setting.
        entry->setFromViewModelIpV4AddressFirst(10);
        entry->cancelIP();
    });
    run([&](auto& w, WindowRun&) {
        chooseType(w, model::PrinterSearchType::IPAddress);
        w.checkSearchType();
        w.searchPrinter();
        // A started search would have turned this off at once. That it is still on shows that
        // searchPrinter did nothing after the cancelled entry.
        EXPECT_TRUE(w.getIsSearchPrinterEnable());
        // The typed address was dropped with the cancel.
        EXPECT_EQ(w.getSearchSetting()->getIpV4AddressFirst(), 0);
        chooseType(w, model::PrinterSearchType::Automatic);
        w.checkSearchType();
        w.searchPrinter();
        // Waits for the library to be entered first and for the search to end second. The counter
        // reaching 1 here also shows that the earlier searchPrinter call never got to the library.
        ASSERT_TRUE(waitFor([&] { return library.searches.load() == 1; }));
        ASSERT_TRUE(waitFor([&] { return w.getIsSearchPrinterEnable(); }));
        w.cancelRegister();
    });
    EXPECT_EQ(library.searches.load(), 1);
}

TEST_F(PrinterSearchWindow, TheCloseBoxOfTheAddressEntryLeavesTheSettingUnchanged) {
    library.release();
    harness.onWindow("PrinterIPInputWindowPresentationModel", [](WindowRun& r) {
        auto entry = r.as<PrinterIPInputWindowPresentationModel>();
        // Both the address type and the text are changed before closing, so the checks below cover
        // each of them.
        entry->setFromViewModelIsIpV6Address(true);
        entry->setFromViewModelIpV6Address("::1");
        EXPECT_TRUE(r.pressCloseButton());
    });
    run([&](auto& w, WindowRun&) {
        // Opens the entry directly, without choosing the address type first, and returns after it
        // has closed.
        w.openPrinterIPInputWindow();
        EXPECT_EQ(w.getSearchSetting()->getIpAddressType(), model::IPAddressType::IPv4);
        EXPECT_EQ(w.getSearchSetting()->getIpV6Address(), "");
        w.cancelRegister();
    });
}

using PrinterAddressEntry = PresentationTest;

TEST_F(PrinterAddressEntry, AFreshEntryShowsTheUsableIPv4AddressOfFourZeros) {
    // The entry is created without an owner here and in the tests below; the address checks do not
    // need one.
    const auto entry = PrinterIPInputWindowPresentationModel::create(nullptr);
    EXPECT_TRUE(entry->getIsIpV4Address());
    EXPECT_FALSE(entry->getIsIpV6Address());
    EXPECT_EQ(entry->getIpV4AddressFirst(), 0);
    EXPECT_EQ(entry->getIpV4AddressFourth(), 0);
    EXPECT_TRUE(entry->getIsSuitableIP());
    EXPECT_FALSE(entry->getIsSettingCancel());
}

TEST_F(PrinterAddressEntry, ChecksTheIPv4PartsAsTheyAreTyped) {
    struct Case {
        int first, second, third, fourth;
        bool suitable;
    };
    // The cases sit on both sides of the limits: 255 passes and 256 fails, 0 passes and negative
    // parts fail, and a single bad part in any position is enough to refuse the address.
    const std::vector<Case> cases = {
        {127, 0, 0, 1, true},  {255, 255, 255, 255, true}, {256, 0, 0, 1, false},
        {1, 2, 3, 300, false}, {-1, 0, 0, 1, false},       {0, 0, -5, 0, false},
    };
    for (const auto& c : cases) {
        const auto entry = PrinterIPInputWindowPresentationModel::create(nullptr);
        entry->setFromViewModelIpV4AddressFirst(c.first);
        entry->setFromViewModelIpV4AddressSecond(c.second);
        entry->setFromViewModelIpV4AddressThird(c.third);
        entry->setFromViewModelIpV4AddressFourth(c.fourth);
        EXPECT_EQ(entry->getIsSuitableIP(), c.suitable)
            << c.first << "." << c.second << "." << c.third << "." << c.fourth;
        EXPECT_EQ(entry->getSearchSetting()->getIpV4AddressFourth(), c.fourth);
    }
}

TEST_F(PrinterAddressEntry, ChecksTheIPv6TextAsItIsTyped) {
    struct Case {
        std::string text;
        bool suitable;
    };
    // The refused texts each break one thing: a group of five digits, two double colons, colons
    // only, a dotted IPv4 tail, no text, and a colon left at the end.
    const std::vector<Case> cases = {
        {"2001:db8:0:0:0:0:0:1", true}, {"fe80::1", true},  {"::1", true},
        {"2001:db8::12345", false},     {"1::2::3", false}, {"::::::::", false},
        {"::ffff:127.0.0.1", false},    {"", false},        {"fe80::1:", false},
    };
    for (const auto& c : cases) {
        const auto entry = PrinterIPInputWindowPresentationModel::create(nullptr);
        // Choosing IPv6 clears the IPv4 flag, and the text is judged only under that type, so this
        // comes before the text is set.
        entry->setFromViewModelIsIpV6Address(true);
        EXPECT_FALSE(entry->getIsIpV4Address());
        entry->setFromViewModelIpV6Address(c.text);
        EXPECT_EQ(entry->getIsSuitableIP(), c.suitable) << c.text;
    }
}

TEST_F(PrinterAddressEntry, UntickingTheChosenRadioButtonLeavesNoUsableAddress) {
    const auto entry = PrinterIPInputWindowPresentationModel::create(nullptr);
    entry->setFromViewModelIsIpV4Address(false);
    // With neither button ticked the type holds -1, a value that is neither IPv4 nor IPv6.
    // Unticking one button does not tick the other.
    EXPECT_EQ(static_cast<int32_t>(entry->getSearchSetting()->getIpAddressType()), -1);
    EXPECT_FALSE(entry->getIsIpV4Address());
    EXPECT_FALSE(entry->getIsIpV6Address());
    EXPECT_FALSE(entry->getIsSuitableIP());
}

TEST_F(PrinterAddressEntry, ACopiedInSettingIsShownAndItsLaterChangesFollow) {
    const auto entry = PrinterIPInputWindowPresentationModel::create(nullptr);
    // The values are assigned into the setting object the entry already has. The entry keeps that
    // object, so its flags, text and check must follow from the assignment alone.
    const auto setting = model::SearchSetting::create();
    setting->setIpAddressType(model::IPAddressType::IPv6);
    setting->setIpV6Address("::1");
    *entry->getSearchSetting() = *setting;
    EXPECT_TRUE(entry->getIsIpV6Address());
    EXPECT_FALSE(entry->getIsIpV4Address());
    EXPECT_EQ(entry->getIpV6Address(), "::1");
    EXPECT_TRUE(entry->getIsSuitableIP());
}

} // namespace
} // namespace qmk::view_model
