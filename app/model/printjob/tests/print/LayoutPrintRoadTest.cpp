// A layout printed end to end: the print mediator and print job over the real
// layout, image data creator, image manager and Qt band renderer on JPEGs made
// at test time, through the printer library, the real print job manager and
// its plug-ins to the printer emulator's roll printer on loopback; the print
// history records each print.
#include "LayoutFixture.h"
#include "PrintRoadFixture.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

// The real layout started up on the image root, with its creator factory
// double (one slot of 5000 x 4000 at (1000, 1000) on the first page).
struct RoadLayout : LayoutStartupParts {
    FakeFactory factory;
    std::shared_ptr<FakeTextSetting> text = std::make_shared<FakeTextSetting>();
    std::shared_ptr<Layout> layout = Layout::create();

    explicit RoadLayout(IImageRootAccessor& root) {
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout, root, modifier, printer);
    }
    std::shared_ptr<LayoutInfo> info() const { return layout->getCurrentLayoutInfo(); }
};

// The slots of the two pages: the layout's first (5000 x 4000 at (1000,
// 1000)) and one lower right.
const Rect kFirstSlot(1000, 1000, 5000, 4000);
const Rect kSecondSlot(9000, 15000, 10000, 8000);

class LayoutPrintRoad : public testing::EmulatorPrintRoad {
protected:
    void SetUp() override {
        EmulatorPrintRoad::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        red = importPhoto("red", [](int, int) { return testing::Rgb{220, 40, 40}; });
        blue = importPhoto("blue", [](int, int) { return testing::Rgb{40, 60, 200}; });
        road = std::make_unique<RoadLayout>(*images->root);
        // Page 1 shows the red photo in its first slot, page 2 the blue one
        // lower right.
        ASSERT_TRUE(road->info()->addLastPage(kSecondSlot));
        const auto pages = road->info()->getLayoutPages();
        ASSERT_EQ(pages.size(), 2u);
        for (size_t i = 1; i < pages.front()->getImageSlots().size(); ++i) {
            pages.front()->getImageSlot(i)->setImageIDSet(nullptr);
        }
        pages[0]->getImageSlot(0)->setImageIDSet(std::make_shared<ImageIDSet>(red));
        pages[1]->getImageSlot(0)->placeRect_100mm(Rect::create(kSecondSlot), false);
        pages[1]->getImageSlot(0)->setImageIDSet(std::make_shared<ImageIDSet>(blue));
        ASSERT_EQ(road->layout->printablePageNumbers(), (std::vector<uint32_t>{1, 2}));
    }
    void TearDown() override {
        mediator.reset();
        road.reset();
        EmulatorPrintRoad::TearDown();
    }

    std::optional<MQTResult> printLayout(bool cancelInFirstBand = false) {
        auto contents = std::make_shared<DrawContentsCreator>(*road->layout, creator, *images->root,
                                                              true, true);
        mediator = PrintMediator::create(
            road->printSetting, std::make_shared<PrinterManagerMarginLevel>(*printers),
            road->layout, images->root, std::make_shared<testing::RoadNoGalleryWrap>(), nullptr,
            creator, favorite, history, Render::create(), colorManagement, errors,
            kCategoryStandard, contents, nullptr, nullptr, backend());
        return print(cancelInFirstBand);
    }

    std::unique_ptr<RoadLayout> road;
    ImageIDSet red;
    ImageIDSet blue;
};

