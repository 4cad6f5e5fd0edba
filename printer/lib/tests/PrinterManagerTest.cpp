// The printer manager facade: the current printer across list changes, its
// configuration, and the remembered fit-roll choices.
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace dp;
using namespace dp::print;
using FacadeRatio = dp::geometry::Size<unsigned int>;
using dp::printer_entry::EntryPrinterManager;

class Facade : public settingtest::PrinterFolderTest {
protected:
    void SetUp() override {
        PrinterFolderTest::SetUp();
        // The received files of the roll printer, in a work folder.
        const std::string work = path("received");
        settingtest::writeText(work + "/PopHeader.xml", "<pop/>");
        settingtest::writeText(
            work + "/PrintCapability.xml",
            settingtest::readText(settingtest::profile(ROLL_PRINTER, "capability.xml")));
        settingtest::writeText(
            work + "/PrintStatus.xml",
            settingtest::readText(settingtest::profile(ROLL_PRINTER, "status.xml")));
        settingtest::writeText(work + "/MediaInfo.xml", "<media/>");
        store = std::make_shared<EntryPrinterManager>();
    }

    void registerPrinter(const std::string& name) {
        const std::string work = path("received");
        ASSERT_EQ(store->add(discovery::PrinterInfo("LX-Q4", name, "SN", "192.0.2.9", "", 0, 0, 1,
                                                    discovery::PrinterPortType::IPv4, 0, 0, {}),
                             work + "/PopHeader.xml", {}, work + "/PrintCapability.xml",
                             work + "/PrintStatus.xml", work + "/MediaInfo.xml"),
                  0u);
    }

    std::string currentName(PrinterManager& manager) {
        const auto configuration = manager.currentPrinter();
        return configuration ? configuration->printerInfo().printerName() : std::string();
    }

    std::shared_ptr<EntryPrinterManager> store;
};

TEST_F(Facade, WithoutPrintersThereIsNoCurrentPrinter) {
    PrinterManager manager(store, reader);
    EXPECT_EQ(manager.setCurrentPrinterIndex(0), 6u);
    EXPECT_EQ(manager.currentPrinterIndex(), -1);
    EXPECT_EQ(manager.currentPrinter(), nullptr);
    EXPECT_FALSE(manager.setMedia("A"));
    EXPECT_FALSE(manager.setPrintPurpose(PrintPurpose::Photo));
    EXPECT_EQ(manager.setPrintSettings(AllPrintSetting(), true), 100005u);
    EXPECT_EQ(manager.initializeAllSettings(AllPrintSetting(), true), 100005u);
    EXPECT_EQ(manager.setPaperSettings("A", "ROLL_01", RollMediaWidth{}), 100005u);
    EXPECT_EQ(manager.resetCurrentPrinterConfig(nullptr, nullptr), 100005u);
    EXPECT_EQ(manager.validatePrintSettings(0, AllPrintSetting(), true), 6u);
    EXPECT_FALSE(manager.setFinestQuality(true));
    EXPECT_TRUE(manager.isCommonICCProfile("QZ_IJPrinter_Profile2015.icc"));
    EXPECT_FALSE(manager.isCommonICCProfile("qz_ijprinter_profile2015.icc"));
    EXPECT_FALSE(manager.isCommonICCProfile("/x/QZ_IJPrinter_Profile2015.icc"));
}

TEST_F(Facade, TheCurrentPrinterFollowsListChanges) {
    for (const char* name : {"a", "b", "c"}) {
        registerPrinter(name);
    }
    PrinterManager manager(store, reader);
    ASSERT_EQ(manager.setCurrentPrinterIndex(1), 0u);
    const auto first = manager.currentPrinter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(currentName(manager), "b");
    // The same index again keeps the configuration.
    ASSERT_EQ(manager.setCurrentPrinterIndex(1), 0u);
    EXPECT_EQ(manager.currentPrinter(), first);
    EXPECT_EQ(manager.setCurrentPrinterIndex(3), 6u);
    EXPECT_EQ(manager.currentPrinterIndex(), 1);

    // Removing the printer before the current one keeps it current.
    ASSERT_EQ(manager.removePrinter(0), 0u);
    EXPECT_EQ(manager.currentPrinterIndex(), 0);
    EXPECT_EQ(manager.currentPrinter(), first);
    // Inserting at its position moves it up.
    const std::string work = path("received");
    ASSERT_EQ(manager.insertPrinter(
                  0, std::make_shared<printer_entry::AdditionalPrinterInfo>(
                         path("gone"),
                         discovery::PrinterInfo("LX-Q4", "d", "SN", "192.0.2.9", "", 0, 0, 1,
                                                discovery::PrinterPortType::IPv4, 0, 0, {}),
                         work + "/PopHeader.xml", std::vector<std::string>{},
                         work + "/PrintCapability.xml", work + "/PrintStatus.xml",
                         work + "/MediaInfo.xml")),
              0u);
    EXPECT_EQ(manager.currentPrinterIndex(), 1);
    EXPECT_EQ(currentName(manager), "b");
    EXPECT_EQ(manager.numOfPrinters(), 3u);

    // Checking a set against another printer changes nothing here.
    EXPECT_EQ(manager.validatePrintSettings(2, AllPrintSetting(), true), 0u);
    EXPECT_EQ(manager.currentPrinter(), first);

    // Another printer gets a configuration of its own.
    ASSERT_EQ(manager.setCurrentPrinterIndex(2), 0u);
    EXPECT_EQ(currentName(manager), "c");
    EXPECT_NE(manager.currentPrinter(), first);

    bool changed = false;
    bool allDefault = false;
    ASSERT_EQ(manager.resetCurrentPrinterConfig(&changed, &allDefault), 0u);
    EXPECT_FALSE(changed);
    EXPECT_EQ(currentName(manager), "c");

    // Removing the current printer leaves none.
    ASSERT_EQ(manager.removePrinter(2), 0u);
    EXPECT_EQ(manager.currentPrinterIndex(), -1);
    EXPECT_EQ(manager.currentPrinter(), nullptr);
    EXPECT_THROW(manager.removePrinter(5), std::out_of_range);
}

