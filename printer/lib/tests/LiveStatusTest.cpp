// The live status of a registered printer, asked of the emulator's roll
// printer through the print plug-in: by the printer spec, which keeps what it
// receives, and through the facade for the current printer.
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using emulatortest::emulatorRollPrinter;
using emulatortest::quickOption;

// Starts a printer emulator on loopback for each test and checks that a status fetched from it
// replaces both the spec's record in memory and the stored status file. SetUp publishes the
// emulator's port in MQT_PRINTER_PORT, then prepares an entry whose stored status begins with a
// width of 60960. The tests change the served document with loadCustomRoll, query again and
// compare the returned lists, the record and the file. Stopping the emulator turns the same
// queries into failures, which must leave what was stored alone.
class LiveStatus : public settingtest::PrinterFolderTest {
protected:
    void SetUp() override {
        PrinterFolderTest::SetUp();
        std::string error;
        auto profile = printeremu::Profile::load(ROLL_PRINTER, &error);
        ASSERT_TRUE(profile) << error;
        // Copied out before the profile is moved into the emulator on the next line; at() throws
        // if the profile has no "status" document.
        statusDocument = profile->documents.at("status");
        printer = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer->start(&error)) << error;
        // The port is known only once the emulator has started. The last argument overwrites the
        // value an earlier test in this process left, which would name a port of an emulator that
        // is gone.
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer->port()).c_str(), 1), 0);

        entry = printer_entry::EntryFilePrinterData(1, emulatorRollPrinter());
        useCapability(ROLL_PRINTER);
        useStatus(ROLL_PRINTER);
    }

    // The emulator's status with the first roll bin holding a custom width.
    void loadCustomRoll(const std::string& width) {
        // The edit starts from the untouched text, not from the document served last. A second
        // call with 41000 therefore still finds "60960<" to replace, although the first call had
        // served 40000.
        printer->setDocument(
            "status",
            settingtest::edited(
                statusDocument,
                {{"<ravo:currentpapersize physicalinputbin=\"inputbin_p2\">custom_tenzo_24in",
                  "<ravo:currentpapersize physicalinputbin=\"inputbin_p2\">UserDefinitionSize"},
                 {"<ravo:current_papersize_width physicalinputbin=\"inputbin_p2\">60960<",
                  "<ravo:current_papersize_width physicalinputbin=\"inputbin_p2\">" + width +
                      "<"}}));
    }

    std::string statusDocument;
    // Created in SetUp because it needs the loaded profile; each test gets its own emulator and
    // may stop it without affecting the next test.
    std::unique_ptr<printeremu::PrinterEmulator> printer;
};

TEST_F(LiveStatus, TheSpecKeepsTheStatusItReceives) {
    const auto spec = makeSpec();
    // No query has run yet, so 60960 can only come from the stored status. The check for an empty
    // list has to stop the test, as the next line indexes the first element.
    ASSERT_FALSE(spec->printStatusInfo().currentPaperSizeWidths.empty());
    EXPECT_EQ(spec->printStatusInfo().currentPaperSizeWidths[0].element, "60960");

    // The printer now holds a custom roll: the record and the stored file
    // follow the live status, and the custom width is taken from it.
    loadCustomRoll("40000");
    ASSERT_EQ(spec->fetchStatus(quickOption()), 0u);
    EXPECT_EQ(spec->printStatusInfo().currentPaperSizeWidths[0].element, "40000");
    // The angle brackets make the search match the whole element text, so a longer number such as
    // 140000 would not pass for 40000.
    EXPECT_NE(settingtest::readText(entry.printStatusFilePath()).find(">40000<"),
              std::string::npos);
    // The update reports false here, and the width looked up for the bin is nevertheless the live
    // 40000.
    EXPECT_FALSE(spec->updateCustomRollPaperWidthList("ROLL_01"));
    EXPECT_EQ(spec->customRollPaperWidthSizeAtInputBin("ROLL_01"), 40000u);
    // A spec made later reads the stored status.
    EXPECT_EQ(makeSpec()->printStatusInfo().currentPaperSizeWidths[0].element, "40000");

    // Each status list refreshes the record too.
    loadCustomRoll("41000");
    std::vector<CurrentPaperInfo> papers;
    ASSERT_EQ(spec->fetchCurrentPaperInfo(quickOption(), &papers), 0u);
    ASSERT_EQ(papers.size(), 2u);
    // The edited bin comes first in the list: its UserDefinitionSize is reported as Custom, with
    // the served width of 41000.
    EXPECT_EQ(papers[0].rollPaperID(), RollMediaWidth::Custom);
    EXPECT_EQ(papers[0].rollPaperWidth(), 41000u);
    EXPECT_EQ(spec->printStatusInfo().currentPaperSizeWidths[0].element, "41000");

    // One output list for each remaining query. All start empty, so the sizes compared below count
    // only what the queries delivered.
    struct ListCounts {
        std::vector<InputBinStatus> bins;
        std::vector<CurrentCustomPaperTypeInfo> types;
        std::vector<CurrentPaperSizeInfo> sizes;
        std::vector<PrinterDetailStatus> details;
        std::vector<InkStatus> inks;
        std::vector<WasteInkStatus> wastes;
    } lists;
    ASSERT_EQ(spec->fetchInputbinStatus(quickOption(), &lists.bins), 0u);
    ASSERT_EQ(spec->fetchCurrentCustomPapertype(quickOption(), &lists.types), 0u);
    ASSERT_EQ(spec->fetchCurrentPaperSize(quickOption(), &lists.sizes), 0u);
    ASSERT_EQ(spec->fetchStatusDetailList(quickOption(), &lists.details), 0u);
    ASSERT_EQ(spec->fetchInkStatus(quickOption(), &lists.inks), 0u);
    ASSERT_EQ(spec->fetchWasteInkStatus(quickOption(), &lists.wastes), 0u);
    // Read after the last query, since each one refreshes the record; the emulator's document is
    // the same throughout, so the earlier lists still match it in size.
    const PrintStatusInfo& kept = spec->printStatusInfo();
    EXPECT_EQ(lists.bins.size(), kept.inputBinStatuses.values.size());
    EXPECT_EQ(lists.types.size(), 2u);
    EXPECT_EQ(lists.sizes.size(), kept.currentPaperSizes.size());
    EXPECT_EQ(lists.details.size(), kept.statusDetails.size());
    EXPECT_EQ(lists.inks.size(), kept.markerInfos.size());
    // Keeps the size comparison above from passing with two empty lists.
    EXPECT_FALSE(lists.inks.empty());
    EXPECT_EQ(lists.wastes.size(), kept.wasteInks.size());
    // The emulator is still running, so the 6 stands for the null list and not for a failed
    // exchange.
    EXPECT_EQ(spec->fetchInkStatus(quickOption(), nullptr), 6u);
}

