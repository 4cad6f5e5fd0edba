// The pattern print's own main model beside a started application model on
// the printer emulator: what it copies, which papers it offers, the page it
// builds, what it hands back, and the printer library following whichever
// model is active.
#include "JpegFixture.h"
#include "MainModelFixture.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/mediator/PatternPrintMode.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/service/Container.h"
#include "qmk/service/PatternPrintService.h"
#include "qmk/service/VuriraZovovLibService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

// A null entry becomes an empty string instead of being skipped, so the ids keep the positions of
// the papers and a hole in the list shows up in a comparison.
std::vector<std::string> paperIds(const PaperSizeDataList& papers) {
    std::vector<std::string> ids;
    for (const auto& paper : papers) {
        ids.push_back(paper ? paper->getId() : "");
    }
    return ids;
}

// Asks the printer library's shared manager, not a model, so it tells which model's settings the
// library currently holds. Without a current printer the result is empty.
std::string libraryPaper() {
    const auto current = dp::print::PrinterManager::instance().currentPrinter();
    return current ? current->papersize().currentValue() : "";
}

class PatternPrintModel : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        // The loader and the printer are registered before the model is created and started,
        // because the start and the printer change below work with what is registered by then.
        ASSERT_TRUE(imageManager_->registerImageLoader(&loader_));
        registerRollPrinter("SN-A");
        ASSERT_TRUE(PrinterInfoManager().setCurrentPrinterIndex(0));
        app = createModel();
        app->initializeAtStartup();
        // The registered printer becomes the application's current one.
        app->getMediator()->operateModel([&] { return app->getPrinter()->changeCurrentPrinter(0, nullptr); });
    }
    void TearDown() override {
        // Image tasks of both models are cancelled before either model is released. The null check
        // covers tests that never opened a pattern model and a SetUp that stopped early at a
        // failed assertion. The pattern model goes first because it was made from the application
        // model.
        for (const auto& model : {pattern, app}) {
            if (model) {
                model->cancelImageTaskAll();
            }
        }
        pattern.reset();
        app.reset();
        MainModelTest::TearDown();
    }

    PrintSetting& appSetting() { return *app->getPrinter()->getPrintSetting(); }
    PrintSetting& patternSetting() { return *pattern->getPrinter()->getPrintSetting(); }

    // A JPEG in the application's first slot, the slot made current.
    void placeImage() {
        // Kept in a member so that the JPEG fixture lives on after this function returns.
        files_ = std::make_unique<JpegFixture>();
        const std::string path = files_->writeFile("photo.jpg", files_->plainJpeg());
        app->getMediator()->operateModel([&] {
            std::vector<std::shared_ptr<ImageIDSet>> sets;
            // The import fills sets, and the preset layout has to exist before its slots can be
            // asked for. The whole sequence is one model operation, so the follow-ups run once, at
            // its end.
            app->getImageRoot()->importFiles(ImportFileData({path}, nullptr), 1, nullptr, &sets);
            const auto layout = app->getLayout();
            layout->initializePresetLayout();
            const auto slots = layout->getCurrentImageSlots();
            // This lambda returns a value, so gtest's ASSERT macros cannot be used in it. An empty
            // import or layout is skipped here and caught by the check of the current slot after
            // the operation.
            if (!sets.empty() && !slots.empty()) {
                layout->assignImage(slots.front(), sets.front());
                layout->setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResultSuccess;
        });
        const auto slot = app->getLayoutAccessor()->getCurrentImageSlot();
        ASSERT_TRUE(slot && slot->hasImage());
    }
    void open() {
        // Starts at a value other than success, so a service that leaves the result unset fails
        // the test. A failed assertion here ends open() but not the calling test.
        MQTResult result = MQTResultNothing;
        pattern = service::PatternPrintService::createPatternPrintModel(app, &result);
        ASSERT_EQ(result, MQTResultSuccess);
        ASSERT_TRUE(pattern);
    }
    // Needs a successful open() first, since both the model and its delegate are dereferenced.
    PatternPrintMode& mode() {
        return *dynamic_cast<PatternPrintMode*>(pattern->getImageDataCreatorDelegate());
    }

    std::shared_ptr<MainModel> app;
    std::shared_ptr<MainModel> pattern;

private:
    SingleConnectionProvider loader_;
    std::unique_ptr<JpegFixture> files_;
};

