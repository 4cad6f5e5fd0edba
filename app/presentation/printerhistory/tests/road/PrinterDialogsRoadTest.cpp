// The printer dialogs over the real search and registration: the search
// window finds the emulator's printer at its loopback address through the
// printer library, the discovery plug-in and snmpd on loopback; the status
// window registers the printer marked there into the library's store.
#include "../PrinterDialogOwner.h"

#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"
#include "dp/Bundle.h"
#include "dp/LanguageSetting.h"
#include "dp/discovery/PrinterAddProgress.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationHarness.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using ::discovery::SnmpAgent;
using ::discovery::SnmpObjects;
using dp::printer_entry::AdditionalPrinterInfo;
using presentationtest::PresentationHarness;
using presentationtest::WindowRun;

// Registers into the printer library's store with short time limits.
class RoadStoreRegistry : public model::IAddPrinter {
public:
    // Keeps a reference, not a copy, so the store must outlive this object. The tests declare the
    // store as a local before they call registerInto.
    explicit RoadStoreRegistry(dp::printer_entry::EntryPrinterManager& store)
        : store_(store) {}
    // The cancel query is left unnamed and does not reach the store. The progress callback is
    // passed on, wrapped in the type the store expects.
    std::shared_ptr<const AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer, CancelQuery,
                                ProgressReport progress) override {
        return store_.createAdditionalPrinterInfo(printer, emulatortest::quickOption(),
                                                  dp::discovery::PrinterAddProgress(progress));
    }
    // The interface hands over a pointer to const while the store's add takes a non-const one. The
    // cast changes only the pointer type: the store gets the same shared object, not a copy.
    dp::Result addPrinter(const std::shared_ptr<const AdditionalPrinterInfo>& info) override {
        return store_.add(std::const_pointer_cast<AdditionalPrinterInfo>(info));
    }
    dp::Result updatePrinter(uint32_t index, CancelQuery) override {
        return store_.update(index, emulatortest::quickOption());
    }

private:
    dp::printer_entry::EntryPrinterManager& store_;
};

