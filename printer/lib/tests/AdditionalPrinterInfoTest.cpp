// The registration's work folder and the media-name language.
#include "dp/testsupport/TestFolder.h"

#include "dp/LanguageSetting.h"
#include "dp/printer_entry/AdditionalPrinterInfo.h"
#include "dp/printer_entry/EntryFileManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using dp::LanguageSetting;
using dp::printer_entry::AdditionalPrinterInfo;

// A type of its own, so that the tests below run under this suite name on the TestFolder fixture.
class WorkFolder : public TestFolder {};

// The info object owns the work folder for as long as a shared reference lives, and the store
// keeps copies of its own, so an added printer outlives the folder.
TEST_F(WorkFolder, LastReferenceRemovesItAndAnAddedPrinterKeepsItsFiles) {
    // Set before the store is built, so that a store following XDG_DATA_HOME writes below the test
    // folder and not into the user's data.
    ASSERT_EQ(setenv("XDG_DATA_HOME", path("data").c_str(), 1), 0);
    const fs::path work = path("work");
    for (const char* name : {"PopHeader.xml", "PrintCapability.xml", "PrintStatus.xml",
                             "MediaInfo.xml", "plain/HMI1.xml", "plain/HMN.xml"}) {
        // An ofstream creates no folders, so work and work/plain must exist first.
        fs::create_directories((work / name).parent_path());
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // the next step.
        std::ofstream(work / name) << name;
    }
    const dp::discovery::PrinterInfo printer("LX-Q4", "LX-Q4 roll", "SN1", "192.0.2.1", "", 0, 0, 1,
                                             dp::discovery::PrinterPortType::IPv4, 0, 0, {});
    auto info = std::make_shared<AdditionalPrinterInfo>(
        work.string(), printer, (work / "PopHeader.xml").string(),
        std::vector<std::string>{(work / "plain").string()},
        (work / "PrintCapability.xml").string(), (work / "PrintStatus.xml").string(),
        (work / "MediaInfo.xml").string());
    EXPECT_EQ(info->getPrinterInfo()->printerName(), "LX-Q4 roll");
    EXPECT_EQ(info->getMediaDirectories().size(), 1u);

    dp::printer_entry::EntryFileManager store;
    ASSERT_EQ(store.add(*info->getPrinterInfo(), info->getPopHeaderFile(),
                        info->getMediaDirectories(), info->getPrintCapabilityFile(),
                        info->getPrintStatusFile(), info->getMediaInfoFile()),
              0u);
    // With the second reference held, resetting info must leave the folder; resetting kept drops
    // the last reference and must remove it.
    auto kept = info;
    info.reset();
    EXPECT_TRUE(fs::exists(work));
    kept.reset();
    EXPECT_FALSE(fs::exists(work));
    // The store finds the media files under the name of their source folder, "plain".
    EXPECT_TRUE(fs::exists(store.getPrinter(0).hmiFilePath("plain")));
    EXPECT_TRUE(fs::exists(store.getPrinter(0).mediaInfoFilePath()));
}

class MediaNameLanguage : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so later tests in this process do not inherit the test's
    // locale.
    void TearDown() override { ::setenv("LC_ALL", "C.UTF-8", 1); }
};

// A refused locale makes initialize return false and leaves the earlier id in place.
TEST_F(MediaNameLanguage, OnlyTheTenIdsAreTaken) {
    // Read rather than assumed, since the id is shared state that an earlier test may have set.
    const std::string before = LanguageSetting::hmnLanguageID();
    ::setenv("LC_ALL", "zz", 1);
    EXPECT_FALSE(LanguageSetting::initialize());
    EXPECT_EQ(LanguageSetting::hmnLanguageID(), before);

    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(LanguageSetting::initialize());
    EXPECT_EQ(LanguageSetting::hmnLanguageID(), "EN");

    // Repeated after a successful initialize, so the id that must survive is now "EN".
    for (const char* table : {"zz", "zy", "de"}) {
        ::setenv("LC_ALL", table, 1);
        EXPECT_FALSE(LanguageSetting::initialize()) << table;
        EXPECT_EQ(LanguageSetting::hmnLanguageID(), "EN") << table;
    }
}

} // namespace
