// The view models of the printer search with its address entry, the printer
// removal and the printer status windows, on their real presentation models
// over a library search that the test plays.
#include "EntryProbes.h"
#include "PrintSettingsViewModelSupport.h"
#include "WindowKeyDelegate.h"

#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModelBase.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModelBase.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using namespace std::chrono_literals;
using dialogtest::WindowKeyDelegate;
using Keys = std::vector<std::string>;
using Change = WindowKeyDelegate::Change;

// A library search that reports one printer at once and ends; the USB pass
// of the automatic search finds nothing.
class OnePrinterSearch {
public:
    // Atomic, so that the test can read it while it waits even if the search runs on another
    // thread. It counts the passes that report a printer, not the USB ones.
    std::atomic<int> searches{0};

    // The returned function captures this object, so the object must outlive every search manager
    // that was given the function. As a member of the fixture it outlives the windows, which are
    // local to the test bodies.
    model::SearchPrinter::LibrarySearch entry() {
        return [this](const dp::discovery::SearchPrinterInfo& info,
                      dp::discovery::SearchNotifyFunction notify,
                      dp::discovery::SearchCancelFunction) -> dp::Result {
            // Leaves before the count is raised. An automatic search with its extra USB pass
            // therefore adds one to searches, just as a Bonjour search does, and the tests can
            // expect before + 1 for both.
            if (info.searchType() == dp::discovery::SearchType::Usb) {
                return 0;
            }
            // Raised before the printer is reported, so the count alone does not tell that the
            // search is over; see searchEnded.
            ++searches;
            notify(1, {dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", "S1", "127.0.0.1",
                                                  "", 0, 0, 1, dp::discovery::PrinterPortType::IPv4,
                                                  0, 0, {})});
            return 0;
        };
    }
};

// Each test gets its own library search and its own delegate, while the search types are shared by
// all tests of the process. SetUp and TearDown therefore attach and detach the view models of the
// search types by hand.
class PrinterDialogViewModels : public presentationtest::PresentationTest {
protected:
    // The callbacks come first, because presentation models created afterwards get their view
    // models through them. PrinterEntryProbe is installed for the printer entries, which lets the
    // removal test cast them to it.
    void SetUp() override {
        entryprobe::PrinterEntryProbe::installCallbacks();
        QMKSearchTypeInfoViewModelBase::installCallbacks();
        QMKPrinterIPInputWindowViewModelBase::installCallbacks();
        QMKPrinterSearchWindowViewModelBase::installCallbacks();
        QMKPrinterRemoveWindowViewModelBase::installCallbacks();
        QMKPrinterStatusWindowViewModelBase::installCallbacks();
        delegate_ = std::make_shared<WindowKeyDelegate>();
        // Made by an earlier test, they get their view models as if new.
        for (const auto& type : searchTypes()) {
            std::shared_ptr<SearchTypeInfoPresentationModelBase> made = type;
            detail::constructViewModel<QMKSearchTypeInfoViewModel,
                                       SearchTypeInfoPresentationModelBase>(&made);
        }
    }
    // The search types' presentation models live as long as the process; the
    // view models they got here go before the harness takes the callbacks
    // away.
    void TearDown() override {
        // The slot is emptied before the view model is released, so the presentation model, which
        // lives on, never points at a released one. A type without a view model is skipped.
        for (const auto& type : searchTypes()) {
            if (void* data = type->getCallbackData()) {
                type->setCallbackData(nullptr);
                detail::releaseViewModel(data);
            }
        }
    }

    // SetUp and TearDown each call this and rely on getting the same presentation models,
    // otherwise the view models attached by one would not be found by the other.
    static std::vector<std::shared_ptr<SearchTypeInfoPresentationModel>> searchTypes() {
        return SearchTypeInfoPresentationModel::convert(
            model::SearchTypeInfoManager::getSearchTypeInfos());
    }

    // The manager is replaced before the window is handed out, so that a search started by a test
    // runs library_ and not a real search of the network.
    std::shared_ptr<PrinterSearchWindowPresentationModel> searchWindow() {
        auto window = PrinterSearchWindowPresentationModel::create(nullptr);
        window->setManager(model::SearchPrinterWindowManager::create(library_.entry()));
        return window;
    }

    // Picks the entry out of the view model's own list, because the current type is compared by
    // identity. A nil list counts as empty, and if no entry has the type the current choice stays.
    // value_or returns a copy, so the loop does not depend on the list staying unchanged while the
    // type is set.
    static void chooseType(QMKPrinterSearchWindowViewModel& vm, model::PrinterSearchType type) {
        for (const auto& entry : vm.searchTypes().value_or(
                 std::vector<std::shared_ptr<QMKSearchTypeInfoViewModel>>{})) {
            if (entry->presentationModel()->getTypeID() == type) {
                vm.setCurrentSearchType(entry);
            }
        }
    }

    // The window must outlive its search: it does not leave its search model
    // when it goes.
    bool searchEnded(const PrinterSearchWindowPresentationModel& window, int searches) {
        // Both halves are needed. The searching flag is also false before a search has begun, and
        // the count is already raised while the search is still reporting.
        return library_.searches == searches && !window.getManager()->getIsSearching();
    }

