// The status queries, the installed-paper queries and the job options against
// the emulator's roll printer, registered with the process-wide printer
// manager through the printer library and its real plug-ins. Each case
// switches the emulator's documents as it needs.
#include "qmk/printsettings/DpBoxNumber.h"
#include "qmk/printsettings/DpJobExecutionMode.h"
#include "qmk/printsettings/DpJobExecutionTiming.h"
#include "qmk/printsettings/DpJobName.h"
#include "qmk/printsettings/DpPrintSettingInputBin.h"
#include "qmk/printsettings/DpPrintSettingMediaType.h"
#include "qmk/printsettings/DpPrintSettingPaperSize.h"
#include "qmk/printsettings/DpPrintSettingPrintColorMode.h"
#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"
#include "qmk/printsettings/DpResult.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/ReceiveStatus.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/PrinterFolderFixture.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/printsettings/IPrintSettingManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;
using dp::discovery::OptionalRetrySetting;
using dp::discovery::RetrySetting;

// The process-wide printer store keeps the folder it was first made in: one
// folder per test process, removed when the process ends.
class PrinterStoreFolder : public ::testing::Environment {
public:
    // The path is worked out on the first call and kept, so SetUp and the final removal use the
    // same folder. With a cache folder of /c and process id 42 it is /c/printsettings-store-42;
    // the id keeps test processes that run side by side apart.
    static const std::string& path() {
        static const std::string folder = [] {
            // getenv gives null for an unset variable, and the current folder is used then.
            const char* cache = std::getenv("XDG_CACHE_HOME");
            return (fs::path(cache ? cache : ".") /
                    ("printsettings-store-" + std::to_string(::getpid())))
                .string();
        }();
        return folder;
    }
    // Runs once, after the last test, when no test needs the store any more. remove_all accepts a
    // folder that was not created.
    void TearDown() override { fs::remove_all(path()); }
};

// The registration happens while globals are initialised, before the tests run. The test framework
// takes ownership of the object, so it is not deleted here, and the variable exists just to hold
// the call's result.
[[maybe_unused]] ::testing::Environment* const printerStoreFolder =
    ::testing::AddGlobalTestEnvironment(new PrinterStoreFolder);

// Quick exchanges: no connect retries, five seconds a command.
const RetrySetting kNoRetry(0, 0);
// The third number is the timeout of a command; the first two are the retry count and interval,
// both zero.
const std::vector<OptionalRetrySetting> kFiveSeconds{OptionalRetrySetting(0, 0, 5)};

// Keeps every range it is given, so a test can tell one call from none or from several. The job
// options test relies on this to show that the other fetches leave the box range alone.
class RecordedBoxRange : public IJobBoxConfiguration {
public:
    void setBoxNumberRange(std::shared_ptr<Range> range) override { ranges.push_back(range); }
    std::vector<std::shared_ptr<Range>> ranges;
};

