// The search window's model finds the emulator's printer at its address,
// through the printer library's search, the discovery plug-in and snmpd on
// loopback; the status window's model registers the emulator's roll printer
// with the printer library's store.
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
#include "qmk/printsettings/RegisterPrinterWindowManager.h"
#include "qmk/printsettings/SearchPrinterWindowManager.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::discovery::SnmpAgent;
using ::discovery::SnmpObjects;

TEST(PrinterSearchRoad, AnAddressSearchListsTheEmulatorsPrinter) {
    if (!SnmpAgent::available()) {
        GTEST_SKIP() << "snmpd is not installed";
    }
    std::string error;
    const auto identity = ::discovery::readIdentity(::discovery::testIdentityPath(), &error);
    ASSERT_TRUE(identity) << error;
    auto objects = SnmpObjects::fromIdentity(*identity, &error);
    ASSERT_TRUE(objects) << error;
    auto agent = SnmpAgent::start(*objects, &error);
    ASSERT_TRUE(agent) << error;
    ::setenv("MQT_SNMP_PORT", std::to_string(agent->port()).c_str(), 1);
    auto profile = printeremu::Profile::load("lx-k1", &error);
    ASSERT_TRUE(profile) << error;
    const std::string model = profile->identity.model;
    printeremu::PrinterEmulator printer(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(printer.start(&error)) << error;
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer.port()).c_str(), 1);

    const auto setting = qmk::model::SearchSetting::create();
    setting->setSearchType(qmk::model::SearchTypeInfoManager::getSearchTypeInfo(
        qmk::model::PrinterSearchType::IPAddress));
    setting->setIpV4AddressFirst(127);
    setting->setIpV4AddressFourth(1);
    const auto manager = qmk::model::SearchPrinterWindowManager::create();
    bool ended = false;
    manager->searchPrinterAsync(*setting, [&] { ended = true; });
    EXPECT_TRUE(qmk::platform::MainLoop::instance().runUntil([&] { return ended; }, 60s));
    const auto found = manager->searchedPrinterInfos();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].deviceName(), model);
    EXPECT_EQ(found[0].portName(), "127.0.0.1");
    EXPECT_FALSE(manager->getIsSearching());
    ::unsetenv("MQT_PRINTER_PORT");
    ::unsetenv("MQT_SNMP_PORT");
}

class SearchWithoutPlugIns : public TestFolder {};

TEST_F(SearchWithoutPlugIns, EverySearchWithoutTheSearchComponentsIsAnError) {
    std::filesystem::create_directories(path("plugins"));
    const char* old = std::getenv(dp::kPlugInDirVariable);
    const std::optional<std::string> saved =
        old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(dp::kPlugInDirVariable, path("plugins").c_str(), 1);
    qmk::model::SearchPrinter search;
    for (const auto type :
         {qmk::model::PrinterSearchType::Automatic, qmk::model::PrinterSearchType::IPAddress}) {
        const auto setting = qmk::model::SearchSetting::create();
        setting->setSearchType(qmk::model::SearchTypeInfoManager::getSearchTypeInfo(type));
        setting->setIpV4AddressFirst(127);
        setting->setIpV4AddressFourth(1);
        int batches = 0;
        EXPECT_EQ(search.searchPrinter(
                      *setting, [&](const std::vector<dp::discovery::PrinterInfo>&) { ++batches; },
                      nullptr),
                  qmk::model::SearchPrinter::Failed);
        EXPECT_EQ(batches, 0);
    }
    if (saved) {
        ::setenv(dp::kPlugInDirVariable, saved->c_str(), 1);
    } else {
        ::unsetenv(dp::kPlugInDirVariable);
    }
}

} // namespace

namespace {

using dp::printer_entry::AdditionalPrinterInfo;

// Registers through the printer library's store directly, as the printer
// registry will.
class LibraryStoreRegistry : public qmk::model::IAddPrinter {
public:
    explicit LibraryStoreRegistry(dp::printer_entry::EntryPrinterManager& store)
        : store_(store) {}
    std::shared_ptr<const AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer, CancelQuery,
                                ProgressReport progress) override {
        return store_.createAdditionalPrinterInfo(printer, emulatortest::quickOption(),
                                                  dp::discovery::PrinterAddProgress(progress));
    }
    dp::Result addPrinter(const std::shared_ptr<const AdditionalPrinterInfo>& info) override {
        return store_.add(std::const_pointer_cast<AdditionalPrinterInfo>(info));
    }
    dp::Result updatePrinter(uint32_t index, CancelQuery) override {
        return store_.update(index, emulatortest::quickOption());
    }

private:
    dp::printer_entry::EntryPrinterManager& store_;
};

