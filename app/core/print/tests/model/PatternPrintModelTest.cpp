// The pattern print's own main model beside a started application model on
// the printer emulator: what it copies, which papers it offers, the page it
// builds, what it hands back, and the printer library following whichever
// model is active.
#include "JpegFixture.h"
#include "MainModelFixture.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/print/PatternPrintMode.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/VuriraZovovLibService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

// A null paper becomes an empty id instead of being skipped, so that positions and count still
// match the list.
std::vector<std::string> paperIds(const PaperSizeDataList& papers) {
    std::vector<std::string> ids;
    for (const auto& paper : papers) {
        ids.push_back(paper ? paper->getId() : "");
    }
    return ids;
}

// Asks the printer library and no model, which lets a test tell what was sent from what a model
// merely holds. Empty when the library has no current printer.
std::string libraryPaper() {
    const auto current = dp::print::PrinterManager::instance().currentPrinter();
    return current ? current->papersize().currentValue() : "";
}

// Holds the application model, started in SetUp, and the pattern model, which stays null until a
// test calls open() or assigns one itself.
class PatternPrintModel : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        ASSERT_TRUE(imageManager_->registerImageLoader(&loader_));
        // The printer is registered and made current before the model is created, so that startup
        // already finds it.
        registerRollPrinter("SN-A");
        ASSERT_TRUE(PrinterInfoManager().setCurrentPrinterIndex(0));
        app = createModel();
        app->initializeAtStartup();
        // The registered printer becomes the application's current one.
        app->getMediator()->operateModel([&] {
            app->getPrinter()->setCurrentPrinter(app->getPrinter()->getRegisteredPrinter(0));
            return app->getPrinter()->changeCurrentPrinter(0, nullptr);
        });
    }
    // Cancels the image tasks of both models before either is released. A test may end without a
    // pattern model, hence the null check.
    void TearDown() override {
        for (const auto& model : {pattern, app}) {
            if (model) {
                model->cancelImageTaskAll();
            }
        }
        // The braced list above held references of its own just until the loop ended, so these
        // resets really drop the fixture's share. The pattern model goes first, since it was made
        // from the application's.
        pattern.reset();
        app.reset();
        MainModelTest::TearDown();
    }

    // Both helpers dereference without a check; patternSetting() needs a pattern model to exist.
    PrintSetting& appSetting() { return *app->getPrinter()->getPrintSetting(); }
    PrintSetting& patternSetting() { return *pattern->getPrinter()->getPrintSetting(); }
    // The paper chosen as the print settings area does: the tracked change
    // by index, which the printer library takes too.
    static void choosePaper(MainModel& model, const std::string& id) {
        const auto setting = model.getPrinter()->getPrintSetting();
        const int32_t index = setting->getCurrentPaperSizeIndexByID(id);
        // A negative index means that the model does not offer the paper. A failed assertion
        // leaves this helper but not the calling test, which runs on.
        ASSERT_GE(index, 0) << id;
        model.getMediator()->operateModel([&] {
            bool changed = false;
            return model.getPrinter()->changeCurrentPaperSizeIndex(index, &changed);
        });
        ASSERT_EQ(setting->currentPaperSizeId(), id);
        // The model and the library are checked apart, because a change could reach the one and
        // not the other.
        ASSERT_EQ(libraryPaper(), id);
    }

    // A JPEG in the application's first slot, the slot made current.
    void placeImage() {
        // Kept in a member so that the written file's fixture lasts beyond this method, for as
        // long as the test may load the image.
        files_ = std::make_unique<JpegFixture>();
        const std::string path = files_->writeFile("photo.jpg", files_->plainJpeg());
        app->getMediator()->operateModel([&] {
            std::vector<std::shared_ptr<ImageIDSet>> sets;
            app->getImageRoot()->importFiles(ImportFileData({path}, nullptr), 1, nullptr, &sets);
            const auto layout = app->getLayout();
            // The preset layout has to be set up before its slots are read.
            layout->initializePresetLayout();
            const auto slots = layout->getCurrentImageSlots();
            // A failed import or a layout without slots is passed over here, and the operation
            // still reports Success; the assertion after it catches both cases.
            if (!sets.empty() && !slots.empty()) {
                layout->assignImage(slots.front(), sets.front());
                layout->setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResult::Success;
        });
        const auto slot = app->getLayoutAccessor()->getCurrentImageSlot();
        ASSERT_TRUE(slot && slot->hasImage());
    }
    void open() {
        // Starts as Nothing, so Success has to be written by the call.
        MQTResult result = MQTResult::Nothing;
        pattern = service::PatternPrintService::createPatternPrintModel(app, &result);
        ASSERT_EQ(result, MQTResult::Success);
        ASSERT_TRUE(pattern);
    }
    PatternPrintMode& mode() {
        // The pattern model's image data delegate is the mode itself, so the cast leads back to
        // the whole object. The result is dereferenced unchecked: call it after open().
        return *dynamic_cast<PatternPrintMode*>(pattern->getImageDataCreatorDelegate());
    }

    std::shared_ptr<MainModel> app;
    std::shared_ptr<MainModel> pattern;

private:
    SingleConnectionProvider loader_;
    std::unique_ptr<JpegFixture> files_;
};