// The emulator's cut-sheet printer on 127.0.0.1 with snmpd serving its
// identity, the store and profile folders in the test's own folder.
class PrinterDialogsRoad : public TestFolder {
protected:
    // The order matters: the base comes first because path() is used below, and the old
    // environment is saved before anything is overwritten. Each server is started before its port
    // is read and put into the environment for the code under test.
    void SetUp() override {
        TestFolder::SetUp();
        if (!SnmpAgent::available()) {
            GTEST_SKIP() << "snmpd is not installed";
        }
        for (const char* name : {"XDG_DATA_HOME", "MQT_RESOURCE_DIR", "MQT_SNMP_PORT",
                                 "MQT_PRINTER_PORT", "MQT_SNMP_TARGETS"}) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set, which differs from being set to an
            // empty string. The value is copied because a later setenv may invalidate the pointer
            // getenv returned.
            saved_.emplace_back(name,
                                old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        }
        ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BUILD_RESOURCES, 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        std::string error;
        const auto identity = ::discovery::readIdentity(::discovery::testIdentityPath(), &error);
        ASSERT_TRUE(identity) << error;
        auto objects = SnmpObjects::fromIdentity(*identity, &error);
        ASSERT_TRUE(objects) << error;
        agent_ = SnmpAgent::start(*objects, &error);
        ASSERT_TRUE(agent_) << error;
        ::setenv("MQT_SNMP_PORT", std::to_string(agent_->port()).c_str(), 1);
        auto profile = printeremu::Profile::load("lx-k1", &error);
        ASSERT_TRUE(profile) << error;
        // Taken before the next line moves the profile into the emulator; afterwards the profile's
        // strings can no longer be relied on.
        model_ = profile->identity.model;
        printer_.emplace(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
        harness_.emplace();
        owner_ = PrinterDialogOwner::create();
    }
    // Undoes SetUp in reverse: the owner and harness go before the printer and the SNMP agent they
    // were using. GoogleTest also calls this after a skipped or failed SetUp; the members not yet
    // filled are then empty and resetting them does nothing.
    void TearDown() override {
        owner_.reset();
        harness_.reset();
        printer_.reset();
        agent_.reset();
        // Holds only what SetUp got round to saving, so after an early skip the loop changes
        // nothing.
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // Comes last, mirroring SetUp, where the base ran first.
        TestFolder::TearDown();
    }

    using SearchScript = std::function<void(PrinterSearchWindowPresentationModel&)>;
    using AddressTyping = std::function<void(PrinterIPInputWindowPresentationModel&)>;

    // Runs the search window with an address search at first.0.0.fourth, the
    // script playing the user after the search ended.
    std::shared_ptr<PrinterSearchWindowPresentationModel> searchAt(int first, int fourth,
                                                                   const SearchScript& script) {
        // Only the outer two numbers are typed and the middle two stay as the entry has them:
        // searchAt(127, 2) searches 127.0.0.2. The numbers are captured by value, so the typing
        // does not depend on this call's parameters.
        return searchWith(
            model::PrinterSearchType::IPAddress,
            [=](auto& entry) {
                entry.setFromViewModelIpV4AddressFirst(first);
                entry.setFromViewModelIpV4AddressFourth(fourth);
            },
            script);
    }
    // The same with the search type chosen and, for the address type, the
    // address typed into the address entry.
    std::shared_ptr<PrinterSearchWindowPresentationModel>
    searchWith(model::PrinterSearchType searchType, const AddressTyping& typing,
               const SearchScript& script) {
        // Registered for every search type, but it may only run for the address type: the
        // automatic search passes nullptr as typing, and calling an empty std::function throws.
        // The typing is copied into the script.
        harness_->onWindow("PrinterIPInputWindowPresentationModel", [=](WindowRun& r) {
            auto entry = r.as<PrinterIPInputWindowPresentationModel>();
            typing(*entry);
            entry->registerIP();
        });
        // Captures this call's parameters by reference. That is enough because the window runs
        // inside setSearchWindow below, before searchWith returns.
        harness_->onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& r) {
            auto window = r.as<PrinterSearchWindowPresentationModel>();
            for (const auto& type : window->getSearchTypes()) {
                if (type->getTypeID() == searchType) {
                    window->setFromViewModelCurrentSearchType(type);
                }
            }
            window->checkSearchType();
            window->searchPrinter();
            // A timeout leaves only this lambda, so the caller's script is not run, while the
            // failure is still recorded for the test. Scripts can therefore count on a finished
            // search.
            ASSERT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return window->getIsSearchPrinterEnable(); }, 120s));
            script(*window);
        });
        // Created by hand and returned, so that callers can still read the cancel flag and the
        // target printers after the window has closed and the owner has let go of it.
        const auto window = PrinterSearchWindowPresentationModel::create(owner_.get());
        owner_->setSearchWindow(window);
        EXPECT_EQ(owner_->getSearchWindow(), nullptr);
        return window;
    }

    // Runs the status window over the store until it closes itself.
    std::shared_ptr<PrinterStatusWindowPresentationModel>
    registerInto(dp::printer_entry::EntryPrinterManager& store,
                 const std::vector<dp::discovery::PrinterInfo>& targets) {
        // Targets and registry have to be in place before setStatusWindow, which runs the window
        // to its end.
        const auto status = PrinterStatusWindowPresentationModel::create(owner_.get());
        status->setTargetPrinters(targets);
        status->setIAddPrinter(std::make_shared<RoadStoreRegistry>(store));
        // Presses nothing: the script only pumps the main loop until the window reports itself
        // closed, for at most 120 seconds.
        harness_->onWindow("PrinterStatusWindowPresentationModel", [](WindowRun& r) {
            ASSERT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !r.window()->isWindowOpen(); }, 120s));
        });
        owner_->setStatusWindow(status);
        EXPECT_EQ(owner_->getStatusWindow(), nullptr);
        return status;
    }

    std::optional<PresentationHarness> harness_;
    std::shared_ptr<PrinterDialogOwner> owner_;
    std::string model_;
    // An optional, so that a test can stop the printer and put another in its place while the rest
    // of the fixture stays up.
    std::optional<printeremu::PrinterEmulator> printer_;

private:
    std::unique_ptr<SnmpAgent> agent_;
    // Variable names with their values from before SetUp, where an empty optional stands for
    // unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Follows the data through both windows: the marked list entry becomes a target printer, and the
// target becomes a store record with the same serial number.
TEST_F(PrinterDialogsRoad, TheFoundEmulatorPrinterMarkedAndRegisteredLandsInTheStore) {
    const auto search = searchAt(127, 1, [](auto& window) {
        const auto items = window.getSearchedPrinterItems();
        // Guards the items[0] accesses below. A failed ASSERT returns from the script only, so the
        // checks after the window has closed still run.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->getPortName(), "127.0.0.1");
        EXPECT_TRUE(items[0]->getNotRegistered());
        // The register command depends on the marks: disabled while nothing is marked, enabled
        // once the single entry is.
        EXPECT_FALSE(window.getIsRegisterPrinterEnable());
        items[0]->setFromViewModelIsTarget(true);
        EXPECT_TRUE(window.getIsRegisterPrinterEnable());
        window.registerPrinter();
    });
    ASSERT_FALSE(search->getIsRegisterCancel());
    const auto targets = search->getTargetPrinters();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].deviceName(), model_);

    dp::printer_entry::EntryPrinterManager store;
    const auto status = registerInto(store, targets);
    EXPECT_FALSE(status->isCanceled());
    ASSERT_EQ(store.numOfPrinters(), 1u);
    EXPECT_EQ(store.printerInfos()[0].serialNo(), targets[0].serialNo());
    ASSERT_NE(status->getTargetPrinterInfo(), nullptr);
    EXPECT_EQ(status->getTargetPrinterInfo()->getSerialNo(), targets[0].serialNo());
}