// The store and the user's profile folder in the test's own folder, the
// common profile from the build's resources; both put back afterwards.
class PrinterRegistrationRoad : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        for (const char* name : {"XDG_DATA_HOME", "MQT_RESOURCE_DIR"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name,
                                old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        }
        ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BUILD_RESOURCES, 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
    }
    void TearDown() override {
        ::unsetenv("MQT_PRINTER_PORT");
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        TestFolder::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PrinterRegistrationRoad, TheStatusWindowsModelRegistersTheEmulatorsRollPrinter) {
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(profile) << error;
    printeremu::PrinterEmulator printer(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(printer.start(&error)) << error;
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer.port()).c_str(), 1);

    dp::printer_entry::EntryPrinterManager store;
    const auto manager = qmk::model::RegisterPrinterWindowManager::create();
    ASSERT_TRUE(manager->initialize(std::make_shared<LibraryStoreRegistry>(store)));
    int ended = 0;
    manager->registerPrintersAsync({emulatortest::emulatorRollPrinter()}, [&] { ++ended; });
    ASSERT_TRUE(qmk::platform::MainLoop::instance().runUntil([&] { return ended > 0; }, 120s));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(store.numOfPrinters(), 1u);
    EXPECT_EQ(store.printerInfos()[0].serialNo(), emulatortest::emulatorRollPrinter().serialNo());
    ASSERT_NE(manager->getTargetPrinterInfo(), nullptr);
    EXPECT_EQ(manager->getMaxProgressValue(), manager->getCurrentProgressValue());
    EXPECT_GT(manager->getMaxProgressValue(), 0);
    // The registration's work folder went with its information: the library's
    // temporary folder holds no file and its registration folder is empty.
    std::vector<std::string> left;
    if (std::filesystem::exists(path("cache"))) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path("cache"))) {
            if (!entry.is_directory() ||
                entry.path().parent_path().filename() == "EntryPrinterManager") {
                left.push_back(entry.path().string());
            }
        }
    }
    for (const auto& item : left) {
        ADD_FAILURE() << item;
    }
}

TEST_F(PrinterRegistrationRoad, APrinterThatStopsAnsweringFailsItsRegistrationAlone) {
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(profile) << error;
    printeremu::PrinterEmulator printer(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(printer.start(&error)) << error;
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer.port()).c_str(), 1);

    dp::printer_entry::EntryPrinterManager store;
    const auto manager = qmk::model::RegisterPrinterWindowManager::create();
    ASSERT_TRUE(manager->initialize(std::make_shared<LibraryStoreRegistry>(store)));
    const dp::discovery::PrinterInfo first = emulatortest::emulatorRollPrinter();
    const dp::discovery::PrinterInfo second("LX-Q4 series", "LX-Q4 series", "TZQ4000002",
                                            "127.0.0.1", "", 0, 0, 1,
                                            dp::discovery::PrinterPortType::IPv4, 0, 0, {});
    // The printer stops answering as the second registration starts.
    int ended = 0;
    class StopAtSecond : public qmk::model::Observer {
    public:
        explicit StopAtSecond(printeremu::PrinterEmulator& printer)
            : printer_(printer) {}
        void recievePropertyChanged(qmk::model::PropertyId id, qmk::model::Observable*,
                                    qmk::model::Observer*) override {
            if (id == qmk::model::pid::RegisterPrinterWindowManager_TargetPrinterInfo &&
                ++starts == 2) {
                printer_.setSilent(true);
            }
        }
        int starts = 0;

    private:
        printeremu::PrinterEmulator& printer_;
    } stopper(printer);
    manager->addObserver(&stopper);
    manager->registerPrintersAsync({first, second}, [&] { ++ended; });
    ASSERT_TRUE(qmk::platform::MainLoop::instance().runUntil([&] { return ended > 0; }, 120s));
    manager->removeObserver(&stopper);
    EXPECT_EQ(stopper.starts, 2);
    ASSERT_EQ(store.numOfPrinters(), 1u);
    EXPECT_EQ(store.printerInfos()[0].serialNo(), first.serialNo());
}

} // namespace
