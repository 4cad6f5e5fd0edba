// The printer model: its printer list and printer change alone (the editor
// over the model's stored properties, print settings on the recording
// manager), and the model itself on the printer library's manager, against
// the emulator's roll and sheet printers.
#include "PrinterModelFixture.h"
#include "RecordingObserver.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterChangeEditor.h"
#include "qmk/printsettings/RollPaperOption.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

// A null record turns into the text "(null)" instead of being dereferenced, so a list with a hole
// in it fails the comparison with readable output. The strings keep the list's order, and callers
// compare whole vectors, so {"SN-B", "SN-A"} would not pass for {"SN-A", "SN-B"}.
std::vector<std::string> serialsIn(const PrinterInfoList& printers) {
    std::vector<std::string> serials;
    for (const auto& printer : printers) {
        serials.push_back(printer ? printer->getSerialNo() : "(null)");
    }
    return serials;
}

// The rows share one bench and run in order, so each starts from the printer the row before left
// current. The first row moves the library to 1, the next two leave it there, and the last moves
// it to 0. Reordering the rows changes their expected values.
TEST_F(PrinterModelTest, APrinterChangeReReadsTheSettingsOnlyWhenTheSwitchSucceeds) {
    registerRollPrinter("SN-A");
    registerRollPrinter("SN-B");
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    change.updateRegisteredPrinters();
    ASSERT_EQ(change.getNumOfRegisteredPrinters(), 2u);

    struct Case {
        uint32_t index;
        int32_t rollWidth; // what the print settings hold when asked
        // The value expected in the out flag. It is separate from the result, which is Success in
        // every row, even for an index that is not in the list.
        bool changed;
        bool fetched;
        uint32_t libraryIndex;
    };
    const Case cases[] = {
        {1, 32900, true, true, 1},
        // Already current: the re-read answers, the library is not asked.
        {1, 41900, false, true, 1},
        // One past the list: nothing switches, the width is still recorded.
        {2, 61000, false, false, 1},
        {0, 32900, true, true, 0},
    };
    for (const Case& c : cases) {
        // The width is put in the manager and read into the settings before the fetches are
        // counted. Were the count taken first, this preparing fetch would be added to the change's
        // own and the expected difference of 0 or 1 would be off by one.
        bench.manager->rollWidth = c.rollWidth;
        bench.model->getPrintSetting()->fetchAll();
        const size_t fetchesBefore = bench.fetches();
        // The flag starts as the opposite of the expected value, so a call that returned without
        // writing it would fail the next check, also in the rows that expect false.
        bool changed = !c.changed;
        EXPECT_EQ(change.changeCurrentPrinter(c.index, &changed), MQTResult::Success) << c.index;
        EXPECT_EQ(changed, c.changed) << c.index;
        EXPECT_EQ(bench.fetches() - fetchesBefore, c.fetched ? 1u : 0u) << c.index;
        EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), c.libraryIndex) << c.index;
        // The width is checked in every row, including the refused index: the third row expects
        // 61000 although two printers give only the indexes 0 and 1. The cast is there because the
        // settings' width is signed and the recorded one unsigned.
        EXPECT_EQ(bench.context.rollPaperWidthBeforeCurrentPrinterChange,
                  static_cast<uint32_t>(c.rollWidth))
            << c.index;
        // The mark for a change under way has to be down again after each call, whichever way the
        // call ended, as the next row reuses the same context.
        EXPECT_FALSE(bench.context.isChangingCurrentPrinter);
    }
    // The change never moves the model's current printer.
    EXPECT_EQ(bench.model->getCurrentPrinter(), nullptr);
}

// Changes the printer, or the paper size, from inside the print settings'
// announcements of a printer change.
struct ReenteringObserver : Observer {
    // Not owned, and used without a null check, so it has to be set before the observer is added
    // to the print settings.
    PrinterChangeEditor* change = nullptr;
    // Two entries for each announcement, the printer change first and the paper size second, while
    // changedFlags gets one entry.
    std::vector<MQTResult> results;
    std::vector<bool> changedFlags;
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override {
        // Starts as true, so the nested call has to write false itself for the check in the test
        // to hold.
        bool changed = true;
        // Asks for index 0 while the outer change is on its way to 1. A nested switch that took
        // effect would therefore show in the library's current index at the end.
        results.push_back(change->changeCurrentPrinter(0, &changed));
        changedFlags.push_back(changed);
        results.push_back(change->changeCurrentPaperSizeIndex(1, nullptr));
    }
};