    // Runs the main loop while it waits, so work posted to it can finish. It gives up after 60
    // seconds, and the callers assert the result so that a search that hangs fails the test.
    static bool waitFor(const std::function<bool()>& condition) {
        return platform::MainLoop::instance().runUntil(condition, 60s);
    }

    OnePrinterSearch library_;
    std::shared_ptr<WindowKeyDelegate> delegate_;
};

TEST_F(PrinterDialogViewModels, ASearchTypeOtherThanTheAddressSearchesAtOnceWithoutAWindow) {
    for (const auto type :
         {model::PrinterSearchType::Automatic, model::PrinterSearchType::Bonjour}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto window = searchWindow();
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(window);
        ASSERT_TRUE(vm);
        // The delegate is set although no window is expected: its empty list of changes is what
        // proves that none was opened.
        vm->setDelegate(delegate_);
        chooseType(*vm, type);
        EXPECT_EQ(window->getCurrentSearchType()->getTypeID(), type);
        // library_ is shared by both rounds of the loop, so the count is taken relative to its
        // value here: the first round waits for 1, the second for 2.
        const int before = library_.searches;
        vm->searchPrinter();
        EXPECT_TRUE(delegate_->changes.empty());
        ASSERT_TRUE(waitFor([&] { return searchEnded(*window, before + 1); }));
        EXPECT_TRUE(vm->isSearchPrinterEnable());
        EXPECT_FALSE(vm->isSearching());
        ASSERT_TRUE(vm->searchedPrinterItems());
        // Compared with the presentation model's own list, so the test checks that the two sides
        // agree and does not fix the number of printers found.
        EXPECT_EQ(vm->searchedPrinterItems()->size(), window->getSearchedPrinterItems().size());
    }
}

TEST_F(PrinterDialogViewModels, TheAddressEntryCancelledInsideTheSearchStartsNoSearch) {
    const auto window = searchWindow();
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(window);
    vm->setDelegate(delegate_);
    chooseType(*vm, model::PrinterSearchType::IPAddress);
    // Kept outside the callback. Once searchPrinter has returned, a set pointer proves that the
    // callback ran and got the address entry.
    std::shared_ptr<QMKPrinterIPInputWindowViewModel> entry;
    // Runs while searchPrinter is still on the stack. The entry must already be readable from
    // printerIPInputWindow at that point. A failed ASSERT leaves only this lambda, not the test.
    delegate_->answer = [&](const std::shared_ptr<QMKWindowViewModel>& opened) {
        entry = std::dynamic_pointer_cast<QMKPrinterIPInputWindowViewModel>(opened);
        ASSERT_TRUE(entry);
        EXPECT_EQ(vm->printerIPInputWindow(), entry);
        entry->cancelIP();
    };
    vm->searchPrinter();
    // Opened, then closed again before searchPrinter returned.
    EXPECT_EQ(delegate_->changes, (std::vector<Change>{{"printerIPInputWindow", true},
                                                       {"printerIPInputWindow", false}}));
    // Cancelling puts the key back to nil, and since no address was registered the library is not
    // called.
    EXPECT_EQ(vm->printerIPInputWindow(), nullptr);
    EXPECT_TRUE(entry);
    EXPECT_EQ(library_.searches, 0);
    EXPECT_FALSE(vm->isSearching());
}

TEST_F(PrinterDialogViewModels, TheAddressTypedIntoTheEntryIsWhereTheSearchRuns) {
    const auto window = searchWindow();
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(window);
    vm->setDelegate(delegate_);
    chooseType(*vm, model::PrinterSearchType::IPAddress);
    delegate_->answer = [&](const std::shared_ptr<QMKWindowViewModel>& opened) {
        const auto entry = std::static_pointer_cast<QMKPrinterIPInputWindowViewModel>(opened);
        entry->setIsIpV4Address(true);
        entry->setIpV4AddressFirst(127);
        entry->setIpV4AddressSecond(0);
        entry->setIpV4AddressThird(0);
        entry->setIpV4AddressFourth(1);
        EXPECT_TRUE(entry->isSuitableIP());
        entry->registerIP();
    };
    vm->searchPrinter();
    // One change for opening and one for closing, as when the entry is cancelled. What differs is
    // the search that follows.
    ASSERT_EQ(delegate_->changes.size(), 2u);
    // The parts typed into the entry must have arrived in the window's search setting, 127 as the
    // first and 1 as the last.
    EXPECT_EQ(window->getSearchSetting()->getIpV4AddressFirst(), 127);
    EXPECT_EQ(window->getSearchSetting()->getIpV4AddressFourth(), 1);
    ASSERT_TRUE(waitFor([&] { return searchEnded(*window, 1); }));
    EXPECT_TRUE(vm->isSearchPrinterEnable());
}

