// The printer search and status windows' view models over the real search
// and registration, with the window controllers played by a delegate that
// answers each window inside its key's change: the address entry, opened
// inside searchPrinter, is typed into and confirmed; the search finds the
// emulator's printer at its loopback address through the printer library,
// the discovery plug-in and snmpd on loopback; the printer marked through
// its entry's isTarget is handed to the status window, which registers it
// into the library's store.
#include "PrinterDialogOwner.h"
#include "ProgramViewModelClasses.h"

#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"
#include "dp/LanguageSetting.h"
#include "dp/discovery/PrinterAddProgress.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationHarness.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qmk::ui::printerroadtest {
namespace {

using namespace std::chrono_literals;
using ::discovery::SnmpAgent;
using ::discovery::SnmpObjects;
using dp::printer_entry::AdditionalPrinterInfo;
using view_model::PrinterDialogOwner;

// The test's owner of the printer windows with a view model, as the main
// window has one.
class PrinterDialogOwnerProbeViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(PrinterDialogOwnerProbeViewModel, view_model::PrinterDialogOwnerBase)
    QMK_VM_VIEW_MODEL(QMKPrinterSearchWindowViewModel, searchWindow, SearchWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrinterStatusWindowViewModel, statusWindow, StatusWindow, Both)
};

QMK_VM_DEFINE_CALLBACKS(PrinterDialogOwnerProbeViewModel, PrinterDialogOwnerProbeViewModel)

// Registers into the printer library's store with short time limits.
class StoreRegistry : public model::IAddPrinter {
public:
    explicit StoreRegistry(dp::printer_entry::EntryPrinterManager& store)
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

// The window controllers: each window shown gets them as its delegate (for
// the windows it opens), is loaded, shown and answered by the script for its
// key inside the key's change, as a modal window runs.
class PrinterWindowControllers : public ViewModelDelegate,
                                 public std::enable_shared_from_this<PrinterWindowControllers> {
public:
    using Script = std::function<void(const std::shared_ptr<QMKWindowViewModel>&)>;
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        window->setDelegate(std::weak_ptr<ViewModelDelegate>(shared_from_this()));
        window->windowLoaded();
        window->windowShowedFirstTime();
        if (const auto found = scripts.find(std::string(key)); found != scripts.end()) {
            found->second(window);
        }
        window->windowClosed();
    }
    std::map<std::string, Script> scripts;
    std::vector<std::string> keys;
};

// The emulator's cut-sheet printer on 127.0.0.1 with snmpd serving its
// identity, the store and profile folders in the test's own folder.
class PrinterDialogViewModelsRoad : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        if (!SnmpAgent::available()) {
            GTEST_SKIP() << "snmpd is not installed";
        }
        for (const char* name :
             {"XDG_DATA_HOME", "MQT_RESOURCE_DIR", "MQT_SNMP_PORT", "MQT_PRINTER_PORT"}) {
            const char* old = std::getenv(name);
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
        model_ = profile->identity.model;
        printer_.emplace(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
        harness_.emplace();
        apptest::installProgramViewModelClasses();
        PrinterDialogOwnerProbeViewModel::installCallbacks();
        // Made by an earlier test, they get their view models as if new.
        for (const auto& type : searchTypes()) {
            std::shared_ptr<view_model::SearchTypeInfoPresentationModelBase> made = type;
            detail::constructViewModel<QMKSearchTypeInfoViewModel,
                                       view_model::SearchTypeInfoPresentationModelBase>(&made);
        }
        owner_ = PrinterDialogOwner::create();
        ownerViewModel_ =
            QMKViewModelUtils::viewModelFrom<PrinterDialogOwnerProbeViewModel>(owner_);
        ASSERT_TRUE(ownerViewModel_);
        ownerViewModel_->setDelegate(controllers_);
    }
    void TearDown() override {
        ownerViewModel_.reset();
        owner_.reset();
        // The search types' presentation models live as long as the process;
        // the view models they got here go before the harness takes the
        // callbacks away.
        for (const auto& type : searchTypes()) {
            if (void* data = type->getCallbackData()) {
                type->setCallbackData(nullptr);
                detail::releaseViewModel(data);
            }
        }
        harness_.reset();
        printer_.reset();
        agent_.reset();
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        TestFolder::TearDown();
    }

    static std::vector<std::shared_ptr<view_model::SearchTypeInfoPresentationModel>> searchTypes() {
        return view_model::SearchTypeInfoPresentationModel::convert(
            model::SearchTypeInfoManager::getSearchTypeInfos());
    }

    using SearchScript = std::function<void(QMKPrinterSearchWindowViewModel&)>;

    // The search window run through its view model: the address search
    // chosen, searchPrinter answered by the address entry with
    // 127.0.0.fourth, the script playing the user once the search ended.
    std::shared_ptr<view_model::PrinterSearchWindowPresentationModel>
    searchAt(int fourth, const SearchScript& script) {
        controllers_->scripts["printerIPInputWindow"] = [fourth](const auto& shown) {
            const auto entry = std::dynamic_pointer_cast<QMKPrinterIPInputWindowViewModel>(shown);
            ASSERT_TRUE(entry);
            entry->setIsIpV4Address(true);
            entry->setIpV4AddressFirst(127);
            entry->setIpV4AddressSecond(0);
            entry->setIpV4AddressThird(0);
            entry->setIpV4AddressFourth(fourth);
            EXPECT_TRUE(entry->isSuitableIP());
            entry->registerIP();
        };
        controllers_->scripts["searchWindow"] = [&](const auto& shown) {
            const auto search = std::dynamic_pointer_cast<QMKPrinterSearchWindowViewModel>(shown);
            ASSERT_TRUE(search);
            ASSERT_TRUE(search->searchTypes());
            for (const auto& type : *search->searchTypes()) {
                const auto pm = type->presentationModel();
                if (pm && pm->getTypeID() == model::PrinterSearchType::IPAddress) {
                    search->setCurrentSearchType(type);
                }
            }
            search->searchPrinter();
            // The address entry came and went inside the command.
            EXPECT_FALSE(search->printerIPInputWindow());
            ASSERT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return search->isSearchPrinterEnable(); }, 120s));
            script(*search);
        };
        const auto window = view_model::PrinterSearchWindowPresentationModel::create(owner_.get());
        owner_->setSearchWindow(window);
        EXPECT_FALSE(ownerViewModel_->searchWindow());
        return window;
    }

    std::optional<presentationtest::PresentationHarness> harness_;
    std::shared_ptr<PrinterDialogOwner> owner_;
    std::shared_ptr<PrinterDialogOwnerProbeViewModel> ownerViewModel_;
    std::shared_ptr<PrinterWindowControllers> controllers_ =
        std::make_shared<PrinterWindowControllers>();
    std::string model_;
    std::optional<printeremu::PrinterEmulator> printer_;