TEST_F(PrinterDialogsRoad, TheIPv6LoopbackAddressAndTheAutomaticSearchFindTheSamePrinter) {
    // The same printer answers on the IPv6 loopback address too.
    std::string error;
    auto profile = printeremu::Profile::load("lx-k1", &error);
    ASSERT_TRUE(profile) << error;
    printeremu::PrinterEmulator atIPv6Loopback(std::move(*profile), "::1");
    // A host without IPv6 skips here rather than fails, which also leaves out the automatic search
    // further down.
    if (!atIPv6Loopback.start(&error)) {
        GTEST_SKIP() << "no IPv6 loopback: " << error;
    }
    const auto atIPv6 = searchWith(
        model::PrinterSearchType::IPAddress,
        [](auto& entry) {
            // The entry is switched to IPv6 before the address is typed, and the address has to be
            // accepted as suitable before searchWith registers it.
            entry.setFromViewModelIsIpV6Address(true);
            entry.setFromViewModelIpV6Address("::1");
            EXPECT_TRUE(entry.getIsSuitableIP());
        },
        [&](auto& window) {
            const auto items = window.getSearchedPrinterItems();
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0]->getPortName(), "::1");
            EXPECT_EQ(items[0]->getPortType(), model::PortType::IPv6);
            window.cancelRegister();
        });
    EXPECT_TRUE(atIPv6->getIsRegisterCancel());

    ::setenv("MQT_SNMP_TARGETS", ("127.0.0.1:" + std::string(std::getenv("MQT_SNMP_PORT"))).c_str(),
             1);
    searchWith(model::PrinterSearchType::Automatic, nullptr, [&](auto& window) {
        const auto items = window.getSearchedPrinterItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->getPortName(), "127.0.0.1");
        items[0]->setFromViewModelIsTarget(true);
        window.registerPrinter();
        // The targets are already filled when registerPrinter returns, so they can be read inside
        // the script.
        ASSERT_EQ(window.getTargetPrinters().size(), 1u);
        EXPECT_EQ(window.getTargetPrinters()[0].deviceName(), model_);
    });
}

TEST_F(PrinterDialogsRoad, AnAddressWhereNothingAnswersFindsNoPrinterAndOffersNoRegister) {
    const auto search = searchAt(127, 2, [](auto& window) {
        EXPECT_TRUE(window.getSearchedPrinterItems().empty());
        EXPECT_FALSE(window.getIsRegisterPrinterEnable());
        window.registerPrinter();
    });
    EXPECT_TRUE(search->getIsRegisterCancel());
}

