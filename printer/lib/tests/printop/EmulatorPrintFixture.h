// PrintOnRollPrinter with the emulator's roll printer serving on loopback and
// the real print job manager sending to it: a second media "B" prints at 8
// bits, and the main application's lock is held while the test runs, so the
// manager stays until the test ends.
#pragma once

#include "PrintOperationFixture.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/base/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace printop {

class PrintToEmulator : public PrintOnRollPrinter {
protected:
    void SetUp() override {
        std::string error;
        auto profile = printeremu::Profile::load(ROLL_PRINTER, &error);
        ASSERT_TRUE(profile) << error;
        emulator = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator->start(&error)) << error;
        PrintOnRollPrinter::SetUp();
        // A second media printed at 8 bits.
        addMedia("B", lowResolutionTable(resolution, 8));
        bool changed = false;
        bool allDefault = false;
        ASSERT_EQ(printers->resetCurrentPrinterConfig(&changed, &allDefault), 0u);
        env.set("MQT_PRINTER_PORT", std::to_string(emulator->port()));
        env.set(dp::print::PrintJobManagerLauncher::kProgramVariable, DP_JOB_MANAGER_PROGRAM);
        env.set("MQT_PLUGIN_DIR", DP_PRINT_PLUGIN_DIR);
        // The main application runs while the test does: the manager stays.
        std::filesystem::create_directories(path("run") + "/marquetta");
        ASSERT_EQ(mainLock.take(path("run") + "/marquetta/" + qmk::base::kApplicationLockName),
                  qmk::base::InstanceLock::Result::Taken);
    }

    void TearDown() override {
        // With the application gone and no job listed the manager quits.
        mainLock.release();
        // It lets its lock go as it ends.
        const std::filesystem::path lock = dp::print::PrintJobManagerLauncher::instanceLockPath();
        EXPECT_TRUE(
            dptest::waitForChange([] { return !dp::print::PrintJobManagerLauncher::isRunning(); },
                                  {lock.parent_path()}, std::chrono::seconds(30)));
        emulator.reset();
        PrintOnRollPrinter::TearDown();
    }

    dp::discovery::PrinterInfo printerInfo() const override {
        return dp::discovery::PrinterInfo("LX-Q4", "LX-Q4 Series", "SN0001", "127.0.0.1", "", 0, 0,
                                          1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
    }

    std::unique_ptr<printeremu::PrinterEmulator> emulator;
    qmk::base::InstanceLock mainLock;
};

} // namespace printop
