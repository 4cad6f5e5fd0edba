// The current printer's settings as the recorders read them from the printer
// library, over the emulator's roll printer on loopback.
#include "qmk/serviceanalytics/GAPrinterManagerSettingsSource.h"

#include "dp/LanguageSetting.h"
#include "dp/PrintSettingStatus.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace qmk::service {
namespace {

// Works on the process-wide PrinterManager, so printers added by a test are shared state that
// would outlast it if the fixture did not remove them.
class GAPrinterManagerSettingsSourceTest : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
        // Comes after XDG_DATA_HOME points into the test folder, so library code that honours the
        // variable uses the test's own data.
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        // Passes on the port of the emulator that is already running, so this must follow start()
        // and come before a printer is added.
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
    }
    void TearDown() override {
        // The manager outlives the fixture, so its printers are taken out from the front until
        // none is left, while the emulator still exists.
        while (manager().numOfPrinters() > 0) {
            manager().removePrinter(0);
        }
        // Also reached when SetUp stopped at a failed ASSERT; resetting a null pointer does
        // nothing.
        printer_.reset();
        TestFolder::TearDown();
    }
    static dp::print::PrinterManager& manager() { return dp::print::PrinterManager::instance(); }

    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

TEST_F(GAPrinterManagerSettingsSourceTest, ReadsTheCurrentPrintersSettingsAndNothingWithoutOne) {
    const GAPrinterManagerSettingsSource source(manager());
    EXPECT_FALSE(source.currentPrinterSettings().has_value());

    const auto info = manager().createAdditionalPrinterInfo(
        emulatortest::emulatorRollPrinter(), emulatortest::quickOption(),
        dp::discovery::PrinterAddProgress([](unsigned char, unsigned char) {}));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(manager().addPrinter(info), 0u);
    // Index 0 is chosen explicitly, so the test does not rely on what addPrinter makes current.
    ASSERT_EQ(manager().setCurrentPrinterIndex(0), 0u);
    const auto printer = manager().currentPrinter();
    ASSERT_NE(printer, nullptr);

    const auto s = source.currentPrinterSettings();
    ASSERT_TRUE(s.has_value());
    constexpr auto kApplies = dp::PrintSettingStatus::Available;
    EXPECT_EQ(s->deviceName, "LX-Q4 series");
    // Comparing with the library alone would pass if both texts were empty, so this is checked
    // separately.
    EXPECT_FALSE(s->mediaType.empty());
    // Expected values come from the same printer object rather than from literals, so the test
    // does not depend on the profile's defaults.
    EXPECT_EQ(s->mediaType, printer->media().currentValue());
    EXPECT_EQ(s->paperSize, printer->papersize().currentValue());
    EXPECT_EQ(s->inputBin, printer->inputBin().currentValue());
    EXPECT_EQ(s->rollMediaWidthApplies, printer->rollMediaWidth().status() == kApplies);
    EXPECT_EQ(s->rollMediaWidth, printer->rollMediaWidth().currentValue());
    EXPECT_EQ(s->fitRollApplies, printer->fitRoll().status() == kApplies);
    EXPECT_EQ(s->colorMode, printer->colorMode().currentValue());
    EXPECT_EQ(s->printQuality, static_cast<int32_t>(printer->printQuality().currentValue()));
    EXPECT_EQ(s->borderlessApplies, printer->borderlessPrint().status() == kApplies);
    EXPECT_EQ(s->borderless, printer->borderlessPrint().currentValue() == dp::BorderlessPrint::On);
    EXPECT_EQ(s->rotate90Applies, printer->rotate90Angle().status() == kApplies);
    EXPECT_EQ(s->clearCoat, printer->clearCoat().currentValue());
    EXPECT_EQ(s->printPurpose, printer->printPurpose().currentValue());

    // A change in the library is what the next report reads.
    const bool rotate = !printer->rotate90Angle().currentValue();
    // The setter is called only when the setting is Available, and the check runs only if the
    // setter accepts the value.
    if (printer->rotate90Angle().status() == kApplies && printer->setRotate90Angle(rotate)) {
        EXPECT_EQ(source.currentPrinterSettings()->rotate90, rotate);
    }
}

} // namespace
} // namespace qmk::service