TEST_F(PrinterDialogsRoad, TheRemovalWindowGivesTheCutSheetPrinterWhichTheRegistryThenRemoves) {
    const auto search = searchAt(127, 1, [](auto& window) {
        ASSERT_EQ(window.getSearchedPrinterItems().size(), 1u);
        window.getSearchedPrinterItems()[0]->setFromViewModelIsTarget(true);
        window.registerPrinter();
    });
    ASSERT_EQ(search->getTargetPrinters().size(), 1u);
    // The serial number is the key for the rest of the test: it finds the record's index, picks
    // the entry to mark and tells the two printers apart at the end.
    const std::string cutSheet = search->getTargetPrinters()[0].serialNo();
    dp::printer_entry::EntryPrinterManager store;
    EXPECT_FALSE(registerInto(store, search->getTargetPrinters())->isCanceled());

    // The roll printer answers at the same address instead.
    printer_.reset();
    std::string error;
    auto roll = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(roll) << error;
    // The new emulator reports its own port, so MQT_PRINTER_PORT has to be set again after the
    // start and before the next registration.
    printer_.emplace(std::move(*roll), "127.0.0.1");
    ASSERT_TRUE(printer_->start(&error)) << error;
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
    // This target comes ready made from the test support code, so no search is needed for the
    // second printer.
    EXPECT_FALSE(registerInto(store, {emulatortest::emulatorRollPrinter()})->isCanceled());
    const std::string rollSerial = emulatortest::emulatorRollPrinter().serialNo();

    // Is given no reference to the store above, yet must list both printers registered through it.
    model::PrinterInfoManager registry;
    std::vector<std::shared_ptr<model::PrinterInfo>> records;
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> entries;
    for (const auto& record : registry.printerInfos()) {
        records.push_back(std::make_shared<model::PrinterInfo>(record));
        entries.push_back(PrinterInfoPresentationModel::convert(records.back()));
    }
    ASSERT_EQ(entries.size(), 2u);
    // Stays -1 when no entry has the serial number, which the check below catches. The index is
    // taken from the printer id, not from the position in the loop, because removal works with
    // that index.
    int cutSheetIndex = -1;
    for (const auto& entry : entries) {
        if (entry->getSerialNo() == cutSheet) {
            cutSheetIndex = static_cast<int>(entry->getPrinterId()->getIndex());
        }
    }
    ASSERT_GE(cutSheetIndex, 0);

    const auto removal = PrinterRemoveWindowPresentationModel::create(owner_.get(), entries);
    harness_->onWindow("PrinterRemoveWindowPresentationModel", [&](WindowRun& r) {
        auto window = r.as<PrinterRemoveWindowPresentationModel>();
        // Sets the mark on every entry, true for the cut-sheet printer and false for the roll
        // printer, so the outcome does not depend on earlier marks.
        for (const auto& copy : window->getPrinters()) {
            copy->setFromViewModelIsTarget(copy->getSerialNo() == cutSheet);
        }
        // Called after the marks are set, so that the delete command is judged on the new
        // selection before removeItems acts on it.
        window->updateCanDelete();
        EXPECT_TRUE(window->getCanDelete());
        window->removeItems();
        window->ok();
    });
    // Runs the script above to its end, so the success flag and the index list are final on the
    // next lines.
    owner_->setRemoveWindow(removal);
    ASSERT_TRUE(removal->getIsSuccess());
    const auto indexes = removal->getTargetPrinterIdList();
    EXPECT_EQ(indexes, (std::vector<int>{cutSheetIndex}));

    // The window only collects the indexes; the records go with this call. The iterator pair
    // converts the list of int into the container the registry takes.
    registry.removePrinters({indexes.begin(), indexes.end()});
    const auto left = registry.printerInfos();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].getSerialNo(), rollSerial);
}

TEST_F(PrinterDialogsRoad, APrinterThatStopsAnsweringFailsItsRegistrationAndTheWindowClosesOnce) {
    const auto search = searchAt(127, 1, [](auto& window) {
        ASSERT_EQ(window.getSearchedPrinterItems().size(), 1u);
        window.getSearchedPrinterItems()[0]->setFromViewModelIsTarget(true);
        window.registerPrinter();
    });
    ASSERT_EQ(search->getTargetPrinters().size(), 1u);
    // Silenced only after the search, so the printer is found and marked normally and the failure
    // falls into the registration.
    printer_->setSilent(true);
    dp::printer_entry::EntryPrinterManager store;
    const auto status = registerInto(store, search->getTargetPrinters());
    // A failed registration is not a cancelled one: the flag stays false although the store
    // remains empty.
    EXPECT_FALSE(status->isCanceled());
    EXPECT_EQ(store.numOfPrinters(), 0u);
    // Two changes are expected, one when the status window is set and one when it is cleared. A
    // third would mean that the closing was announced more than once.
    const auto calls = harness_->callNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "PrinterDialogOwnerPresentationModel.StatusWindowChanged"),
              2);
}

TEST_F(PrinterDialogsRoad, ASearchWithoutTheSearchComponentsEndsWithAnUnchangedList) {
    // The new folder stays empty, so pointing the plug-in variable at it leaves no search
    // component to load.
    std::filesystem::create_directories(path("plugins"));
    const char* old = std::getenv(dp::kPlugInDirVariable);
    // Copied into a string before setenv replaces the value. This variable is not among those the
    // fixture saves, so the test restores it itself at the end.
    const std::optional<std::string> saved =
        old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(dp::kPlugInDirVariable, path("plugins").c_str(), 1);
    // The printer is running and would answer at this address, so the empty list comes from the
    // absent plug-ins. The search must still end by itself, or the wait in searchWith would time
    // out.
    const auto search = searchAt(127, 1, [](auto& window) {
        EXPECT_TRUE(window.getSearchedPrinterItems().empty());
        EXPECT_FALSE(window.getIsRegisterPrinterEnable());
        window.cancelRegister();
    });
    EXPECT_TRUE(search->getIsRegisterCancel());
    if (saved) {
        ::setenv(dp::kPlugInDirVariable, saved->c_str(), 1);
    } else {
        ::unsetenv(dp::kPlugInDirVariable);
    }
}

} // namespace
} // namespace qmk::view_model