private:
    std::unique_ptr<SnmpAgent> agent_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PrinterDialogViewModelsRoad,
       TheEmulatorsPrinterFoundAtItsAddressIsRegisteredByTheStatusWindow) {
    const auto search = searchAt(1, [](QMKPrinterSearchWindowViewModel& window) {
        const auto& items = window.searchedPrinterItems();
        ASSERT_TRUE(items);
        ASSERT_EQ(items->size(), 1u);
        const auto printer = std::dynamic_pointer_cast<QMKPrinterInfoViewModel>(items->front());
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->portName(), std::optional<std::string>("127.0.0.1"));
        EXPECT_TRUE(printer->notRegistered());
        EXPECT_FALSE(window.isRegisterPrinterEnable());
        printer->setIsTarget(true);
        EXPECT_TRUE(window.isRegisterPrinterEnable());
        window.registerPrinter();
    });
    EXPECT_EQ(controllers_->keys,
              (std::vector<std::string>{"searchWindow shown", "printerIPInputWindow shown",
                                        "printerIPInputWindow closed", "searchWindow closed"}));
    ASSERT_FALSE(search->getIsRegisterCancel());
    const auto targets = search->getTargetPrinters();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].deviceName(), model_);

    // The status window registers what the search handed over.
    dp::printer_entry::EntryPrinterManager store;
    const auto status = view_model::PrinterStatusWindowPresentationModel::create(owner_.get());
    status->setTargetPrinters(targets);
    status->setIAddPrinter(std::make_shared<StoreRegistry>(store));
    controllers_->keys.clear();
    std::optional<std::string> shownSerial;
    controllers_->scripts["statusWindow"] = [&](const auto& shown) {
        const auto window = std::dynamic_pointer_cast<QMKPrinterStatusWindowViewModel>(shown);
        ASSERT_TRUE(window);
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return ownerViewModel_->statusWindow() == nullptr; }, 120s));
        if (const auto target =
                std::dynamic_pointer_cast<QMKPrinterInfoViewModel>(window->targetPrinterInfo())) {
            shownSerial = target->serialNo();
        }
    };
    owner_->setStatusWindow(status);
    EXPECT_EQ(controllers_->keys,
              (std::vector<std::string>{"statusWindow shown", "statusWindow closed"}));
    EXPECT_FALSE(status->isCanceled());
    ASSERT_EQ(store.numOfPrinters(), 1u);
    EXPECT_EQ(store.printerInfos()[0].serialNo(), targets[0].serialNo());
    EXPECT_EQ(shownSerial, std::optional<std::string>(targets[0].serialNo()));
}

TEST_F(PrinterDialogViewModelsRoad, AnAddressWhereNothingAnswersFindsNoPrinterAndOffersNoRegister) {
    const auto search = searchAt(2, [](QMKPrinterSearchWindowViewModel& window) {
        ASSERT_TRUE(window.searchedPrinterItems());
        EXPECT_TRUE(window.searchedPrinterItems()->empty());
        EXPECT_FALSE(window.isRegisterPrinterEnable());
        window.registerPrinter();
    });
    EXPECT_TRUE(search->getIsRegisterCancel());
    EXPECT_TRUE(search->getTargetPrinters().empty());
}

} // namespace
} // namespace qmk::ui::printerroadtest