TEST_F(PatternPrintModel,
       OffersOnlyThePatternPapersInThePrintersOrderAndDefaultsToTheFirstByPriority) {
    placeImage();
    const auto appConfiguration = app->getOtherSettingData()->getConfiguration();
    // Switched on in the application first, so that finding them off in the pattern model proves a
    // change and not an inherited default.
    appConfiguration->setIsPrintPageByPage(true);
    appConfiguration->setIsPrintUnits(true);
    open();
    // Built from the application's own list with the same filter, which keeps the printer's order
    // without writing the papers down here.
    std::vector<std::string> expected;
    for (const auto& id : paperIds(appSetting().getAllPaperSizes())) {
        if (PatternPrintMode::isPaperSizeIdForPatternPrint(id)) {
            expected.push_back(id);
        }
    }
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(paperIds(patternSetting().getAllPaperSizes()), expected);
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a4_210x297mm");
    EXPECT_TRUE(pattern->getImageDataCreatorDelegate()->isPatternPrint());
    EXPECT_EQ(pattern->getImageCacheSystemID(), ImageCacheSystemID::PatternPrint);
    // The printer library follows the pattern model.
    EXPECT_EQ(libraryPaper(), "iso_a4_210x297mm");
    // Copies, not the application's objects, with a test print's switches.
    EXPECT_NE(pattern->getPrinter(), app->getPrinter());
    EXPECT_NE(pattern->getCorrectionSettings(), app->getCorrectionSettings());
    EXPECT_NE(pattern->getPatternPrintSettings(), app->getPatternPrintSettings());
    const auto configuration = pattern->getOtherSettingData()->getConfiguration();
    EXPECT_FALSE(configuration->getIsPrintPageByPage());
    EXPECT_FALSE(configuration->getIsPrintUnits());
    EXPECT_EQ(configuration->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level0);
    // Still on: switching them off in the pattern model must not reach back into the application's
    // configuration.
    EXPECT_TRUE(appConfiguration->getIsPrintPageByPage());
    EXPECT_TRUE(appConfiguration->getIsPrintUnits());
    const auto other = pattern->getOtherSettingData()->getOtherSettings();
    EXPECT_FALSE(other->getIsShowUsingHightDefinition());
    EXPECT_TRUE(other->getIsReflectColorAdjustInPreview());
    EXPECT_FALSE(other->getIsShowPrintableArea());
    EXPECT_FALSE(patternSetting().isFitRoll());
    EXPECT_FALSE(patternSetting().isRotate90Angle());
    EXPECT_EQ(patternSetting().getUsingCRPState(), SelectionStateID::Off);
}

TEST_F(PatternPrintModel, ASavedPaperThePrinterLacksFallsBackToTheDefaultPatternPaper) {
    // Letter is the application's paper, so the A4 expected below cannot have been copied from it.
    ASSERT_TRUE(appSetting().trySetCurrentPaperSizeByID("na_letter_8.5x11in"));
    app->getPatternPrintSettings()->setSavedPaperSizeId("custom_tenzo_329x483mm");
    placeImage();
    open();
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a4_210x297mm");

    // A saved pattern paper that the printer has is taken.
    pattern.reset();
    app->getPatternPrintSettings()->setSavedPaperSizeId("iso_a3_297x420mm");
    open();
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a3_297x420mm");
}

