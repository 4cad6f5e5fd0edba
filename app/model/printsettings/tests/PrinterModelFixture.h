// The printer model's tests: the emulator's printers on loopback, registered
// with the process-wide printer store through the printer registry, each
// record told apart by its serial number; and a bench of the model's stored
// properties with print settings on the recording manager, for the editors
// tested alone.
#pragma once

#include "RecordingPrintSettingManager.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/printsettings/PrinterBase.h"
#include "qmk/printsettings/PrinterContext.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qmk::model::testing {

// The process-wide store keeps the folder it was first made in: one folder
// per test process, removed when the process ends.
class PrinterModelStoreFolder : public ::testing::Environment {
public:
    static const std::string& path() {
        static const std::string folder = [] {
            const char* cache = std::getenv("XDG_CACHE_HOME");
            return (std::filesystem::path(cache ? cache : ".") /
                    ("printer-model-" + std::to_string(::getpid())))
                .string();
        }();
        return folder;
    }
    void TearDown() override { std::filesystem::remove_all(path()); }
};

inline ::testing::Environment* const printerModelStoreFolder =
    ::testing::AddGlobalTestEnvironment(new PrinterModelStoreFolder);

class PrinterModelTest : public TestFolder {
protected:
    void SetUp() override {
        PrinterModelStoreFolder::path();
        TestFolder::SetUp();
        ::setenv("XDG_DATA_HOME", PrinterModelStoreFolder::path().c_str(), 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        startEmulator("lx-q4");
    }
    void TearDown() override {
        auto& store = dp::print::PrinterManager::instance();
        while (store.numOfPrinters() > 0) {
            store.removePrinter(0);
        }
        emulator_.reset();
        ::unsetenv("MQT_PRINTER_PORT");
        TestFolder::TearDown();
    }

    // Replaces the running emulator by one of this profile.
    void startEmulator(const std::string& profileName) {
        emulator_.reset();
        std::string error;
        auto profile = printeremu::Profile::load(profileName, &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1), 0);
    }

    // Registers the running emulator's printer under this name and serial
    // number; the library's current printer stays.
    static void registerPrinter(const std::string& name, const std::string& serialNo) {
        PrinterInfoManager registry;
        const auto p = emulatortest::emulatorRollPrinter();
        const auto info = registry.createAdditionalPrinterInfo(
            dp::discovery::PrinterInfo(name, name, serialNo, p.portName(), p.friendlyName(),
                                       p.driverVersion(), p.isWlan(), p.isV4addr(), p.portType(),
                                       p.locationId(), p.nicIndex(), p.deviceIds()),
            [](bool*) {}, [](unsigned char, unsigned char) {});
        ASSERT_NE(info, nullptr) << serialNo;
        ASSERT_EQ(registry.addPrinter(info), 0u) << serialNo;
    }
    static void registerRollPrinter(const std::string& serialNo) {
        registerPrinter("LX-Q4 series", serialNo);
    }

    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

// The printer model's stored properties alone, their print settings started
// on the recording manager (a printer with a 329 mm roll).
struct PrinterBench {
    fakes::FakeCategory category;
    std::shared_ptr<PrinterBase> model = createInstance<PrinterBase>();
    PrinterContext context;
    // Owned by the print settings.
    RecordingPrintSettingManager* manager = nullptr;

    PrinterBench() {
        context.model = model.get();
        auto owned = std::make_unique<RecordingPrintSettingManager>();
        manager = owned.get();
        model->getPrintSetting()->initializeAtStartup(std::move(owned), true, false,
                                                      MarginBorderlessLevel::Level1, "en", nullptr,
                                                      nullptr, &category);
        manager->calls.clear();
    }
    size_t fetches() const { return manager->count("fetchAll"); }
};

} // namespace qmk::model::testing