class EmulatorQueries : public TestFolder {
protected:
    // The order matters: the data folder is set before the library's store is first used, since
    // the store stays with the folder it starts in. The emulator must be running before its port
    // can be passed on through the environment.
    void SetUp() override {
        TestFolder::SetUp();
        ::setenv("XDG_DATA_HOME", PrinterStoreFolder::path().c_str(), 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        // Both documents are copied out before the profile is moved into the emulator, because a
        // moved-from profile can no longer be relied on. They stay unedited and serve as the base
        // for each test's changes.
        capability_ = profile->documents.at("capability");
        status_ = profile->documents.at("status");
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
    }
    // The printer manager is shared by the whole process, so a printer left here would turn up in
    // the next test. Removing index 0 moves the rest down, which is why the loop keeps the same
    // index. The emulator goes after the printers that point to it.
    void TearDown() override {
        auto& manager = dp::print::PrinterManager::instance();
        while (manager.numOfPrinters() > 0) {
            manager.removePrinter(0);
        }
        printer_.reset();
        TestFolder::TearDown();
    }

    // Zero means success for both adding and choosing the printer. The progress callback does
    // nothing. A failed assertion leaves this helper but not the test that called it.
    void registerPrinter() {
        auto& manager = dp::print::PrinterManager::instance();
        const auto info = manager.createAdditionalPrinterInfo(
            emulatortest::emulatorRollPrinter(), emulatortest::quickOption(),
            dp::discovery::PrinterAddProgress([](unsigned char, unsigned char) {}));
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(manager.addPrinter(info), 0u);
        ASSERT_EQ(manager.setCurrentPrinterIndex(0), 0u);
        ASSERT_NE(manager.currentPrinter(), nullptr);
    }
    // Edits start from the untouched status, not from the document now in use, so calls do not add
    // up. Text removed by one call is there again for the next one to replace.
    void useStatus(const std::vector<std::pair<std::string, std::string>>& edits) {
        printer_->setDocument("status", settingtest::edited(status_, edits));
    }
    // Reads the status file that the library keeps for the printer at index 0, so a test can
    // compare the text before and after an exchange.
    std::string storedStatus() const {
        return settingtest::readText(dp::printer_entry::EntryPrinterManager::instance()
                                         ->getPrinter(0)
                                         .printStatusFilePath());
    }
    static common::ProgressInfo noCancel() {
        return common::ProgressInfo([](common::ProgressInfo&) { return false; });
    }
    // Gives the first bin with the id, or null when there is none. For an answer that holds the
    // same id twice, the second bin cannot be reached this way.
    static std::shared_ptr<InputBin> binOf(const DpPrintSettingInputBin::InputBins& bins,
                                           const std::string& id) {
        for (const auto& bin : bins) {
            if (bin->getId() == id) {
                return bin;
            }
        }
        return nullptr;
    }

    std::string capability_;
    std::string status_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

// Used as search text and as replacement in the status document, so it has to match that document
// character for character, attribute and closing tag included. The id ending in 101 belongs to the
// source that the answers call ROLL_01.
constexpr const char* kP2CustomType =
    "<ravo:current_custom_papertype "
    "physicalinputbin=\"inputbin_p2\">custom-media-type-tenzo-00000000-0000-0000-0000-000000000101"
    "</ravo:current_custom_papertype>";
constexpr const char* kP3CustomType =
    "<ravo:current_custom_papertype "
    "physicalinputbin=\"inputbin_p3\">custom-media-type-tenzo-00000000-0000-0000-0000-000000000102"
    "</ravo:current_custom_papertype>";

TEST_F(EmulatorQueries, WithoutAnOutputOrAPrinterNothingIsAsked) {
    ReceiveStatus status(noCancel());
    std::vector<dp::discovery::InkStatus> inks;
    EXPECT_EQ(status.receiveInkStatus(&inks), 1u);
    // A null output gives 6 even with no printer registered, while a valid one gives 1. The
    // argument is therefore checked before the printer is looked for.
    EXPECT_EQ(status.receiveMacAddress(nullptr), 6u);
    std::vector<dp::discovery::MacAddressInfo> macs;
    EXPECT_EQ(status.receiveMacAddress(&macs), 1u);
    EXPECT_TRUE(DpPrintSettingRollPaperOption::getRollPaperSizeWidth().empty());
    EXPECT_FALSE(DpPrintSettingMediaType::isCurrentMediaPlain());
    EXPECT_FALSE(DpPrintSettingPrintColorMode::isCurrentColorModeColor());
    MQTResult result = MQTResult::Success;
    EXPECT_TRUE(
        DpPrintSettingInputBin::fetchPaperInfosInInputBins({}, {}, noCancel(), result).empty());
    // Without a printer the result is Nothing, which sets this apart from a printer that was asked
    // and reported no paper: that case gives an empty answer too, but with Success.
    EXPECT_EQ(result, MQTResult::Nothing);

    registerPrinter();
    // Registering has already exchanged commands, so the count is taken afterwards. An equal count
    // at the end shows that the three calls with a null output sent nothing to the printer.
    const size_t commands = printer_->record().commands.size();
    EXPECT_EQ(status.receiveInkStatus(nullptr), 6u);
    EXPECT_EQ(status.receiveCurrentPaperInfo(nullptr), 6u);
    EXPECT_EQ(status.receiveAdjustCalibration(nullptr), 6u);
    EXPECT_EQ(printer_->record().commands.size(), commands);
}

TEST_F(EmulatorQueries, TheOptionTakesTheLibraryDefaultsUnlessRetriesAreGiven) {
    ReceiveStatus status(noCancel());
    const auto plain = status.makeCommunicationOption(nullptr, nullptr, nullptr);
    EXPECT_EQ(plain.connectRetry().count(), 5u);
    EXPECT_EQ(plain.connectRetry().interval(), 5u);
    EXPECT_EQ(plain.usbRetry().count(), 0u);
    EXPECT_EQ(plain.usbRetry().interval(), 0u);
    EXPECT_TRUE(plain.optionalRetryList().empty());
    // The option carries the address of the status object itself as the callback's parameter, so
    // it must not be used after that object is gone.
    EXPECT_EQ(plain.cancelCallbackParam(), &status);
    ASSERT_NE(plain.cancelCallbackFunc(), nullptr);

    // Two retries at an interval of 3. Each argument stands by itself: the null ones in the first
    // call fell back to the defaults, and the ones given here replace them.
    const RetrySetting usb(2, 3);
    const auto given = status.makeCommunicationOption(&kNoRetry, &usb, &kFiveSeconds);
    EXPECT_EQ(given.connectRetry().count(), 0u);
    EXPECT_EQ(given.usbRetry().interval(), 3u);
    ASSERT_EQ(given.optionalRetryList().size(), 1u);
    EXPECT_EQ(given.optionalRetryList()[0].timeout(), 5u);
    // A null parameter counts as not cancelled, so the callback can be called without an object
    // behind it.
    EXPECT_EQ(ReceiveStatus::cancelCallback(nullptr), 0);
    EXPECT_EQ(ReceiveStatus::cancelCallback(&status), 0);
}

TEST_F(EmulatorQueries, AStoppedPrinterIsACommunicationProblemAndKeepsTheStoredStatus) {
    registerPrinter();
    ReceiveStatus status(noCancel());
    std::vector<dp::discovery::InkStatus> inks;
    // A successful exchange comes first, so there is a stored status for the failed one to leave
    // alone.
    ASSERT_EQ(status.receiveInkStatus(&inks, &kNoRetry, nullptr, &kFiveSeconds), 0u);
    EXPECT_FALSE(inks.empty());

    const std::string stored = storedStatus();
    printer_->stop();
    // The short settings matter here: with the defaults, the stopped printer would be tried again
    // five times at an interval of 5. The exact code is not fixed by the test, just that it is a
    // failure which maps to a communication problem.
    const dp::Result failed = status.receiveInkStatus(&inks, &kNoRetry, nullptr, &kFiveSeconds);
    EXPECT_NE(failed, 0u);
    EXPECT_EQ(DpResult::toMQTResult(failed), MQTResult::PrinterCommunication) << failed;
    EXPECT_EQ(storedStatus(), stored);
}

TEST_F(EmulatorQueries, TheExchangesCancelCallbackAsksTheCallersProgress) {
    // Both variables are captured by reference and declared before the status object, so they
    // outlive it. Changing cancel later changes the answer of the option that has already been
    // made.
    bool cancel = false;
    int asked = 0;
    ReceiveStatus status(common::ProgressInfo([&](common::ProgressInfo&) {
        ++asked;
        return cancel;
    }));
    const auto option = status.makeCommunicationOption(&kNoRetry, nullptr, &kFiveSeconds);
    ASSERT_NE(option.cancelCallbackFunc(), nullptr);
    EXPECT_EQ(option.cancelCallbackFunc()(option.cancelCallbackParam()), 0);
    cancel = true;
    EXPECT_NE(option.cancelCallbackFunc()(option.cancelCallbackParam()), 0);
    EXPECT_TRUE(status.isCanceling());
    // Three questions in all: the two calls through the option and the one by isCanceling. No
    // answer is remembered between them, so each one runs the caller's function again.
    EXPECT_EQ(asked, 3);
}

TEST_F(EmulatorQueries, PaperInfosChangeTheCallersBinsAndAddTheOthersToTheAnswerOnly) {
    registerPrinter();
    auto roll1 = InputBin::create();
    roll1->setId("ROLL_01");
    roll1->setName("Mine");
    const DpPrintSettingInputBin::InputBins bins{roll1};
    auto loaded = MediaTypeData::create();
    // The same id that the status reports for the first roll, which is how the loaded media is
    // matched to the bin.
    loaded->setId("custom-media-type-tenzo-00000000-0000-0000-0000-000000000101");

    MQTResult result = MQTResult::Nothing;
    const auto answer =
        DpPrintSettingInputBin::fetchPaperInfosInInputBins(bins, {loaded}, noCancel(), result);
    EXPECT_EQ(result, MQTResult::Success);
    // The caller's bin comes first, followed by the second roll that the printer reported and the
    // caller did not pass in.
    ASSERT_EQ(answer.size(), 2u);
    // The same object as the caller's, so the roll and media found by the query are written into
    // it. Its name stays "Mine", whereas the added bin gets a name from the query.
    EXPECT_EQ(answer[0], roll1);
    EXPECT_EQ(roll1->getName(), "Mine");
    EXPECT_TRUE(roll1->getIsRollPaper());
    EXPECT_EQ(roll1->getInstalledMediaType(), loaded);
    ASSERT_NE(roll1->getInstalledRollPaperInfo(), nullptr);
    // The width counts hundredths of a millimetre, so 60960 is 609.6 mm and the 43180 of the
    // second roll is 431.8 mm.
    EXPECT_EQ(roll1->getInstalledRollPaperInfo()->getWidth_100mm(), 60960u);
    EXPECT_EQ(answer[1]->getId(), "ROLL_02");
    EXPECT_FALSE(answer[1]->getName().empty());
    EXPECT_EQ(answer[1]->getInstalledRollPaperInfo()->getWidth_100mm(), 43180u);
    EXPECT_EQ(bins.size(), 1u);

    // A media type id the list lacks clears the bin's media.
    DpPrintSettingInputBin::fetchPaperInfosInInputBins(bins, {}, noCancel(), result);
    EXPECT_EQ(roll1->getInstalledMediaType(), nullptr);
}

TEST_F(EmulatorQueries, TheAutomaticRollReportsLikeTheOthersAndTheSheetBinGetsNoRoll) {
    registerPrinter();
    // Renames the source inputbin_p3 from ROLL_02 to ROLL_AUTO in the capability document alone.
    // The status still reports the same roll for that source, so the automatic bin is expected to
    // have the width of 43180.
    printer_->setDocument(
        "capability",
        settingtest::edited(capability_, {{"<ravo:physicalinputbinid "
                                           "physicalinputbin=\"inputbin_p3\">ROLL_02<",
                                           "<ravo:physicalinputbinid "
                                           "physicalinputbin=\"inputbin_p3\">ROLL_AUTO<"}}));
    // The sheet source is added behind the second roll's entry, with a paper size and a width of
    // 21000. That width must not turn into a roll, so the sheet bin's roll information is expected
    // to be null.
    useStatus(
        {{kP3CustomType, std::string(kP3CustomType) +
                             "<ravo:current_custom_papertype physicalinputbin=\"inputbin_p1\">plain"
                             "</ravo:current_custom_papertype>"
                             "<ravo:currentpapersize physicalinputbin=\"inputbin_p1\">iso_a4"
                             "</ravo:currentpapersize>"
                             "<ravo:current_papersize_width physicalinputbin=\"inputbin_p1\">21000"
                             "</ravo:current_papersize_width>"}});
    MQTResult result = MQTResult::Nothing;
    const auto answer =
        DpPrintSettingInputBin::fetchPaperInfosInInputBins({}, {}, noCancel(), result);
    EXPECT_EQ(result, MQTResult::Success);
    const auto automatic = binOf(answer, "ROLL_AUTO");
    const auto first = binOf(answer, "ROLL_01");
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(automatic->getIsRollPaper());
    EXPECT_EQ(automatic->getInputBinType(), dp::InputBinType::Roll);
    ASSERT_NE(automatic->getInstalledRollPaperInfo(), nullptr);
    EXPECT_EQ(automatic->getInstalledRollPaperInfo()->getWidth_100mm(), 43180u);
    ASSERT_NE(first->getInstalledRollPaperInfo(), nullptr);
    const auto sheet = binOf(answer, "CUT_SHEET");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getInputBinType(), dp::InputBinType::CutSheet);
    EXPECT_FALSE(sheet->getIsRollPaper());
    EXPECT_EQ(sheet->getInstalledRollPaperInfo(), nullptr);
}

TEST_F(EmulatorQueries, NoSourcesGiveAnEmptyAnswerAndASourceReportedTwiceAppearsTwice) {
    registerPrinter();
    // With both entries taken out the status names no source. The printer has still been asked, so
    // the empty answers come with Success.
    useStatus({{kP2CustomType, ""}, {kP3CustomType, ""}});
    MQTResult result = MQTResult::Nothing;
    EXPECT_TRUE(
        DpPrintSettingInputBin::fetchMediaTypesInInputBins({}, {}, noCancel(), result).empty());
    EXPECT_EQ(result, MQTResult::Success);
    // Set back to Nothing so that the second query has to write Success itself and cannot pass on
    // the value left by the first.
    result = MQTResult::Nothing;
    EXPECT_TRUE(
        DpPrintSettingInputBin::fetchPaperInfosInInputBins({}, {}, noCancel(), result).empty());
    EXPECT_EQ(result, MQTResult::Success);

    // This starts again from the original status, so the first roll's entry is back, and the
    // second one is replaced by a copy of it. The same source is then reported twice and gives two
    // bins named ROLL_01.
    useStatus({{kP3CustomType, kP2CustomType}});
    auto custom = MediaTypeData::create();
    custom->setId("custom-media-type-tenzo-00000000-0000-0000-0000-000000000101");
    const auto twice =
        DpPrintSettingInputBin::fetchMediaTypesInInputBins({}, {custom}, noCancel(), result);
    EXPECT_EQ(result, MQTResult::Success);
    ASSERT_EQ(twice.size(), 2u);
    for (const auto& bin : twice) {
        EXPECT_EQ(bin->getId(), "ROLL_01");
        EXPECT_EQ(bin->getInstalledMediaType(), custom);
        EXPECT_FALSE(bin->getName().empty());
    }

    // A stopped printer: an empty answer and the mapped result.
    printer_->stop();
    EXPECT_TRUE(
        DpPrintSettingInputBin::fetchMediaTypesInInputBins({}, {}, noCancel(), result).empty());
    // The bins are empty here as they are for a printer without sources, so a caller needs the
    // result to tell the two apart.
    EXPECT_NE(result, MQTResult::Success);
}

TEST_F(EmulatorQueries, TheQueriesAnswerWhatTheCurrentPrinterSays) {
    registerPrinter();
    // The expected values are taken from the library's configuration of the same printer, not
    // written out, so the test checks that the answers are passed on unchanged, whatever the
    // emulator reports.
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    EXPECT_EQ(DpPrintSettingRollPaperOption::getRollPaperSizeWidth(),
              configuration->getRollPaperSizeWidth());
    EXPECT_EQ(DpPrintSettingMediaType::isCurrentMediaPlain(), configuration->isCurrentMediaPlain());
    EXPECT_EQ(DpPrintSettingMediaType::isRecommended25mmMarginMedia(),
              configuration->isRecommended25mmMarginMedia());
    EXPECT_EQ(DpPrintSettingMediaType::isRecommendedMonochromeMedia(),
              configuration->isRecommendedMonochromeMedia());
    EXPECT_EQ(DpPrintSettingPaperSize::isRecommended25mmMarginCurrentPapersize(),
              configuration->isRecommended25mmMarginCurrentPapersize());
    EXPECT_EQ(DpPrintSettingPrintColorMode::isCurrentColorModeColor(),
              configuration->isCurrentColorModeColor());
    EXPECT_TRUE(DpPrintSettingInputBin::isRollPaper("ROLL_AUTO"));
    EXPECT_FALSE(DpPrintSettingInputBin::isRollPaper("CUT_SHEET"));
}

TEST_F(EmulatorQueries, APrinterWithoutAJobBoxGivesTheBoxRangeOneToTwentyNine) {
    registerPrinter();
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    // The range from 1 to 29 stands in for a missing job box. Were the box available, the
    // printer's own range could apply and the numbers below would prove nothing.
    ASSERT_NE(configuration->jobBoxNumber().status(), dp::PrintSettingStatus::Available);
    RecordedBoxRange recorded;
    DpBoxNumber::fetch(*configuration, recorded);
    ASSERT_EQ(recorded.ranges.size(), 1u);
    EXPECT_EQ(recorded.ranges[0]->getMin(), 1);
    EXPECT_EQ(recorded.ranges[0]->getMax(), 29);
}

TEST_F(EmulatorQueries, JobOptionsReachTheCurrentPrintersConfiguration) {
    registerPrinter();
    auto& manager = dp::print::PrinterManager::instance();
    // Asks the manager for the current printer on each call, so the value is read after the change
    // and not from a configuration fetched earlier.
    const auto timing = [&] {
        return static_cast<int32_t>(manager.currentPrinter()->jobExecutionTimming().currentValue());
    };
    // True gives 1 and false gives 0. Going both ways shows that the second call really writes the
    // value, whatever the printer started with.
    ASSERT_TRUE(DpJobExecutionTiming::changeCurrentJobExecutionTiming(manager, true));
    EXPECT_EQ(timing(), 1);
    ASSERT_TRUE(DpJobExecutionTiming::changeCurrentJobExecutionTiming(manager, false));
    EXPECT_EQ(timing(), 0);
    // The roll printer does not keep jobs: only the immediate mode is taken.
    EXPECT_TRUE(DpJobExecutionMode::changeCurrentJobExecutionMode(manager, false));
    EXPECT_FALSE(DpJobExecutionMode::changeCurrentJobExecutionMode(manager, true));
    // The refused mode must leave the accepted one in force, so the value is still 0 after the
    // failed call.
    EXPECT_EQ(static_cast<int32_t>(manager.currentPrinter()->jobExecutionMode().currentValue()), 0);
    // Both sides set box 3, the left one through the wrapper. Equal results show that the wrapper
    // hands back the manager's own answer, be it success or failure.
    EXPECT_EQ(DpBoxNumber::changeCurrentBoxNumber(manager, 3), manager.setBoxNumber(3));
    RecordedBoxRange untouched;
    DpJobName::fetch(*manager.currentPrinter(), untouched);
    DpJobExecutionMode::fetch(*manager.currentPrinter(), untouched);
    DpJobExecutionTiming::fetch(*manager.currentPrinter(), untouched);
    EXPECT_TRUE(untouched.ranges.empty());
}

TEST_F(EmulatorQueries,
       TheModelsLoadedPaperQueryRunsOnCopiesAndItsAnswerReachesTheModelOnTheMainThread) {
    registerPrinter();
    fakes::FakeCategory category;
    // Nesting limits the query to roll bins. It is set before the query is taken, so the sheet bin
    // below is in the model's list but not in the answer.
    category.category = kCategoryNesting;
    auto model = PrintSetting::create();
    model->initializeAtStartup(nullptr, false, false, MarginBorderlessLevel::Level0, "en", nullptr,
                               nullptr, &category);
    auto roll = InputBin::create();
    roll->setId("ROLL_01");
    roll->setInputBinType(dp::InputBinType::Roll);
    auto sheet = InputBin::create();
    sheet->setId("CUT_SHEET");
    model->setAllInputBins({roll, sheet}, 0);

    // Taken on the main thread before the worker starts. From then on the worker uses the query's
    // copies and does not need the model.
    const auto query = model->takeInputBinQuery();
    MQTResult result = MQTResult::Nothing;
    DpPrintSettingInputBin::InputBins answer;
    // The worker writes to answer and result by reference, so neither is read until it has been
    // joined, and all three captured objects are declared before the thread.
    std::thread worker([&] { answer = query.filteredPaperInfosInInputBins(noCancel(), result); });
    // The model's lists may change meanwhile; the query reads its copies.
    model->setMediaTypes({MediaTypeData::create()});
    worker.join();

    EXPECT_EQ(result, MQTResult::Success);
    ASSERT_EQ(answer.size(), 2u) << "only the roll bins while nesting";
    EXPECT_EQ(answer[0]->getId(), "ROLL_01");
    // The answer holds a copy with the same id, not the model's bin. That is what lets the worker
    // fill in paper details without changing the model from another thread.
    EXPECT_NE(answer[0], roll);
    EXPECT_EQ(roll->getInstalledRollPaperInfo(), nullptr) << "the model's bin is not touched";

    // This step moves the result into the model, on the main thread after the join. The roll bin
    // gets its width of 60960 here, and the sheet bin, which the answer does not contain, stays
    // without a roll.
    model->applyInputBinQueryAnswer(answer);
    ASSERT_NE(roll->getInstalledRollPaperInfo(), nullptr);
    EXPECT_EQ(roll->getInstalledRollPaperInfo()->getWidth_100mm(), 60960u);
    EXPECT_EQ(sheet->getInstalledRollPaperInfo(), nullptr);
}

TEST_F(EmulatorQueries, TheModelInstallsTheLoadedRollsInItsOfferedBinsOnly) {
    registerPrinter();
    const auto loaded = DpPrintSettingRollPaperOption::getRollPaperSizeWidth();
    ASSERT_FALSE(loaded.empty());
    auto model = PrintSetting::create();
    auto roll = InputBin::create();
    // Each loaded pair holds the id of the roll width first and the id of the bin second. The bin
    // is named after the second and the known roll below after the first, so the two can be
    // brought together.
    roll->setId(loaded.front().second);
    roll->setInputBinType(dp::InputBinType::Roll);
    auto sheet = InputBin::create();
    sheet->setId("CUT_SHEET");
    // The sheet bin starts with a roll on purpose of the check: null at the end then means that
    // the update cleared it, not that it was empty from the start.
    sheet->setInstalledRollPaperInfo(RollPaperInfo::create());
    model->setAllInputBins({roll, sheet}, 0);
    auto option = RollPaperOption::create();
    auto known = RollPaperInfo::create();
    known->setId(loaded.front().first);
    // The width plays no part in the match. The roll is found by its id, and the bin receives this
    // very object from the option, with its 12345.
    known->setWidth_100mm(12345);
    option->setRollPaperOptions({known});
    model->setRollPaperOption(option);

    model->updateRollPaperInfosInInputBins();
    EXPECT_EQ(roll->getInstalledRollPaperInfo(), known);
    EXPECT_EQ(sheet->getInstalledRollPaperInfo(), nullptr);

    // A width the option does not list installs nothing.
    option->setRollPaperOptions({});
    // The option was emptied in place and the model holds the same object, so it does not have to
    // be set again. The roll installed by the first update is taken out, not kept.
    model->updateRollPaperInfosInInputBins();
    EXPECT_EQ(roll->getInstalledRollPaperInfo(), nullptr);
}

} // namespace
} // namespace qmk::model