TEST_F(PatternPrintModel, OffersOnlyThePatternPapersInThePrintersOrderAndDefaultsToTheFirstByPriority) {
    placeImage();
    open();
    std::vector<std::string> expected;
    for (const auto& id : paperIds(appSetting().getAllPaperSizes())) {
        if (PatternPrintMode::isPaperSizeIdForPatternPrint(id)) {
            expected.push_back(id);
        }
    }
    // Without this check two empty lists would compare equal and the test would prove nothing. The
    // expected list is filtered from the application's papers in their own order, so the
    // comparison covers order as well as content.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(paperIds(patternSetting().getAllPaperSizes()), expected);
    EXPECT_EQ(patternSetting().currentPaperSizeId(), "iso_a4_210x297mm");
    EXPECT_TRUE(pattern->getImageDataCreatorDelegate()->isPatternPrint());
    EXPECT_EQ(pattern->getImageCacheSystemID(), ImageCacheSystemID::PatternPrint);
    // The printer library follows the pattern model.
    EXPECT_EQ(libraryPaper(), "iso_a4_210x297mm");
}

TEST_F(PatternPrintModel, ASavedPaperThePrinterLacksFallsBackToTheDefaultPatternPaper) {
    // Letter differs from the expected A4, so the result cannot come from simply taking over the
    // application's current paper.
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
    // Set before the pattern model is opened, so the last check can show that varying the cells
    // did not write back to the application.
    app->getCorrectionSettings()->setBrightness(7);
    placeImage();
    open();
    EXPECT_EQ(pattern->getImageRoot()->getImageCount(), 1u);
    EXPECT_EQ(mode().lastBuildResult(), PatternPageResult::Built);
    const auto& cells = mode().patternPrintModel().getCells();
    ASSERT_GT(cells.size(), 1u);
    const auto* layout = pattern->getLayoutAccessor();
    EXPECT_EQ(layout->getCurrentImageSlots().size(), cells.size());

    // Distinct image items; their corrections differ from cell to cell.
    std::vector<int> brightness;
    std::vector<int> balanceC;
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell.imageSlot);
        const auto corrections = mode().getAdjustedCorrectionSetting(cell.imageSlot->getImageItemID());
        ASSERT_TRUE(corrections);
        brightness.push_back(corrections->getBrightness());
        balanceC.push_back(corrections->getColorBalanceC());
    }
    const bool contrast = pattern->getPatternPrintSettings()->isContrast();
    // Which value varies depends on the kind of pattern: brightness for contrast patterns, the
    // cyan balance otherwise. A smallest value unlike the largest proves that at least two cells
    // differ, though not that all do.
    const auto& varied = contrast ? brightness : balanceC;
    EXPECT_NE(*std::min_element(varied.begin(), varied.end()),
              *std::max_element(varied.begin(), varied.end()));
    // An id that belongs to no cell gives null, so callers have to check.
    EXPECT_EQ(mode().getAdjustedCorrectionSetting(-5), nullptr);
    // The application's corrections stay as they were.
    EXPECT_EQ(app->getCorrectionSettings()->getBrightness(), 7);
}

TEST_F(PatternPrintModel, PrintsOnlyPageOneAndRecordsNoHistory) {
    placeImage();
    open();
    // The validator delegate as a print reaches it: through the container.
    const auto container = pattern->getMediator()->serviceContainer();
    ASSERT_NE(container->delegate(), nullptr);
    const PrintValidator validator(
        *pattern->getLayout(), container->delegate()->containerGetPrintValidatorDelegate(*container));
    EXPECT_EQ(validator.getPrintablePageNumbers(), std::vector<uint32_t>{1});
    EXPECT_TRUE(validator.isAnyPrintablePage());
    EXPECT_TRUE(validator.isPrintOnlyCurrentPageSetting());

    // The mediator is there because the delegate call takes a reference to one; none of its parts
    // are needed for the answer.
    const auto printMediator = PrintMediator::create(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    auto* mediatorDelegate = mode().mainMediatorGetPrintMediatorDelegate(*pattern->getMediator());
    // Starts as true, so the false checked below must have been written by the delegate.
    bool registor = true;
    mediatorDelegate->printMediatorShouldRegistorPrintHistory(*printMediator, registor);
    EXPECT_FALSE(registor);
    // The application's own model has no print delegate at all.
    EXPECT_EQ(app->getMediator()->serviceContainer()->delegate(), nullptr);
}

} // namespace
} // namespace qmk::model::testing