TEST_F(PatternPrintModel, BuildsOnePageOfCellsEachShowingTheOneImageWithItsOwnCorrections) {
    // Set before opening, so that the page's corrections start from a value other than the
    // default; the last check expects this same 7 in the application.
    app->getCorrectionSettings()->setBrightness(7);
    placeImage();
    open();
    // One image in the document although the page has many cells: the cells share it and differ in
    // their image item ids.
    EXPECT_EQ(pattern->getImageRoot()->getImageCount(), 1u);
    EXPECT_EQ(mode().lastBuildResult(), PatternPageResult::Built);
    const auto& cells = mode().patternPrintModel().getCells();
    // With a single cell the comparison of smallest and largest below could not show any
    // variation.
    ASSERT_GT(cells.size(), 1u);
    const auto* layout = pattern->getLayoutAccessor();
    EXPECT_EQ(layout->getCurrentImageSlots().size(), cells.size());

    // Distinct image items; their corrections differ from cell to cell.
    std::vector<int> brightness;
    std::vector<int> balanceC;
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell.imageSlot);
        // The image item id is the key from a cell to its corrections.
        const auto corrections =
            mode().getAdjustedCorrectionSetting(cell.imageSlot->getImageItemID());
        ASSERT_TRUE(corrections);
        brightness.push_back(corrections->getBrightness());
        balanceC.push_back(corrections->getColorBalanceC());
    }
    // Which value varies depends on the kind of page: brightness on a contrast page, otherwise the
    // colour balance, of which C is taken as the sample. Unequal extremes mean that at least two
    // cells differ.
    const bool contrast = pattern->getPatternPrintSettings()->isContrast();
    const auto& varied = contrast ? brightness : balanceC;
    EXPECT_NE(*std::min_element(varied.begin(), varied.end()),
              *std::max_element(varied.begin(), varied.end()));
    // No cell carries the item id -5, so there are no corrections to return.
    EXPECT_EQ(mode().getAdjustedCorrectionSetting(-5), nullptr);
    // The image items of the cells get their corrections; an unknown item the
    // document's.
    ImageDataCreatorItem item(nullptr, nullptr, nullptr, ImageID(), nullptr, nullptr);
    const auto adjust = mode().imageDataCreatorItemGetImageAdjustSetting(
        item, ImageID(), cells.front().imageSlot->getImageItemID());
    ASSERT_TRUE(adjust);
    EXPECT_EQ(mode().imageDataCreatorItemGetImageAdjustSetting(item, ImageID(), -5), nullptr);
    // The application's corrections stay as they were.
    EXPECT_EQ(app->getCorrectionSettings()->getBrightness(), 7);
}