TEST_F(PrinterModelTest, AChangeFromInsideItsOwnAnnouncementsDoesNothing) {
    registerRollPrinter("SN-A");
    registerRollPrinter("SN-B");
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    change.updateRegisteredPrinters();
    ReenteringObserver reentering;
    reentering.change = &change;
    bench.model->getPrintSetting()->addObserver(&reentering);
    // No fetchAll comes before the change here, so the single fetch counted at the end belongs to
    // the outer change, and a nested change that read the settings again would raise it to 2.
    bench.manager->rollWidth = 41900;

    EXPECT_EQ(change.changeCurrentPrinter(1, nullptr), MQTResult::Success);
    // The print settings were given a plain pointer to a local object that is destroyed before the
    // bench, so it is taken off as soon as the change is over.
    bench.model->getPrintSetting()->removeObserver(&reentering);

    // Without at least one announcement the two loops below would have nothing to check and the
    // test would pass without any nested call having been made.
    ASSERT_FALSE(reentering.results.empty());
    for (const MQTResult result : reentering.results) {
        EXPECT_EQ(result, MQTResult::Success);
    }
    for (const bool changed : reentering.changedFlags) {
        EXPECT_FALSE(changed);
    }
    EXPECT_EQ(bench.fetches(), 1u);
    EXPECT_EQ(bench.manager->count("changeCurrentPaperSizeIndex"), 0u);
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), 1u);
    EXPECT_EQ(bench.context.rollPaperWidthBeforeCurrentPrinterChange, 41900u);
}

TEST_F(PrinterModelTest, UpdatingThePrintersMakesTheFirstCurrentWhenTheLibraryHasNone) {
    registerRollPrinter("SN-A");
    registerRollPrinter("SN-B");
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    // UINT32_MAX is the library's answer for no current printer. Registering the two printers has
    // not chosen one, which is the starting point the first update needs.
    ASSERT_EQ(PrinterInfoManager().currentPrinterIndex(), UINT32_MAX);

    change.updatePrinters();
    const PrinterInfoList printers = bench.model->getRegisteredPrinters();
    EXPECT_EQ(serialsIn(printers), std::vector<std::string>({"SN-A", "SN-B"}));
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), 0u);
    // This compares pointers: the model's current printer is the very record held in its list, not
    // an equal copy. The loop below then checks that each record's index is its position, 0 for
    // SN-A and 1 for SN-B.
    EXPECT_EQ(bench.model->getCurrentPrinter(), printers.at(0));
    for (uint32_t i = 0; i < printers.size(); ++i) {
        EXPECT_EQ(printers[i]->getPrinterId()->getIndex(), i);
    }

    // The library's current printer becomes the model's.
    ASSERT_TRUE(PrinterInfoManager().setCurrentPrinterIndex(1));
    // The library was switched directly, without the editor, so the model takes over the new
    // current printer when the list is read again.
    change.updatePrinters();
    EXPECT_EQ(bench.model->getCurrentPrinter(), bench.model->getRegisteredPrinters().at(1));

    // Every printer removed: the list empties, the current record stays.
    const auto current = bench.model->getCurrentPrinter();
    // Both indexes go in one call, so neither has to be adjusted for the removal of the other. The
    // record was copied into a local above because the list that also held it is about to become
    // empty.
    PrinterInfoManager().removePrinters({0, 1});
    change.updatePrinters();
    EXPECT_TRUE(bench.model->getRegisteredPrinters().empty());
    EXPECT_EQ(bench.model->getCurrentPrinter(), current);
}

// A failed registration must leave no trace: the update after it has to give the same single
// printer, and the library's current index stays at 0.
TEST_F(PrinterModelTest, APrinterTheLibraryCannotRegisterLeavesTheListAndTheCurrentPrinter) {
    registerRollPrinter("SN-A");
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    change.updatePrinters();
    ASSERT_NE(bench.model->getCurrentPrinter(), nullptr);

    // The printer refuses every command: nothing is read, nothing added.
    emulator_->setNg("Suspended");
    PrinterInfoManager registry;
    // Device name, printer name and port come from the emulator's roll printer and only the serial
    // number is new, so the request describes a printer that can be reached but answers with a
    // refusal.
    const auto p = emulatortest::emulatorRollPrinter();
    EXPECT_EQ(registry.createAdditionalPrinterInfo(
                  dp::discovery::PrinterInfo(p.deviceName(), p.printerName(), "SN-B", p.portName(),
                                             "", 0, 0, 1, p.portType(), 0, 0, {}),
                  [](bool*) {}, [](unsigned char, unsigned char) {}),
              nullptr);
    change.updatePrinters();
    EXPECT_EQ(serialsIn(bench.model->getRegisteredPrinters()), std::vector<std::string>({"SN-A"}));
    // Asserted before the serial number is read, since the next line dereferences the record.
    ASSERT_NE(bench.model->getCurrentPrinter(), nullptr);
    EXPECT_EQ(bench.model->getCurrentPrinter()->getSerialNo(), "SN-A");
    EXPECT_EQ(PrinterInfoManager().currentPrinterIndex(), 0u);
}

