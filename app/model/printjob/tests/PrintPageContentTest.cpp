// The page content over listed draw items and recording renderers: the
// z-order, the geometry through the page transform, images the root lost,
// failing renders; the page transform, the text rotation and the filter
// identifier as tables.
#include "PrintJobImages.h"
#include "PrintRenderRecorder.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/TextDraw.h"

#include "dp/print/Context.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/printjob/Converter.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/printjob/PrintAffineTransformFactory.h"
#include "qmk/printjob/PrintImageRender.h"
#include "qmk/printjob/PrintPageContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

using testing::DrawnItem;
using testing::InstalledPrintRenders;
using testing::PrintJobImages;
using testing::PrintRenderRecorder;

// Hands out the lists a test has filled in, the same ones for every page. The page set is only
// recorded, so a test can check which index was asked for.
struct ListedDraws : IDrawContentsCreator {
    ImageDrawList images;
    RectDrawList rects;
    LineDrawList lines;
    TextDrawList texts;
    std::vector<unsigned long> pagesSet;

    bool setCurrentPage(unsigned long index) override {
        pagesSet.push_back(index);
        return true;
    }
    ImageDrawList createImageDrawContents(const ImageDrawList&) const override { return images; }
    RectDrawList createRectDrawContents() const override { return rects; }
    LineDrawList createLineDrawContents() const override { return lines; }
    TextDrawList createTextDrawContents() const override { return texts; }
};

// A gallery wrap root without images: no original size, no ids and no turn.
struct NoGalleryWrap : IGWImageRootAccessor {
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return nullptr;
    }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    ImageRotate gwRotate() const override { return 0; }
};

// Scales evenly about the origin without an offset, so expected coordinates are plain products.
std::shared_ptr<common::AffineTransform> scaledBy(double s) {
    return std::make_shared<common::AffineTransform>(s, 0.0, 0.0, s, 0.0, 0.0,
                                                     common::AffineTransformRotateType::Rotate0);
}

// The draw holds only the id, not the image, so it can name an image that the root does not have.
std::shared_ptr<ImageDraw> imageDraw(int32_t id, const Rect& slot, int zIndex, bool inscribed) {
    return ImageDraw::create(nullptr, Rect(), Rect(), slot, inscribed, 255, 0, zIndex,
                             std::make_shared<ImageID>(id, 0), nullptr, 0);
}

std::shared_ptr<TextDraw> textDraw(const Rect& rect, int zIndex, SlotContentRotate rotate) {
    auto text = TextDraw::create();
    text->setTextData("caption");
    text->setDstRect(Rect::create(rect));
    text->setZIndex(zIndex);
    text->setRotate(rotate);
    text->setColor(RgbaColor::create(0, 0, 0, 255));
    return text;
}

// Collects what a page needs to render. The page is given the addresses of members such as draws,
// so declare the fixture before the page; the page is then destroyed first.
struct PageFixture {
    PrintJobImages images;
    NoGalleryWrap gw;
    ListedDraws draws;
    std::shared_ptr<PrintPreProcessedImagesList> preProcessed =
        std::make_shared<PrintPreProcessedImagesList>();
    std::shared_ptr<PrintRenderRecorder> recorder = std::make_shared<PrintRenderRecorder>();
    // Must stay below recorder, since members are initialized in order of declaration and this one
    // is built from it.
    InstalledPrintRenders installed{recorder};
    dp::print::Context context{100, 100, 8, dp::print::Context::Transform{1, 0, 0, 1, 0, 0}};