TEST_F(Facade, RememberedChoicesEnterEveryConfiguration) {
    registerPrinter("a");
    PrinterManager manager(store, reader);
    EXPECT_FALSE(manager.setFinestQuality(true));
    EXPECT_FALSE(manager.setFitRollAspectRatio(FacadeRatio(4, 3)));
    EXPECT_EQ(manager.fitRollAspectRatio(), FacadeRatio(4, 3));
    ASSERT_EQ(manager.setCurrentPrinterIndex(0), 0u);
    ASSERT_NE(manager.currentPrinter(), nullptr);

    // A ratio with a zero side is the default one; the stored one again is no change.
    EXPECT_TRUE(manager.setFitRollAspectRatio(FacadeRatio(0, 5)));
    EXPECT_EQ(manager.fitRollAspectRatio(), FacadeRatio(1, 1));
    EXPECT_FALSE(manager.setFitRollAspectRatio(FacadeRatio(0, 5)));
    EXPECT_FALSE(manager.setFitRollAspectRatio(FacadeRatio(1, 1)));
    EXPECT_FALSE(manager.resetFitRollAspectRatio());

    EXPECT_TRUE(manager.setFitRollMode(FitRollMode::ByAspectRatio));
    EXPECT_FALSE(manager.setFitRollMode(FitRollMode::ByAspectRatio));
    EXPECT_EQ(manager.currentPrinter()->fitRollMode(), FitRollMode::ByAspectRatio);
    EXPECT_TRUE(manager.setMarginBorderlessLevel(MarginBorderlessLevel::Small));
    EXPECT_FALSE(manager.setMarginBorderlessLevel(MarginBorderlessLevel::Small));
    EXPECT_EQ(manager.getMarginBorderlessLevel().currentValue(), MarginBorderlessLevel::Small);
}

// With rotation and fit-roll by aspect ratio in force, a ratio that turns
// from wider to higher switches rotation off.
TEST_F(Facade, AnUprightRatioSwitchesRotationOff) {
    registerPrinter("a");
    registerPrinter("roll");
    // The second printer's folder is the fixture's: the roll printer with one roll media.
    useCapability(ROLL_PRINTER);
    useStatus(ROLL_PRINTER);
    addMedia("A", settingtest::mediaTable({"ROLL_01"}, "ROLL_01"));
    PrinterManager manager(store, reader);
    // Remembered before there is a configuration, taken by the next one.
    EXPECT_FALSE(manager.setFitRollMode(FitRollMode::ByAspectRatio));
    ASSERT_EQ(manager.setCurrentPrinterIndex(1), 0u);
    const auto configuration = manager.currentPrinter();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->fitRollMode(), FitRollMode::ByAspectRatio);
    ASSERT_TRUE(manager.setFitRoll(true));
    EXPECT_FALSE(manager.setRotate90Angle(false));
    ASSERT_TRUE(manager.setRotate90Angle(true));
    EXPECT_TRUE(manager.setFitRollAspectRatio(FacadeRatio(4, 3)));
    ASSERT_TRUE(configuration->isApplyRotate90Angle());
    ASSERT_TRUE(configuration->isApplyFitRoll());

    EXPECT_TRUE(manager.setFitRollAspectRatio(FacadeRatio(3, 4)));
    EXPECT_FALSE(configuration->isApplyRotate90Angle());
    // Rotation off with an upright ratio keeps the ratio as it was set.
    EXPECT_EQ(manager.fitRollAspectRatio(), FacadeRatio(3, 4));
}

} // namespace
