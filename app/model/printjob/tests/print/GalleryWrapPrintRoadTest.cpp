// A gallery wrap printed end to end: the gallery wrap model over the real
// image root, its print creator, the print mediator and print job with the
// side images made by the gallery-wrap makers, through the printer library
// and the real print job manager to the printer emulator's roll printer.
#include "PrintRoadFixture.h"
#include "qmk/printjob/ImageDraw.h"

#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/PrinterMarks.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeData.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

struct WrapCategory : ILayoutCategoryAccessor {
    TypeID getCurrentLayoutCategoryTypeID() const override { return kCategoryGalleryWrap; }
};

class GalleryWrapPrintRoad : public testing::EmulatorPrintRoad {
protected:
    void SetUp() override {
        EmulatorPrintRoad::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        GWEffectImageCreator::installSideImageMakers();
        ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
        ASSERT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        // Red grows to the right, green downwards: a mirrored side shows.
        photo = importPhoto("wrap", [](int x, int y) {
            return testing::Rgb{30 + x * 200 / 479, 30 + y * 200 / 359, 90};
        });
        const auto image = images->root->getImage(photo.getImageID());
        ASSERT_TRUE(image);
        image->makeGWImage();
        images->root->changeGWTarget(photo.getImageID());

        printerMarks->setRegistrationMarks(RegistrationMarks::create());
        wrap->initializeAtStartup(category, *printSetting, printerMarks, layoutSetting);
        wrap->getFrameSetting()->setDefault();
        ASSERT_EQ(wrap->start(), MQTResult::Success);
        // Two frames of 3 x 2 in side by side, each a page.
        ASSERT_EQ(wrap->changeCurrentFrameSize(GWFrameSizeInfo::create(
                      GWFrameSizeTypeCustom, "MQT_ROAD", "road", Size100mm(7620, 5080), true)),
                  MQTResult::Success);
        std::shared_ptr<GWImageSplitInfo> split;
        for (const auto& s : wrap->getFrameSetting()->getImageSplit()->getImageSplits()) {
            if (s->getNumOfRows() == 1 && s->getNumOfColumns() == 2) {
                split = s;
            }
        }
        ASSERT_TRUE(split);
        ASSERT_EQ(wrap->changeCurrentImageSplit(split, true), MQTResult::Success);
        images->root->changeSplitCount(2, false);
        const auto size = images->root->originalImageSize_100mm(photo.getImageID());
        ASSERT_TRUE(size);
        wrap->assignImageToFrameSet(size->toSize(), image->getGWImageInfo());
        ASSERT_EQ(wrap->printablePageNumbers(), (std::vector<uint32_t>{1, 2}));
    }
    void TearDown() override {
        mediator.reset();
        wrap.reset();
        GWImageSplit::resetPresetImageSplitsForTesting();
        GWFrameSize::resetPresetFrameSizesForTesting();
        EmulatorPrintRoad::TearDown();
    }

    std::shared_ptr<GWDrawContentsCreator> printCreator() {
        return std::make_shared<GWDrawContentsCreator>(
            *wrap->getFrameSettingAccessor(), *wrap->getFrameSetAccessor(),
            *wrap->getFrameSetModifier(), *printSetting, layoutSetting, creator, rotate, true,
            false, false);
    }

    std::optional<MQTResult> printWrap(bool cancelInFirstBand = false) {
        mediator = PrintMediator::create(
            printSetting, std::make_shared<PrinterManagerMarginLevel>(*printers), wrap,
            images->root, images->root, images->root, creator, favorite, history, Render::create(),
            colorManagement, errors, kCategoryGalleryWrap, printCreator(), nullptr, nullptr,
            backend());
        return print(cancelInFirstBand);
    }