    // Fill draws and images before calling this: the renders are made before it returns. Page
    // numbers start at 1, while the index passed to setCurrentPage starts at 0.
    std::unique_ptr<PrintPageContent> page(unsigned long number = 1, double scale = 2.0) {
        // The null argument is the image data creator, so an image that reaches a band makes the
        // render fail. The resolution is in thousandths, 300000 for 300 dpi.
        auto content = std::make_unique<PrintPageContent>(
            number, &draws, scaledBy(scale), BitDepth::Bits8, nullptr, ImageCacheSystemID::Main,
            std::make_shared<Resolution>(Resolution{300000, 300000}), 0, images, gw, &preProcessed,
            false);
        content->updateContentRenders();
        return content;
    }
    // Kinds in the order of drawing, over all bands rendered so far; a second band appends to the
    // first.
    std::vector<std::string> kindsDrawn() const {
        std::vector<std::string> kinds;
        for (const DrawnItem& item : *recorder->drawn) {
            kinds.push_back(item.kind);
        }
        return kinds;
    }
};

TEST(PrintPageContent, APageWithoutItemsAnswersZeroForEveryBandAndMakesNoRenderer) {
    PageFixture f;
    const auto page = f.page(3);
    // Page number 3 is index 2, set exactly once.
    EXPECT_EQ(f.draws.pagesSet, std::vector<unsigned long>{2});
    for (double top : {0.0, 50.0, 1000.0}) {
        EXPECT_EQ(page->render(f.context, RectDouble(0, top, 100, 50)), 0);
    }
    // The recorder counts the renderers it makes; with nothing to draw, not even one per band is
    // created.
    EXPECT_EQ(f.recorder->renderersMade, 0);
    EXPECT_EQ(page->getImageInscribedCount() + page->getImageCircumscribedCount(), 0u);
}

TEST(PrintPageContent, ItemsDrawInAscendingZIndexThroughThePageTransform) {
    PageFixture f;
    // The z-indexes run against the order text, rectangle, line, so the expected order can only
    // come from sorting across the kinds.
    f.draws.texts = {textDraw(Rect(100, 200, 300, 400), 2, 2)};
    f.draws.rects = {RectDraw::create(Rect(10, 20, 30, 40), 7, RgbaColor(255, 0, 0, 0), 1)};
    f.draws.lines = {LineDraw::create(Point(0, 0), Point(50, 25), RgbaColor(255, 0, 0, 0), 10, 0)};
    const auto page = f.page();
    ASSERT_EQ(page->renders().size(), 3u);
    ASSERT_EQ(page->render(f.context, RectDouble(0, 0, 100, 50)), 0);
    ASSERT_EQ(f.kindsDrawn(), (std::vector<std::string>{"line", "rect", "text"}));
    const auto& drawn = *f.recorder->drawn;
    // The line's end points and its thickness through the transform.
    EXPECT_EQ(drawn[0].rect, (common::RectValue<double>{0, 0, 100, 50}));
    // The thickness of 10 is doubled like the coordinates, whereas the rectangle's 7 below is not.
    // Changing the scale alters only the line's width.
    EXPECT_DOUBLE_EQ(drawn[0].width, 20.0);
    // The rectangle's thickness stays in context units.
    EXPECT_EQ(drawn[1].rect, (common::RectValue<double>{20, 40, 60, 80}));
    EXPECT_DOUBLE_EQ(drawn[1].width, 7.0);
    EXPECT_EQ(drawn[2].rect, (common::RectValue<double>{200, 400, 600, 800}));
    // A rotation value of 2 stands for two quarter turns; the rectangle itself is scaled but not
    // turned.
    EXPECT_DOUBLE_EQ(drawn[2].rotation, 180.0);
    EXPECT_EQ(drawn[2].text, "caption");
    // Every band gets the whole items again, through one renderer per band.
    EXPECT_EQ(page->render(f.context, RectDouble(0, 900, 100, 50)), 0);
    // Three more items, although the line and the rectangle end far above 900: these kinds are not
    // skipped by band, unlike images.
    EXPECT_EQ(f.recorder->drawn->size(), 6u);
    EXPECT_EQ(f.recorder->renderersMade, 2);
}