TEST_F(LayoutPrintRoad, TwoPagesReachThePrinterAsOneJobWithEachPhotoInItsSlot) {
    // The library's small margin is the settings' level 1; the print's
    // standard margin comes back to it.
    ASSERT_TRUE(printers->setMarginBorderlessLevel(dp::MarginBorderlessLevel::Small));
    EXPECT_EQ(PrinterManagerMarginLevel(*printers).getMarginBorderlessLevel(),
              MarginBorderlessLevel::Level1);
    setPixelThreadCount(1);
    ASSERT_EQ(printLayout(), MQTResult::Success);
    EXPECT_EQ(printers->getMarginBorderlessLevel().currentValue(),
              dp::MarginBorderlessLevel::Small);
    ASSERT_TRUE(completedJobs(1));
    EXPECT_TRUE(waitForEmptySpool());
    const printeremu::JobRecord job = emulator->record().jobs.back();
    ASSERT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
    EXPECT_EQ(job.impressions, 2u);
    ASSERT_EQ(job.stream.pages.size(), 2u);

    // Each page's ink is its photo, fitted into its slot (4:3 in 5:4, centred
    // up and down), at 60 dpi from the printable area's corner at 3 mm.
    struct Expected {
        testing::Rgb colour;
        Rect slot;
    };
    const Expected expected[] = {{{220, 40, 40}, kFirstSlot}, {{40, 60, 200}, kSecondSlot}};
    const double dots = 60.0 / 2540.0;
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const testing::Inked inked = testing::inkedAreaOf(job.stream.pages[p]);
        ASSERT_TRUE(inked.found);
        EXPECT_NEAR(inked.centre.r, expected[p].colour.r, 6);
        EXPECT_NEAR(inked.centre.g, expected[p].colour.g, 6);
        EXPECT_NEAR(inked.centre.b, expected[p].colour.b, 6);
        const Rect& slot = expected[p].slot;
        const double height = slot.getWidth() * 3.0 / 4.0;
        const double top = slot.getTop() + (slot.getHeight() - height) / 2;
        EXPECT_NEAR(inked.left, (slot.getLeft() - 300) * dots, 1.5);
        EXPECT_NEAR(inked.right + 1, (slot.getLeft() + slot.getWidth() - 300) * dots, 1.5);
        EXPECT_NEAR(inked.top, (top - 300) * dots, 1.5);
        EXPECT_NEAR(inked.bottom + 1, (top + height - 300) * dots, 1.5);
    }

    // One history entry: success, the first photo's name, the favourite.
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 0);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.imageFileName, "red.jpg");
    EXPECT_EQ(favorite->serialized, 1);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{MQTResult::Success});
    EXPECT_EQ(mediator->getTotalPageCount(), 2u);
    EXPECT_EQ(mediator->getCurrentPageNumber(), 2);

    // On every core the printer gets the same bytes.
    setPixelThreadCount(0);
    ASSERT_EQ(printLayout(), MQTResult::Success);
    ASSERT_TRUE(completedJobs(2));
    const printeremu::JobRecord again = emulator->record().jobs.back();
    ASSERT_EQ(again.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_TRUE(again.stream.pages[p].samples == job.stream.pages[p].samples) << p + 1;
    }
    EXPECT_EQ(history->clonePrintHistories().size(), 2u);
}

TEST_F(LayoutPrintRoad, ACancelWhileThePageDrawsEndsCancelledAndIsRecordedSo) {
    renders->gate();
    EXPECT_EQ(printLayout(true), MQTResult::Cancel);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{MQTResult::Cancel});
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 1);
    expectNothingToSend();
}

TEST_F(LayoutPrintRoad, APrinterProfileDeletedBeforeThePrintFailsItAndNothingPrintsUnmatched) {
    const std::string glossy =
        std::string(std::getenv("MQT_EMULATOR_ICC_DIR")) + "/lx-q4/LXQ4_PhotoGloss_Photo.icc";
    const std::string copy = images->files.folder() + "/glossy.icc";
    std::filesystem::copy_file(glossy, copy);
    colorManagement->setProfiles({ProfileData::create("glossy.icc", copy, "Glossy", false)});
    colorManagement->setCurrentProfileIndex(0);
    useMode(ColorModeID::ICCProfile);
    makeCreator();
    ASSERT_TRUE(std::filesystem::remove(copy));

    const auto result = printLayout();
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(*result, MQTResult::Success);
    EXPECT_NE(*result, MQTResult::Cancel);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{*result});
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 2);
    expectNothingToSend();
}

} // namespace
} // namespace qmk::model