TEST_F(PrinterModelTest, FindsARegisteredPrinterByItsIdentity) {
    registerRollPrinter("SN-A");
    registerRollPrinter("SN-B");
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    // The library already has both printers, yet the answer is -1: the search goes through the
    // model's own list, which stays empty until updateRegisteredPrinters has run.
    EXPECT_EQ(change.getRegisteredPrinterIndexByFavoriteData(
                  {"LX-Q4 series", "SN-B", "127.0.0.1", 0, 0, 0}),
              -1)
        << "nothing read yet";
    change.updateRegisteredPrinters();

    struct Case {
        favorite::PrinterInfoData printer;
        int32_t index;
    };
    // The last three rows each differ from a registered printer in one field: the serial number,
    // the address, then the port type. Each must give -1, so a match needs all three to agree. The
    // second row shows that 7 and 3 in the last two fields do not prevent a match.
    const Case cases[] = {
        {{"LX-Q4 series", "SN-B", "127.0.0.1", 0, 0, 0}, 1},
        // An IPv4 printer's location and interface do not count.
        {{"LX-Q4 series", "SN-A", "127.0.0.1", 0, 7, 3}, 0},
        {{"LX-Q4 series", "SN-C", "127.0.0.1", 0, 0, 0}, -1},
        {{"LX-Q4 series", "SN-A", "127.0.0.2", 0, 0, 0}, -1},
        {{"LX-Q4 series", "SN-A", "127.0.0.1", 2, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(change.getRegisteredPrinterIndexByFavoriteData(c.printer), c.index)
            << c.printer.serialNo << " " << c.printer.portName << " " << c.printer.portType;
    }
    // Two printers give the valid indexes 0 and 1. One past the end and -1, which is also the
    // search's answer for not found, both give null, so a failed search can be passed straight on.
    EXPECT_EQ(change.getRegisteredPrinter(1), bench.model->getRegisteredPrinters().at(1));
    EXPECT_EQ(change.getRegisteredPrinter(2), nullptr);
    EXPECT_EQ(change.getRegisteredPrinter(-1), nullptr);
}

// A refused record must leave the earlier one in place, neither replacing nor clearing it.
// Emptying the start-up printer takes the separate clear call at the end.
TEST(PrinterChangeEditor, KeepsOnlyAValidStartUpPrinter) {
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    change.setDefaultCurrentPrinterInfoData({"LX-Q4 series", "SN-A", "127.0.0.1", 0, 0, 0});
    // One flaw in each row: no serial number, no printer name, a negative port type. If a row were
    // accepted, the stored serial number would become empty or SN-B, and the check for SN-A would
    // fail.
    const favorite::PrinterInfoData refused[] = {
        {"LX-K1 series", "", "127.0.0.1", 0, 0, 0},
        {"", "SN-B", "127.0.0.1", 0, 0, 0},
        {"LX-K1 series", "SN-B", "127.0.0.1", -1, 0, 0},
    };
    for (const auto& printer : refused) {
        change.setDefaultCurrentPrinterInfoData(printer);
        ASSERT_TRUE(bench.context.defaultCurrentPrinterInfoData);
        EXPECT_EQ(bench.context.defaultCurrentPrinterInfoData->serialNo, "SN-A");
    }
    change.clearDefaultCurrentPrinterInfoData();
    EXPECT_FALSE(bench.context.defaultCurrentPrinterInfoData);
}

TEST(PrinterChangeEditor, ARegisteredLayoutsPaperIsChosenByItsPositionInTheList) {
    PrinterBench bench;
    PrinterChangeEditor change(bench.context);
    auto& setting = *bench.model->getPrintSetting();
    setting.fetchAll();
    // The size of this list is also the index expected for an unknown paper, so it is read from
    // the same settings that the editor will search.
    const PaperSizeDataList sizes = setting.getAllPaperSizes();
    const int32_t a3 = setting.getPaperSizeIndexByID("A3");
    ASSERT_GE(a3, 0);
    // Cleared after the fetch and the look-ups, so that what is recorded from here on comes from
    // the two choices alone.
    bench.manager->calls.clear();

    // A paper id is turned into its position in the list. An unknown id gives the list's size, one
    // past the last entry: with five sizes the valid indexes are 0 to 4 and 5 would be passed on.
    // That index still reaches the manager and the answer is Success.
    EXPECT_EQ(change.setRegisteredPaperSize("A3"), MQTResult::Success);
    EXPECT_EQ(change.setRegisteredPaperSize("no such paper"), MQTResult::Success);
    EXPECT_EQ(
        bench.manager->calls,
        std::vector<std::string>({"changeCurrentPaperSizeIndex " + std::to_string(a3),
                                  "changeCurrentPaperSizeIndex " + std::to_string(sizes.size())}));
    // Refused while a printer change or a favourite is under way.
    bench.context.isDeserializingFavorite = true;
    // The refusal also answers Success, so the result cannot tell it from a real change; the
    // unchanged number of recorded calls does.
    EXPECT_EQ(change.setRegisteredPaperSize("A3"), MQTResult::Success);
    EXPECT_EQ(bench.manager->calls.size(), 2u);
}

// The model's reactions to the other models, its print settings on the
// recording manager.
TEST(PrinterModelReactions,
     TheDefaultsFollowAPrinterChangeOnlyWithACurrentPrinterAndNoFavouriteOutsideNesting) {
    struct Case {
        bool current;
        bool applyingFavorite;
        TypeID category;
        bool reset;
    };
    // The first two rows meet every condition in two different categories. Each of the other three
    // breaks one condition: no current printer, a favourite being applied, or the nesting
    // category.
    const Case cases[] = {
        {true, false, kCategoryStandard, true},   {true, false, kCategoryArrange, true},
        {false, false, kCategoryStandard, false}, {true, true, kCategoryStandard, false},
        {true, false, kCategoryNesting, false},
    };
    for (const Case& c : cases) {
        fakes::FakeCategory category;
        auto printer = Printer::create();
        auto owned = std::make_unique<RecordingPrintSettingManager>();
        // The reference is taken before the pointer is moved into the print settings, after which
        // owned is empty. It stays usable through the row because the printer, which is declared
        // earlier, lives until the row ends.
        RecordingPrintSettingManager& manager = *owned;
        printer->getPrintSetting()->initializeAtStartup(std::move(owned), true, false,
                                                        MarginBorderlessLevel::Level1, "en",
                                                        nullptr, nullptr, &category);
        printer->getPrintSetting()->fetchAll();
        if (c.current) {
            printer->setCurrentPrinter(PrinterInfo::create());
        }
        if (c.applyingFavorite) {
            // Nothing ends the favourite again in this row. That does not reach the next one, as
            // each row makes its own printer and manager.
            printer->preDeserializeFavorite();
        }
        // Start-up and the first fetch also call the manager. Clearing here leaves the calls of
        // the three reactions, which the comparison below needs to find at the very start of the
        // record.
        manager.calls.clear();
        printer->updatePrintSettingAfterPrinterChange(ColorModeID::ICCProfile,
                                                      TypeInfo::create(c.category, "category"));
        printer->updatePrintSettingAfterLayoutCategoryChange();
        // The aspect ratio of the fit-to-roll mode is not switched on in this test, so the layout
        // reaction has no refit to ask for in any row.
        EXPECT_FALSE(printer->updatePrintSettingAfterLayoutChange());
        const std::vector<std::string> reset = {"changeCurrentFitRollMode 1", "initializeToDefault",
                                                "changeCurrentColorMode", "changePrintHeadWay 0"};
        if (c.reset) {
            ASSERT_GE(manager.calls.size(), reset.size()) << c.category;
            // Only the first four calls are compared, since more may follow them. The size is
            // asserted beforehand because stepping four places into a shorter vector would be
            // undefined.
            EXPECT_EQ(std::vector<std::string>(manager.calls.begin(),
                                               manager.calls.begin() + reset.size()),
                      reset)
                << c.category;
        } else {
            // While nesting with a current printer other calls may still be made, so this branch
            // rules out the reset alone. The stricter check for no calls at all follows for the
            // rows without a printer or with a favourite.
            EXPECT_EQ(manager.count("initializeToDefault"), 0u) << c.category;
        }
        // Without a current printer, or while a favourite is applied, none
        // of the three reactions does anything.
        if (!c.current || c.applyingFavorite) {
            EXPECT_TRUE(manager.calls.empty()) << c.current << c.applyingFavorite;
        }
    }
}

TEST(PrinterModelReactions, AChangedLayoutAsksForARefitOnlyWhenTheFitRollAspectRatioWasTaken) {
    struct Case {
        bool current;
        bool applyingFavorite;
        bool aspectRatioMode;
        bool refit;
        size_t aspectRatioCalls;
    };
    // The first row meets all three conditions and each later row takes one away: the mode, the
    // current printer, then the absence of a favourite. The refit answer and the single aspect
    // ratio call come and go together.
    const Case cases[] = {
        {true, false, true, true, 1},
        {true, false, false, false, 0},
        {false, false, true, false, 0},
        {true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << c.applyingFavorite << c.aspectRatioMode);
        fakes::FakeCategory category;
        auto printer = Printer::create();
        auto owned = std::make_unique<RecordingPrintSettingManager>();
        RecordingPrintSettingManager& manager = *owned;
        const auto setting = printer->getPrintSetting();
        setting->initializeAtStartup(std::move(owned), true, false, MarginBorderlessLevel::Level1,
                                     "en", nullptr, nullptr, &category);
        setting->fetchAll();
        if (c.current) {
            printer->setCurrentPrinter(PrinterInfo::create());
        }
        if (c.applyingFavorite) {
            printer->preDeserializeFavorite();
        }
        // Set before the record is cleared, so a call made by the setter itself cannot be taken
        // for one made by the reaction.
        setting->setIsAspectRatioFitRollMode(c.aspectRatioMode);
        manager.calls.clear();
        EXPECT_EQ(printer->updatePrintSettingAfterLayoutChange(), c.refit);
        // Without a slot the aspect ratio goes back to the library's own.
        EXPECT_EQ(manager.count("resetFitRollAspectRatio"), c.aspectRatioCalls);
    }
}

// ---- the model on the printer library's manager

class PrinterModel : public PrinterModelTest {
protected:
    // Unlike the tests above, no recording manager is handed over, so the model works on the
    // library's own. Printers are registered before this call when a test wants them in the list
    // that start-up reads.
    void startModel() {
        printer_->initializeAtStartup(false, true, false, MarginBorderlessLevel::Level1, "en",
                                      nullptr, nullptr, &category_);
    }

    // Declared before the printer, so it is destroyed after it. The model is given this object's
    // address at start-up and must not outlive it.
    fakes::FakeCategory category_;
    std::shared_ptr<Printer> printer_ = Printer::create();
};

TEST_F(PrinterModel, StartsWithTheRegisteredPrintersAndNoCurrentOne) {
    registerRollPrinter("SN-A");
    registerRollPrinter("SN-B");
    // Both objects exist before start-up, so others can take hold of them early. The check after
    // startModel shows that the settings use this same ability object.
    ASSERT_NE(printer_->getPrintSetting(), nullptr);
    ASSERT_NE(printer_->getPrintAbility(), nullptr);
    startModel();
    EXPECT_EQ(printer_->getPrintSetting()->getPrintAbility(), printer_->getPrintAbility());
    EXPECT_EQ(serialsIn(printer_->getRegisteredPrinters()),
              std::vector<std::string>({"SN-A", "SN-B"}));
    EXPECT_EQ(printer_->getCurrentPrinterInfo(), nullptr);
    EXPECT_FALSE(printer_->isNestingSupported());

    // Start-up fills the list but chooses no printer. This call makes the first one current, which
    // the remaining checks depend on.
    printer_->updatePrinters();
    ASSERT_EQ(printer_->getCurrentPrinterInfo(), printer_->getRegisteredPrinter(0));
    bool changed = false;
    // Index 0 is already current, so nothing switches and the flag is false. The settings are
    // still read again, which is what gives the paper size and roll width checked below.
    EXPECT_EQ(printer_->changeCurrentPrinter(0, &changed), MQTResult::Success);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(printer_->isRollPaperSupported());
    EXPECT_FALSE(printer_->getCurrentPaperSizeID().empty());
    EXPECT_TRUE(printer_->isAvailablePaperSize(printer_->getCurrentPaperSizeID()));
    EXPECT_FALSE(printer_->isAvailablePaperSize("no such paper"));
    EXPECT_GT(printer_->getRollpaperWidthBeforeCurrentPrinterChange(), 0u);
}

TEST_F(PrinterModel, ASwitchToTheSheetPrinterRereadsItsSettingsAndRecordsTheirRollWidth) {
    // Registered while the emulator is still the roll printer, before it is started as the sheet
    // one. The order also fixes the indexes: SN-Q is 0 and SN-K is 1.
    registerRollPrinter("SN-Q");
    startEmulator("lx-k1");
    registerPrinter("LX-K1 series", "SN-K");
    startModel();
    printer_->updatePrinters();
    ASSERT_EQ(printer_->changeCurrentPrinter(0, nullptr), MQTResult::Success);
    EXPECT_TRUE(printer_->isRollPaperSupported());
    EXPECT_GT(printer_->getRollpaperWidthBeforeCurrentPrinterChange(), 0u);
    // Taken while the roll printer's settings are loaded, so they can be compared after the
    // switch. The option is compared as a pointer, which would also notice a new object with equal
    // contents.
    const auto rollOption = printer_->getPrintSetting()->getRollPaperOption();
    const int32_t rollWidth = printer_->getPrintSetting()->getRollPaperWidth();

    bool changed = false;
    EXPECT_EQ(printer_->changeCurrentPrinter(1, &changed), MQTResult::Success);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(printer_->isRollPaperSupported());
    // A printer whose roll width does not apply leaves the roll option as
    // the last roll printer filled it.
    EXPECT_NE(dp::print::PrinterManager::instance().currentPrinter()->rollMediaWidth().status(),
              dp::PrintSettingStatus::Available);
    EXPECT_EQ(printer_->getPrintSetting()->getRollPaperOption(), rollOption);
    EXPECT_EQ(printer_->getPrintSetting()->getRollPaperWidth(), rollWidth);
    EXPECT_EQ(printer_->getRollpaperWidthBeforeCurrentPrinterChange(),
              static_cast<uint32_t>(printer_->getPrintSetting()->getRollPaperWidth()));
    // The model's current printer moves only with the printer list.
    EXPECT_EQ(printer_->getCurrentPrinterInfo(), printer_->getRegisteredPrinter(0));
    // The library has been on index 1 since the switch, while the model still named index 0.
    // Reading the list again brings the two together.
    printer_->updatePrinters();
    EXPECT_EQ(printer_->getCurrentPrinterInfo(), printer_->getRegisteredPrinter(1));
}

TEST_F(PrinterModel, ACloneSharesTheRecordsAndAbilitiesButNotTheSettings) {
    registerRollPrinter("SN-A");
    startModel();
    printer_->updatePrinters();
    printer_->setDefaultCurrentPrinterInfoData({"LX-Q4 series", "SN-A", "127.0.0.1", 0, 0, 0});
    // Besides loading the settings, this records a roll width in the original, so the 0 expected
    // in the copy at the end shows that the recorded width is not carried over.
    ASSERT_EQ(printer_->changeCurrentPrinter(0, nullptr), MQTResult::Success);
    // Listening covers just the clone call, so an empty record means that copying announces
    // nothing on the original. The observer is removed before the checks, as it is a local object
    // and the printer belongs to the fixture.
    RecordingObserver heard;
    printer_->addObserver(&heard);

    const auto copy = printer_->clone();
    printer_->removeObserver(&heard);
    EXPECT_TRUE(heard.ids.empty());
    EXPECT_EQ(copy->getRegisteredPrinters(), printer_->getRegisteredPrinters());
    EXPECT_EQ(copy->getCurrentPrinterInfo(), printer_->getCurrentPrinterInfo());
    EXPECT_EQ(copy->getPrintAbility(), printer_->getPrintAbility());
    ASSERT_NE(copy->getPrintSetting(), nullptr);
    // The settings are another object with the same values, as the equal paper size id shows. A
    // later change in the copy therefore does not write into the original's settings, whereas the
    // ability object is shared by both.
    EXPECT_NE(copy->getPrintSetting(), printer_->getPrintSetting());
    EXPECT_EQ(copy->getCurrentPaperSizeID(), printer_->getCurrentPaperSizeID());
    ASSERT_TRUE(copy->context().defaultCurrentPrinterInfoData);
    EXPECT_EQ(copy->context().defaultCurrentPrinterInfoData->serialNo, "SN-A");
    EXPECT_EQ(copy->getRollpaperWidthBeforeCurrentPrinterChange(), 0u);
}

} // namespace
} // namespace qmk::model::testing