// Image 7 was never added. Its draw is the filled one in the middle, so counting it would give two
// circumscribed images instead of one. Image 1 appears in two draws and keeps a handle for each.
TEST(PrintPageContent, AnImageTheRootNoLongerKnowsIsLeftOutAndNotCounted) {
    PageFixture f;
    f.images.add(1, 400, 300);
    f.draws.images = {imageDraw(1, Rect(0, 0, 4000, 3000), 10, true),
                      imageDraw(7, Rect(0, 0, 4000, 3000), 11, false),
                      imageDraw(1, Rect(5000, 0, 4000, 3000), 12, false)};
    const auto page = f.page();
    EXPECT_EQ(page->renders().size(), 2u);
    EXPECT_EQ(page->getImageInscribedCount(), 1u);
    EXPECT_EQ(page->getImageCircumscribedCount(), 1u);
    ASSERT_EQ(page->imageHandles().size(), 2u);
    EXPECT_EQ(page->imageHandles()[0].first->getId(), 1);
    // Dots per inch for the requests.
    EXPECT_EQ(page->requestResolution()->horizontal, 300u);
}

// At a scale of 0.01 the image covers 0 to 30 vertically. The first band reaches it and fails with
// 100005, so the rectangle behind it in z-order is never drawn; the band from 200 misses the image
// and goes on to the rectangle.
TEST(PrintPageContent, AFailingRenderStopsTheBandAndLaterItemsAreNotDrawn) {
    PageFixture f;
    f.images.add(1, 400, 300);
    // No image data creator: the image cannot be made for a band it reaches.
    f.draws.images = {imageDraw(1, Rect(0, 0, 4000, 3000), 0, false)};
    f.draws.rects = {RectDraw::create(Rect(10, 20, 30, 40), 1, RgbaColor(255, 0, 0, 0), 1)};
    const auto page = f.page(1, 0.01);
    EXPECT_EQ(page->render(f.context, RectDouble(0, 0, 100, 100)), 100005);
    EXPECT_TRUE(f.recorder->drawn->empty());
    // A band the image does not reach draws the rest.
    EXPECT_EQ(page->render(f.context, RectDouble(0, 200, 100, 100)), 0);
    EXPECT_EQ(f.kindsDrawn(), std::vector<std::string>{"rect"});
}

// The placed image spans 1000 to 4000 on paper, 10 to 40 in the context. A return of 0 shows that
// no pixels were asked for, since a request would give 100005.
TEST(PrintImageRender, AnImageOfZeroWidthOrOutsideTheBandNeverAsksThePipeline) {
    PageFixture f;
    f.images.add(1, 400, 300);
    // Without an image data creator any request would fail the band.
    f.draws.images = {imageDraw(1, Rect(0, 1000, 0, 3000), 0, false),
                      imageDraw(1, Rect(0, 1000, 4000, 3000), 1, false)};
    const auto page = f.page(1, 0.01);
    ASSERT_EQ(page->renders().size(), 2u);
    const auto zeroWide = page->renders()[0];
    const auto placed = page->renders()[1];
    // The tops lie before, inside and after the 10 to 40 span, so zero width alone must stop the
    // request.
    for (double top : {0.0, 5.0, 10.0, 20.0, 39.0, 40.0, 60.0}) {
        EXPECT_EQ(
            zeroWide->renderIfNeeded(*f.recorder->create(f.context), RectDouble(0, top, 100, 5)), 0)
            << top;
    }
    // Above (ending where it starts) and below (starting where it ends).
    EXPECT_EQ(placed->renderIfNeeded(*f.recorder->create(f.context), RectDouble(0, 0, 100, 10)), 0);
    EXPECT_EQ(placed->renderIfNeeded(*f.recorder->create(f.context), RectDouble(0, 40, 100, 10)),
              0);
    // The counterpart: 15 to 25 lies inside the image, so the request is made and fails.
    EXPECT_EQ(placed->renderIfNeeded(*f.recorder->create(f.context), RectDouble(0, 15, 100, 10)),
              100005);
    EXPECT_TRUE(f.recorder->drawn->empty());
}