    WrapCategory category;
    std::shared_ptr<fakes::FakePrintSetting> printSetting =
        std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<fakes::FakeCategory> categories = std::make_shared<fakes::FakeCategory>();
    Rotate90AngleCalculator rotate{categories, printSetting};
    std::shared_ptr<PrinterMarks> printerMarks = PrinterMarks::create();
    std::shared_ptr<LayoutSetting> layoutSetting = LayoutSetting::create();
    std::shared_ptr<GalleryWrap> wrap = GalleryWrap::create();
    ImageIDSet photo;
};

// A rebuilt page's red at the paper position (1/100 mm) at 60 dpi from the
// printable area's corner at 3 mm.
int redAt(const printeremu::PageImage& page, double x, double y) {
    const double dots = 60.0 / 2540.0;
    const auto px = static_cast<uint32_t>((x - 300) * dots);
    const auto py = static_cast<uint32_t>((y - 300) * dots);
    return page.sample(px, py, 0) * 255 / page.white();
}

TEST_F(GalleryWrapPrintRoad, ATwoFrameSplitPrintsItsFacesWithMirroredSides) {
    // Where the face (the frame's front, 3 x 2 in) and its sides lie on each
    // page: the mirror effect draws one image, the face grown by the sides.
    std::vector<Rect> faces;
    std::vector<Rect> backs;
    {
        const auto draws = printCreator();
        for (unsigned long page : {0ul, 1ul}) {
            ASSERT_TRUE(draws->setCurrentPage(page));
            const auto list = draws->createImageDrawContents({});
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0]->getZIndex(), 10);
            const Rect back = *list[0]->getDstRect();
            backs.push_back(back);
            faces.emplace_back(back.getLeft() + (back.getWidth() - 7620) / 2,
                               back.getTop() + (back.getHeight() - 5080) / 2, 7620, 5080);
        }
    }

    setPixelThreadCount(1);
    ASSERT_EQ(printWrap(), MQTResult::Success);
    ASSERT_TRUE(completedJobs(1));
    const printeremu::JobRecord job = emulator->record().jobs.back();
    ASSERT_TRUE(job.stream.ok) << job.stream.failure;
    ASSERT_EQ(job.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const printeremu::PageImage& page = job.stream.pages[p];
        const Rect& face = faces[p];
        const Rect& back = backs[p];
        ASSERT_LT(back.getLeft() + 1000, face.getLeft());
        const double midY = face.getTop() + face.getHeight() / 2.0;
        const double side = face.getLeft() - back.getLeft();
        // Inside the face red grows to the right; across the left and right
        // edges the side mirrors it.
        const double step = side / 3;
        const int inLeft = redAt(page, face.getLeft() + step, midY);
        const int outLeft = redAt(page, face.getLeft() - step, midY);
        const int deepLeft = redAt(page, face.getLeft() + 2 * step, midY);
        EXPECT_NEAR(outLeft, inLeft, 8);
        EXPECT_GT(deepLeft, inLeft);
        const double right = face.getLeft() + face.getWidth();
        const int inRight = redAt(page, right - step, midY);
        const int outRight = redAt(page, right + step, midY);
        EXPECT_NEAR(outRight, inRight, 8);
        EXPECT_GT(inRight, inLeft);
        // Beyond the sides the paper stays white.
        EXPECT_EQ(redAt(page, back.getLeft() - 300, midY), 255);
    }

    // On every core the printer gets the same bytes.
    setPixelThreadCount(0);
    ASSERT_EQ(printWrap(), MQTResult::Success);
    ASSERT_TRUE(completedJobs(2));
    const printeremu::JobRecord again = emulator->record().jobs.back();
    ASSERT_EQ(again.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_TRUE(again.stream.pages[p].samples == job.stream.pages[p].samples) << p + 1;
    }
}

TEST_F(GalleryWrapPrintRoad, ACancelWhileThePageDrawsEndsCancelledAndNothingIsSent) {
    renders->gate();
    EXPECT_EQ(printWrap(true), MQTResult::Cancel);
    expectNothingToSend();
}

} // namespace
} // namespace qmk::model