TEST_F(LiveStatus, AFailedQueryKeepsTheStoredStatus) {
    const auto spec = makeSpec();
    const std::string stored = settingtest::readText(entry.printStatusFilePath());
    printer->stop();
    // One made-up entry goes in, so the size check after the failed query shows that the list was
    // neither emptied nor appended to.
    std::vector<InkStatus> inks{InkStatus("m", "c", InkStatusIcon{}, 1, 2, "t", 4)};
    EXPECT_NE(spec->fetchStatus(quickOption()), 0u);
    EXPECT_NE(spec->fetchInkStatus(quickOption(), &inks), 0u);
    EXPECT_EQ(inks.size(), 1u);
    EXPECT_EQ(spec->printStatusInfo().currentPaperSizeWidths[0].element, "60960");
    EXPECT_EQ(settingtest::readText(entry.printStatusFilePath()), stored);
}

TEST_F(LiveStatus, TheFacadeAsksTheCurrentPrinter) {
    const auto store = std::make_shared<printer_entry::EntryPrinterManager>();
    print::PrinterManager manager(store, reader);
    std::vector<InkStatus> inks;
    std::vector<CurrentPaperInfo> papers;
    std::vector<WasteInkStatus> wastes;
    // No current printer.
    EXPECT_EQ(manager.fetchInkStatusOfCurrentPrinter(quickOption(), &inks), 1u);
    // The emulator is already up at this point; the 1 comes from having no current printer.
    EXPECT_EQ(manager.fetchCurrentPaperInfoOfCurrentPrinter(quickOption(), &papers), 1u);

    const std::string work = path("received");
    settingtest::writeText(work + "/PopHeader.xml", "<pop/>");
    // Capability and status are the fixture's own stored files, so the added printer also starts
    // at width 60960 and a later 40000 must come from the query.
    settingtest::writeText(work + "/PrintCapability.xml",
                           settingtest::readText(entry.printCapabilityFilePath()));
    settingtest::writeText(work + "/PrintStatus.xml",
                           settingtest::readText(entry.printStatusFilePath()));
    settingtest::writeText(work + "/MediaInfo.xml", "<media/>");
    ASSERT_EQ(store->add(emulatorRollPrinter(), work + "/PopHeader.xml", {},
                         work + "/PrintCapability.xml", work + "/PrintStatus.xml",
                         work + "/MediaInfo.xml"),
              0u);
    ASSERT_EQ(manager.setCurrentPrinterIndex(0), 0u);

    // The configuration is made by the query, which reaches the printer.
    loadCustomRoll("40000");
    ASSERT_EQ(manager.fetchCurrentPaperInfoOfCurrentPrinter(quickOption(), &papers), 0u);
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(papers[0].rollPaperWidth(), 40000u);
    const auto configuration = manager.currentPrinter();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->printerSpec()->printStatusInfo().currentPaperSizeWidths[0].element,
              "40000");
    // Reads the file the store names for printer 0, which shows that the facade's query also
    // reaches the status kept for that printer.
    EXPECT_NE(settingtest::readText(store->getPrinter(0).printStatusFilePath()).find(">40000<"),
              std::string::npos);
    ASSERT_EQ(manager.fetchInkStatusOfCurrentPrinter(quickOption(), &inks), 0u);
    EXPECT_FALSE(inks.empty());
    ASSERT_EQ(manager.fetchWasteInkStatusOfCurrentPrinter(quickOption(), &wastes), 0u);

    printer->stop();
    // A current printer is still set, so this failure comes from the exchange; only a non-zero
    // result is required, not a certain code.
    EXPECT_NE(manager.fetchInkStatusOfCurrentPrinter(quickOption(), &inks), 0u);
}

} // namespace