TEST_F(PatternPrintModel, PrintsOnlyPageOneAndRecordsNoHistory) {
    placeImage();
    open();
    // The validator delegate as a print reaches it: through the container.
    const auto container = pattern->getMediator()->serviceContainer();
    // Checked first because the next statement calls through this pointer.
    ASSERT_NE(container->delegate(), nullptr);
    const PrintValidator validator(
        *pattern->getLayout(),
        container->delegate()->containerGetPrintValidatorDelegate(*container));
    EXPECT_EQ(validator.getPrintablePageNumbers(), std::vector<uint32_t>{1});
    EXPECT_TRUE(validator.isAnyPrintablePage());
    EXPECT_TRUE(validator.isPrintOnlyCurrentPageSetting());

    const auto printMediator = PrintMediator::create(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    auto* mediatorDelegate = mode().mainMediatorGetPrintMediatorDelegate(*pattern->getMediator());
    // Starts as true, so that false afterwards can only come from the hook.
    bool registor = true;
    mediatorDelegate->printMediatorShouldRegistorPrintHistory(*printMediator, registor);
    EXPECT_FALSE(registor);
    // The application's own model has no print delegate at all.
    EXPECT_EQ(app->getMediator()->serviceContainer()->delegate(), nullptr);
}

TEST_F(PatternPrintModel, WithoutAPatternPaperNothingOpensAndTheResultIs25) {
    placeImage();
    // The printer's whole offer becomes A2, which the pattern print does not accept, so no default
    // can be found.
    auto others = PaperSizeData::create();
    others->setForSelfId("iso_a2_420x594mm");
    appSetting().setAllPrinterPaperSizes({others});
    // Starts as Success, so the error has to be written by the failing call.
    MQTResult result = MQTResult::Success;
    EXPECT_EQ(service::PatternPrintService::createPatternPrintModel(app, &result), nullptr);
    EXPECT_EQ(result, MQTResult::NoPatternPrintPaper);
}

TEST_F(PatternPrintModel, AcceptingHandsTheChoicesPaperAndCorrectionsBackAndStoresTheFiveKeys) {
    choosePaper(*app, "na_letter_8.5x11in");
    placeImage();
    open();
    // The two models now hold different papers, letter and A3, so the checks below can tell whose
    // paper ended up where.
    choosePaper(*pattern, "iso_a3_297x420mm");
    const auto chosen = pattern->getPatternPrintSettings();
    chosen->setCorrectionType(PatternPrintCorrectionBrightnessContrast);
    chosen->setPatternSizeID(static_cast<PatternPrintPatternSizeID>(2));
    chosen->setParameterSizeID(static_cast<PatternPrintParameterSizeID>(0));
    // Set in the pattern model's own corrections; the application's change when the result is
    // applied.
    pattern->getCorrectionSettings()->setBrightness(-12);
    pattern->getCorrectionSettings()->setContrast(9);

    service::PatternPrintService::applyPatternPrintModelToMainModel(pattern, app);
    const auto settings = app->getPatternPrintSettings();
    EXPECT_EQ(settings->getCorrectionType(), PatternPrintCorrectionBrightnessContrast);
    EXPECT_EQ(static_cast<int>(settings->getPatternSize()->getId()), 2);
    EXPECT_EQ(static_cast<int>(settings->getParameterSize()->getId()), 0);
    // The pattern model's current paper comes back as the saved id for the next opening, not as
    // the application's current paper.
    EXPECT_EQ(settings->getSavedPaperSizeId(), "iso_a3_297x420mm");
    EXPECT_EQ(app->getCorrectionSettings()->getBrightness(), -12);
    EXPECT_EQ(app->getCorrectionSettings()->getContrast(), 9);
    // The application's own paper stays.
    EXPECT_EQ(appSetting().currentPaperSizeId(), "na_letter_8.5x11in");

    auto* store = common::Preferences::getStandard();
    ASSERT_NE(store, nullptr);
    // Read from the preferences store itself, since the settings object could hold the right
    // values without their having been stored.
    EXPECT_EQ(
        store->getIntValue(common::preferences_keys::KEY_PATTERN_PRINT_CORRECTION_TYPE, false), 1);
    EXPECT_EQ(store->getIntValue(common::preferences_keys::KEY_PATTERN_PRINT_PATTERN_SIZE, false),
              2);
    EXPECT_EQ(store->getIntValue(common::preferences_keys::KEY_PATTERN_PRINT_PARAMETER_SIZE, false),
              0);
    // The test never chose a colour balance type, so the stored number is compared with the one
    // the application's settings hold.
    EXPECT_EQ(
        store->getIntValue(common::preferences_keys::KEY_PATTERN_PRINT_COLOR_BALANCE_TYPE, false),
        static_cast<int>(settings->getColorBalanceType()->getId()));
    EXPECT_EQ(
        store->getStringValue(common::preferences_keys::KEY_PATTERN_PRINT_PAPER_SIZE_ID, false),
        "iso_a3_297x420mm");

    // Without either model nothing happens.
    settings->setSavedPaperSizeId("kept");
    service::PatternPrintService::applyPatternPrintModelToMainModel(nullptr, app);
    service::PatternPrintService::applyPatternPrintModelToMainModel(pattern, nullptr);
    PatternPrintMode::applyPatternPrintModelToMainModel(nullptr, app);
    EXPECT_EQ(settings->getSavedPaperSizeId(), "kept");
}

TEST_F(PatternPrintModel, ThePrinterLibraryFollowsTheActiveModelAndTakesBackWhatItHolds) {
    // A paper no pattern print uses, sent to the library.
    ASSERT_TRUE(appSetting().trySetCurrentPaperSizeByID("iso_a2_420x594mm"));
    // Carries the application's choice over to the library, which gives a starting point that no
    // pattern print could have produced.
    service::PatternPrintService::syncVuriraZovovLib(*app->getMediator());
    EXPECT_EQ(libraryPaper(), "iso_a2_420x594mm");
    placeImage();
    open();
    // Opening alone moved the library to the pattern model's paper.
    EXPECT_EQ(libraryPaper(), "iso_a4_210x297mm");
    // Closed without a result: the application's values go back.
    service::PatternPrintService::syncVuriraZovovLib(*app->getMediator());
    EXPECT_EQ(libraryPaper(), "iso_a2_420x594mm");

    // A paper the library refuses is ignored; the read-back restores the
    // library's, also for a list that sends nothing.
    for (const std::vector<int>& ids : {std::vector<int>{14, 39}, std::vector<int>{39, 14}}) {
        auto refused = PaperSizeData::create();
        refused->setForSelfId("no_such_paper_1x1in");
        // Puts the unknown paper into the model directly; a choice by index could not reach a
        // paper outside the offer.
        appSetting().setForSelfCurrentPaperSize(refused);
        std::vector<dp::print::PrintSettingID> list;
        for (const int id : ids) {
            list.push_back(static_cast<dp::print::PrintSettingID>(id));
        }
        const auto sync = app->getMediator()->serviceContainer()->vuriraZovovLibService();
        ASSERT_TRUE(sync);
        // Success despite the refusal, because doSync drops the library's answer and relies on the
        // read-back.
        EXPECT_EQ(sync->sync(list.data()), MQTResult::Success);
        // The message, 14 or 39, tells which of the two lists failed.
        EXPECT_EQ(appSetting().currentPaperSizeId(), "iso_a2_420x594mm") << ids.front();
        EXPECT_EQ(libraryPaper(), "iso_a2_420x594mm");
    }
}

TEST_F(PatternPrintModel, ResetTakesTheDefaultPaperWhenThePrinterHasItAndAlwaysTheDefaultChoices) {
    placeImage();
    open();
    // A3 is not the default, so a reset that takes effect on the paper can be seen.
    choosePaper(*pattern, "iso_a3_297x420mm");
    const auto settings = pattern->getPatternPrintSettings();
    settings->setPatternSizeID(static_cast<PatternPrintPatternSizeID>(2));
    const auto service = pattern->getMediator()->serviceContainer()->patternPrintService();
    ASSERT_TRUE(service);

    // A default the printer does not offer: the reset leaves the current A3 in place but still
    // resets the other choices.
    patternSetting().setForSelfDefaultPaperSizeID("no_such_paper_1x1in");
    service->reset();
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a3_297x420mm");
    // A fresh settings object after its own reset serves as the reference, so the default is not
    // written down a second time here.
    const auto defaults = PatternPrintSettings::create();
    defaults->reset(true);
    EXPECT_EQ(settings->getPatternSize()->getId(), defaults->getPatternSize()->getId());

    // The same call with a default the printer has now changes the paper.
    patternSetting().setForSelfDefaultPaperSizeID("iso_a4_210x297mm");
    service->reset();
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a4_210x297mm");
}

TEST_F(PatternPrintModel, APageWithoutAPatternSizeIsNotBuiltAndOffersNoCells) {
    placeImage();
    open();
    // A page exists at first, so the empty result below is a change and not the state before any
    // build.
    ASSERT_EQ(mode().lastBuildResult(), PatternPageResult::Built);
    // Without a pattern size the page cannot be laid out; the layout update below makes the mode
    // try again.
    pattern->getPatternPrintSettings()->setPatternSize(nullptr);
    pattern->getMediator()->operateModel([&] {
        pattern->getLayout()->updateLayoutByPrintSettingChanged();
        return MQTResult::Success;
    });
    EXPECT_EQ(mode().lastBuildResult(), PatternPageResult::NoSettings);
    // The cells of the earlier page are gone too, so no item id finds corrections any more.
    EXPECT_TRUE(mode().patternPrintModel().getCells().empty());
    EXPECT_EQ(mode().getAdjustedCorrectionSetting(0), nullptr);
}

TEST_F(PatternPrintModel, ReportsTheColourModeAndPaperOfAPatternPrint) {
    // Installs itself while it lives. The destructor takes it out again even when an assertion
    // ends the test early, and before TearDown runs, so no pointer to a dead recorder remains.
    struct Recorder : common::GAManager {
        Recorder() { common::GAManager::setInstance(this); }
        ~Recorder() override { common::GAManager::setInstance(nullptr); }
        void setParamString(const std::string& event, const std::string& key,
                            const std::string& value) override {
            params.push_back(event + " " + key + " " + value);
        }
        std::vector<std::string> params;
    } recorder;
    placeImage();
    open();
    // Drops whatever the opening reported, leaving just the calls of the hook under test.
    recorder.params.clear();
    mode().sendGAInfoEventPrintMode(0);
    ASSERT_EQ(recorder.params.size(), 2u);
    // A search from the back that may start no later than position 0 matches only at the
    // beginning, so this checks the prefix and leaves the colour mode's value open.
    EXPECT_EQ(recorder.params[0].rfind("PrintSetting PatternPrint_Color ", 0), 0u);
    EXPECT_EQ(recorder.params[1], "PrintSetting PatternPrint_MediaSize iso_a4_210x297mm");
}

TEST_F(PatternPrintModel, AModeWhoseApplicationModelIsGoneCopiesNothing) {
    // A second application model for this test alone, so that it can be released while the
    // fixture's stays.
    auto shortLived = MainModel::create(ImageCacheSystemID::Main, nullptr, nullptr,
                                        PrintMode::Normal, imageManager_, app_->environment());
    shortLived->initializeAtStartup();
    shortLived->getMediator()->operateModel([&] {
        shortLived->getPrinter()->setCurrentPrinter(
            shortLived->getPrinter()->getRegisteredPrinter(0));
        return shortLived->getPrinter()->changeCurrentPrinter(0, nullptr);
    });
    MQTResult result = MQTResult::Nothing;
    // The mode is created while its application model still exists; only then is that model
    // dropped, before the pattern model starts and would copy from it.
    const auto orphan = PatternPrintMode::create(shortLived, &result);
    ASSERT_TRUE(orphan);
    shortLived.reset();
    // Built directly instead of through open(), which works from the fixture's living application
    // model. Held in the fixture's member, it is cancelled and released by TearDown.
    pattern = MainModel::create(ImageCacheSystemID::PatternPrint, orphan.get(), orphan,
                                PrintMode::Normal, imageManager_, app_->environment());
    pattern->initializeAtStartup();
    EXPECT_EQ(pattern->getImageRoot()->getImageCount(), 0u);
    EXPECT_EQ(orphan->getAdjustedCorrectionSetting(0), nullptr);
    EXPECT_TRUE(pattern->getLayoutAccessor()->getCurrentImageSlots().empty());
}

// The page's texts with the keys and arguments they are made of.
class PatternPrintTexts : public PatternPrintModel {
protected:
    // Places the image but does not open, so that a test can first change the application model
    // the pattern model is made from.
    void SetUp() override {
        PatternPrintModel::SetUp();
        placeImage();
    }
    void TearDown() override {
        // Removes the recording text functions, which would otherwise stay in place for later
        // tests.
        ResourceManager::resetForTesting();
        PatternPrintModel::TearDown();
    }
    // Texts become their key, followed by each argument behind a bar, so the checks do not depend
    // on a translation. A key K with the values -5 and 10 reads K|-5|10.
    static void recordKeys() {
        ResourceManager::initialize([](const char* key) { return std::string(key); },
                                    [](const char* key, const std::vector<std::string>& values) {
                                        std::string text = key;
                                        for (const auto& value : values) {
                                            text += "|" + value;
                                        }
                                        return text;
                                    });
    }
    // The text of the page line with this number. The three kinds of failure stay apart: "(no
    // line)" when no slot has the number, "(none)" when the hook gives no content, and an empty
    // string when the line exists but is blank.
    std::string line(int number) {
        for (const auto& slot : mode().patternPrintModel().getTextSlots()) {
            const auto* frame = mode().patternPrintModel().findTextSlotData(*slot);
            // The line number sits in bits 16 to 23 of the frame index: 0x00030002 gives 3.
            if (frame != nullptr && static_cast<int>((frame->index >> 16) & 0xff) == number) {
                const auto content = mode().textSettingManagerGetContentForTextSlot(
                    *pattern->getTextSettingManager(), TextDecoration::create(), *slot);
                return content ? content->getText() : "(none)";
            }
        }
        return "(no line)";
    }
};

TEST_F(PatternPrintTexts, ACellsLabelShowsItsBrightnessAndContrast) {
    app->getPatternPrintSettings()->setCorrectionType(PatternPrintCorrectionBrightnessContrast);
    open();
    recordKeys();
    const auto& cell = mode().patternPrintModel().getCells().front();
    const int item = cell.imageSlot->getImageItemID();
    // The cell's offsets from the page's values, then page values that give
    // the cell -5 and 10.
    auto corrections = pattern->getCorrectionSettings();
    // Taken before the page values change. The difference between cell and page is the cell's
    // offset: with a page at 0 and a cell at 4 the page is set to -9, and -9 + 4 gives the wanted
    // -5. Contrast is worked out in the same way towards 10.
    const auto offsets = mode().getAdjustedCorrectionSetting(item);
    corrections->setBrightness(
        static_cast<int16_t>(-5 - (offsets->getBrightness() - corrections->getBrightness())));
    corrections->setContrast(
        static_cast<int16_t>(10 - (offsets->getContrast() - corrections->getContrast())));

    const auto decoration = TextDecoration::create();
    // Asked for after the page values changed, so the label has to be computed from the current
    // values and not from those of the build.
    const auto label = mode().textSettingManagerGetContentForTextSlotWithImageSlot(
        *pattern->getTextSettingManager(), decoration, ImageID(), item);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST|-5|10");
    // The label frame's alignment (centred) and the pattern font.
    EXPECT_EQ(label->getDecoration()->getCurrentAlignment(), TextAlignment::Center);
    EXPECT_NE(label->getDecoration()->getFont(), nullptr);
    // No cell shows an unknown item: an empty label in the given decoration.
    const auto none = mode().textSettingManagerGetContentForTextSlotWithImageSlot(
        *pattern->getTextSettingManager(), decoration, ImageID(), -7);
    EXPECT_EQ(none->getText(), "");
    EXPECT_EQ(none->getDecoration(), decoration);
    EXPECT_GT(mode().textSlotContentGetFontSize(*label), 0);
    // A text slot of another layout gets no content.
    EXPECT_EQ(mode().textSettingManagerGetContentForTextSlot(*pattern->getTextSettingManager(),
                                                             decoration, *TextSlotInfo::create()),
              nullptr);
}

TEST_F(PatternPrintTexts, AMonochromePageWithoutTonesShowsGreyScaleTheLegendAndNoFifthLine) {
    auto grey = std::make_shared<ColorMode>();
    grey->setForSelfId(ColorModeID::Grayscale);
    grey->setForSelfIsColor(false);
    grey->setForSelfIsMonochrome(true);
    app->getColorManagement()->setForSelfCurrentColorMode(grey);
    // Colour mode and missing tones are set in the application before opening, so that the pattern
    // model takes them over.
    appSetting().setForSelfCanMonochromeTone(false);
    open();
    ASSERT_EQ(mode().lastBuildResult(), PatternPageResult::Built);
    recordKeys();
    // The test did not choose this type; the monochrome page brings it about.
    EXPECT_EQ(pattern->getPatternPrintSettings()->getCorrectionType(),
              PatternPrintCorrectionBrightnessContrast);
    EXPECT_EQ(line(3), "IDS_MAIN_COLORMANAGEMENT_COLORMODE_GRAYSCALE");
    EXPECT_EQ(line(4), "IDS_PATTERNPRINT_TEXT_DESC_BC");
    // Blank but present: a missing slot would read "(no line)" and a missing content "(none)".
    EXPECT_EQ(line(5), "");
}

TEST_F(PatternPrintTexts, DriverMatchingWithoutAMethodNameFallsBackToTheColourMode) {
    open();
    recordKeys();
    auto driver = std::make_shared<ColorMode>();
    driver->setForSelfId(ColorModeID::DriverMatching);
    driver->setForSelfIsColor(true);
    driver->setForSelfName("Driver");
    // Changed in the pattern model after opening and without a new build, so the line has to be
    // composed when it is asked for.
    const auto colors = pattern->getColorManagement();
    colors->setForSelfCurrentColorMode(driver);
    colors->setForSelfIsMatchingMethodEnable(false);
    // Makes sure that the case under test, a driver mode without a method name, has really been
    // reached.
    ASSERT_EQ(colors->currentMatchingMethodName(), "");
    EXPECT_EQ(line(3), "IDS_PATTERNPRINT_TEXT_COLORMODE|Driver");
    // A colour balance page: the page's brightness and contrast, and the
    // legend of the colour balance cells.
    pattern->getCorrectionSettings()->setBrightness(3);
    // 3 is the brightness just set, 0 the contrast the page already had.
    EXPECT_EQ(line(4), "IDS_PATTERNPRINT_TEXT_PAGE_BC|3|0");
    EXPECT_EQ(line(5), "IDS_PATTERNPRINT_TEXT_DESC_CMY");
    // Only the beginning is compared; what follows the printer's series name is left open, and the
    // full line is printed on failure.
    EXPECT_EQ(line(1).rfind("IDS_PATTERNPRINT_TEXT_PRINTER|LX-Q4 series", 0), 0u) << line(1);
}

} // namespace
} // namespace qmk::model::testing