TEST_F(PrinterDialogViewModels, WindowAndSearchTypeKeysCompareByIdentityAndNilPushesNone) {
    const auto window = searchWindow();
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(window);
    printtest::AnnouncedKeys heard(*vm, {"currentSearchType", "printerIPInputWindow"});
    // Writing back the object already held, and nil over nil on the next line, are no changes and
    // announce nothing.
    vm->setCurrentSearchType(vm->currentSearchType());
    vm->setPrinterIPInputWindow(nullptr);
    EXPECT_TRUE(heard.heard.empty());
    // Nil in place of a chosen type is a change, so the key is announced once.
    vm->setCurrentSearchType(nullptr);
    EXPECT_EQ(heard.heard, Keys{"currentSearchType"});

    // Without a delegate only the key is announced.
    window->openPrinterIPInputWindow();
    ASSERT_TRUE(vm->printerIPInputWindow());
    EXPECT_EQ(heard.heard, (Keys{"currentSearchType", "printerIPInputWindow"}));
    // Nil is the one value the view has to pass to give the window up, and it must clear the
    // window in the presentation model too.
    vm->setPrinterIPInputWindow(nullptr);
    EXPECT_EQ(window->getPrinterIPInputWindow(), nullptr);
}

TEST_F(PrinterDialogViewModels, TheEnableFlagsProgressAndTargetCannotBeWrittenFromTheView) {
    const auto search = searchWindow();
    const auto searchVm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(search);
    EXPECT_TRUE(searchVm->isSearchPrinterEnable());
    for (const char* key : {"isRegisterPrinterEnable", "isSearchPrinterEnable"}) {
        EXPECT_FALSE(searchVm->setValueForKey(key, std::any(false))) << key;
    }
    const auto status = PrinterStatusWindowPresentationModel::create(nullptr);
    const auto statusVm = QMKViewModelUtils::viewModelFrom<QMKPrinterStatusWindowViewModel>(status);
    ASSERT_TRUE(statusVm);
    // The value is wrapped as uint8_t and not as int, so that the refusal is due to the key and
    // not to the type of the number.
    EXPECT_FALSE(statusVm->setValueForKey("maxProgressValue", std::any(uint8_t{9})));
    EXPECT_FALSE(statusVm->setValueForKey("currentProgressValue", std::any(uint8_t{9})));
    EXPECT_FALSE(statusVm->setValueForKey("targetPrinterInfo",
                                          std::any(std::shared_ptr<QMKObjectViewModel>())));
    // The refused keys are still open from the other side: 4 set on the presentation model arrives
    // in the view model.
    status->setMaxProgressValue(4);
    EXPECT_EQ(statusVm->maxProgressValue(), 4);
}

// ---- the removal window ----

std::vector<std::shared_ptr<PrinterInfoPresentationModel>> threeRegistered() {
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> printers;
    // Each printer gets its own name, serial number and ID. For i = 1 they are "LX-R1", "R1" and
    // an ID made from 2 and 1.
    for (int i = 0; i < 3; ++i) {
        auto record = model::PrinterInfo::create();
        record->setName("LX-R" + std::to_string(i));
        record->setSerialNo("R" + std::to_string(i));
        record->setPrinterId(
            model::PrinterID::create(static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i)));
        printers.push_back(PrinterInfoPresentationModel::convert(record));
    }
    return printers;
}

TEST_F(PrinterDialogViewModels, RemovalIsOfferedOnlyForSomeButNotEveryPrinterMarked) {
    const auto window = PrinterRemoveWindowPresentationModel::create(nullptr, threeRegistered());
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterRemoveWindowViewModel>(window);
    ASSERT_TRUE(vm);
    // The loop below pairs rows[i] with the view model's entry i, so both lists must have the same
    // order and length.
    const auto rows = window->getPrinters();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(vm->printers());
    struct Case {
        std::vector<bool> marked;
        bool canDelete;
    };
    // All rows run on the same window, so each one writes all three marks and nothing is left over
    // from the row before. Keep the last row as it is or adapt the end of the test: its two marks
    // are what removeItems works on.
    for (const auto& c : std::vector<Case>{{{true, true, true}, false},
                                           {{false, false, false}, false},
                                           {{false, true, false}, true},
                                           {{true, false, true}, true}}) {
        ASSERT_EQ(vm->printers()->size(), 3u);
        for (size_t i = 0; i < rows.size(); ++i) {
            // The cast holds because SetUp installed PrinterEntryProbe for the printer entries.
            // The mark is set on the view side and then read back from the presentation model.
            std::static_pointer_cast<entryprobe::PrinterEntryProbe>((*vm->printers())[i])
                ->setIsTarget(c.marked[i]);
            EXPECT_EQ(rows[i]->getIsTarget(), c.marked[i]);
        }
        // Called once all three marks are in, so the flag is judged on the whole row and not on a
        // state in between.
        vm->updateCanDelete();
        EXPECT_EQ(vm->canDelete(), c.canDelete);
    }
    // Two marked of three: both go, one stays.
    vm->removeItems();
    ASSERT_TRUE(vm->printers());
    EXPECT_EQ(window->getPrinters().size(), 1u);
    // The printer left over is the unmarked one in the middle. The flag must be false without
    // another call of updateCanDelete.
    EXPECT_FALSE(vm->canDelete());
}

} // namespace
} // namespace qmk::ui