// With pt as points per hundredth of a millimetre, A4 is about 595 points wide and the context
// twice that, so a framed page scales by 2 * pt.
TEST(PrintAffineTransformFactory, ScalesThePaperOrPrintAreaIntoTheContextAndShiftsByTheMargins) {
    const double pt = 72.0 / 2540.0;
    const auto twiceA4Size = SizeDouble::create(21000 * pt * 2, 29700 * pt * 2);
    const SizeDouble& twiceA4 = *twiceA4Size;
    const auto margin = MarginDouble::create(-300, -300, -300, -300);
    const Size a4(21000, 29700);
    // A4 widened by 300 on each side, matching the negative margins: 21000 + 600 = 21600.
    const Size area(21600, 30300);
    EXPECT_NEAR(PrintAffineTransformFactory::createPreviewScale(a4, twiceA4), 2 * 72.0 / 2540.0,
                1e-12);

    const auto framed =
        PrintAffineTransformFactory::createTransform(a4, area, twiceA4, false, *margin);
    EXPECT_NEAR(framed.getM11(), 2 * pt, 1e-12);
    EXPECT_NEAR(framed.getM22(), 2 * pt, 1e-12);
    EXPECT_EQ(framed.getOffsetX(), 0.0);
    EXPECT_EQ(framed.getOffsetY(), 0.0);
    // The far corner of the paper must land on the far corner of the context.
    const auto corner = framed.convertPoint(21000, 29700);
    EXPECT_NEAR(corner.x, twiceA4.getWidth(), 1e-9);
    EXPECT_NEAR(corner.y, twiceA4.getHeight(), 1e-9);

    const auto borderless =
        PrintAffineTransformFactory::createTransform(a4, area, twiceA4, true, *margin);
    // The offset is the negated margin in paper units; it is not multiplied by the scale.
    EXPECT_EQ(borderless.getOffsetX(), 300.0);
    EXPECT_EQ(borderless.getOffsetY(), 300.0);
    // The smaller ratio wins so that the whole area fits: the width gives 42000 / 21600 = 1.944,
    // the height 59400 / 30300 = 1.960, so the width decides.
    const double areaScale =
        std::min(twiceA4.getWidth() / (21600 * pt), twiceA4.getHeight() / (30300 * pt)) * pt;
    EXPECT_NEAR(borderless.getM11(), areaScale, 1e-12);
    // A paper without width gives a scale of 0 instead of a division by zero.
    EXPECT_EQ(PrintAffineTransformFactory::createPreviewScale(Size(0, 100), twiceA4), 0.0);
}

// Only 1 to 3 turn the text, by 90 degrees each. Other values give 0 and do not wrap around: 4 is
// not taken as a full turn, nor -1 as 270.
TEST(Converter, TurnsATextSlotsContentRotationIntoDegrees) {
    const std::vector<std::pair<SlotContentRotate, double>> cases{{0, 0.0},   {1, 90.0}, {2, 180.0},
                                                                  {3, 270.0}, {4, 0.0},  {-1, 0.0}};
    for (const auto& [rotate, degrees] : cases) {
        EXPECT_EQ(Converter::SlotContentRotateToDouble(rotate), degrees) << rotate;
    }
}

// An optional 0x prefix is skipped and reading stops at the first character that is no hexadecimal
// digit, so "1Azz" gives 1 * 16 + 10 = 26. Leading blanks and signs are not accepted. 80000000 is
// one more than an int32_t holds and gives 0, not a negative or clamped number. A result of 0
// therefore does not tell a real zero from unreadable text.
TEST(PrintImageRender, ReadsTheLeadingHexadecimalNumberOfTheFilterText) {
    const std::vector<std::pair<std::string, int32_t>> cases{
        {"1A", 26},      {"", 0},      {"0x1A", 26},
        {"0X1a", 26},    {"1Azz", 26}, {"zz", 0},
        {" 1A", 0},      {"-1", 0},    {"7FFFFFFF", 2147483647},
        {"80000000", 0}, {"0x", 0},    {"0", 0},
        {"ff", 255}};
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(PrintImageRender::filterIDFromText(text), id) << '"' << text << '"';
    }
}

} // namespace
} // namespace qmk::model
