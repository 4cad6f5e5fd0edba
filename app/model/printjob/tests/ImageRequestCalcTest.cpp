/*
 * Checks how one image draw becomes a pixel request: how large the scaled image must be, which
 * part of it is shown, and which pixels a single band of the page needs. Each test builds a draw
 * with slotDraw or backDraw, usually passes it through calcOf, and compares the answers with
 * literal rectangles. Slots and bands are in hundredths of a millimetre, requests in pixels of the
 * scaled image. Ordinary draws come first, then gallery wrap backs, whose side effect decides
 * which rows a band takes.
 */
#include "qmk/printjob/ImageRequestCalc.h"

#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageID.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

// Paper units are device units.
std::shared_ptr<common::AffineTransform> identity() {
    return std::make_shared<common::AffineTransform>(1.0, 0.0, 0.0, 1.0, 0.0, 0.0,
                                                     common::AffineTransformRotateType::Rotate0);
}

// The default slot is 4 x 3 inches, as 2540 units make an inch, so it spans 1200 x 900 pixels at
// 300 dpi. The pixel values expected below rest on this size.
std::shared_ptr<ImageDraw> slotDraw(bool inscribed, ImageRotate rotate,
                                    const Rect& slot = Rect(0, 0, 10160, 7620)) {
    return ImageDraw::create(nullptr, Rect(), Rect(), slot, inscribed, 255, rotate, 10,
                             std::make_shared<ImageID>(1, 0), nullptr, 0);
}

// An empty trim stands for an untrimmed image. Under the identity transform bands and slots share
// their units, so 7620 is the slot's lower edge for both.
std::shared_ptr<ImageRequestCalc> calcOf(std::shared_ptr<ImageDraw> draw, ImageSize image,
                                         const Rect& trim = Rect(), bool zoom = true) {
    // Whole dots per inch here, unlike the thousandths that the page content is given.
    return ImageRequestCalc::create(std::move(draw), image, trim, identity(), zoom,
                                    std::make_shared<Resolution>(Resolution{300, 300}));
}

TEST(ImageRequestCalc, RequestedSizeAndShownPartOfA4By3InchSlotAt300Dpi) {
    struct Case {
        const char* name;
        bool inscribed;
        ImageRotate rotate;
        ImageSize image;
        Rect trim;
        bool zoom;
        // q is the size asked for the whole image, in the image's own orientation; w is the part
        // of it that is shown. An inscribed, untrimmed draw leaves w empty, while a filled one
        // gets a rectangle even when nothing is cut off.
        Size q;
        Rect w;
    };
    // Filling with 4000x2000 needs 900 rows, hence 1800 columns, of which (1800 - 1200) / 2 = 300
    // are cut on each side. A trim of 2000x1500 must itself cover 1200x900, a scale of 0.6, so the
    // whole image grows to 2400x1800 and a trim origin of (2000, 1500) moves to (1200, 900).
    const std::vector<Case> cases = {
        {"inscribed 4000x3000", true, 0, {4000, 3000}, Rect(), true, Size(1200, 900), Rect()},
        {"filled 4000x2000",
         false,
         0,
         {4000, 2000},
         Rect(),
         true,
         Size(1800, 900),
         Rect(300, 0, 1200, 900)},
        {"no zoom keeps the source size",
         true,
         0,
         {600, 400},
         Rect(),
         false,
         Size(600, 400),
         Rect()},
        {"turned asks portrait pixels",
         false,
         1,
         {3000, 4000},
         Rect(),
         true,
         Size(900, 1200),
         Rect(0, 0, 900, 1200)},
        {"filled trim of the left half",
         false,
         0,
         {4000, 3000},
         Rect(0, 0, 2000, 1500),
         true,
         Size(2400, 1800),
         Rect(0, 0, 1200, 900)},
        {"inscribed trim",
         true,
         0,
         {4000, 3000},
         Rect(2000, 1500, 2000, 1500),
         true,
         Size(2400, 1800),
         Rect(1200, 900, 1200, 900)},
    };
    for (const Case& c : cases) {
        const auto calc = calcOf(slotDraw(c.inscribed, c.rotate), c.image, c.trim, c.zoom);
        EXPECT_EQ(*calc->getDstImageSize_px(), c.q) << c.name;
        EXPECT_EQ(calc->dstWholeTrim_px(), c.w) << c.name;
        EXPECT_EQ(calc->getDstOutsideLength_px(), 0) << c.name;
    }
}

// A 600x400 image takes the full width of 10160 and a height of 10160 * 400 / 600 = 6773; half of
// the remaining 847 gives the top, 423, rounded down.
TEST(ImageRequestCalc, InscribedDrawIsCentredInItsSlot) {
    Size fit(600, 400);
    EXPECT_EQ(ImageRequestCalc::getDstImageDrawRect_100mm(Rect(0, 0, 10160, 7620), fit, true, 0),
              Rect(0, 423, 10160, 6773));
    Size tall(400, 600);
    EXPECT_EQ(ImageRequestCalc::getDstImageDrawRect_100mm(Rect(0, 0, 10160, 7620), tall, true, 1),
              Rect(0, 423, 10160, 6773));
    // The size is an in-out argument: for a quarter turn the call swaps its sides, so a caller
    // must not reuse it as the unturned size.
    EXPECT_EQ(tall, Size(600, 400));
    // A filled draw takes its slot unchanged, whatever the size of the image.
    Size any(1, 1);
    EXPECT_EQ(ImageRequestCalc::getDstImageDrawRect_100mm(Rect(5, 6, 70, 80), any, false, 0),
              Rect(5, 6, 70, 80));
}

// Edges are exclusive: a band starting at 7620, where the draw ends, is outside, while one
// starting at 7619 overlaps by a single unit and counts as reached.
TEST(ImageRequestCalc, BandsThatOnlyTouchTheDrawAreOutside) {
    const auto calc = calcOf(slotDraw(true, 0), {4000, 3000});
    const std::vector<std::pair<RectDouble, bool>> bands = {
        {RectDouble(0.0, 7620.0, 10160.0, 100.0), true},
        {RectDouble(0.0, -100.0, 10160.0, 100.0), true},
        {RectDouble(10160.0, 0.0, 100.0, 7620.0), true},
        {RectDouble(0.0, 7619.0, 10160.0, 100.0), false},
        {RectDouble(0.0, 1000.0, 10160.0, 100.0), false},
    };
    for (const auto& [band, outside] : bands) {
        EXPECT_EQ(calc->isImageDrawRectOutFromCanvasBandRect(band, LaunchAppType{}), outside);
    }
}

// A band of 762 units covers 90 of the 900 rows. The request starts one row earlier and is two
// rows taller, so rows 450 to 540 become 449 to 541. It is then cut at the image's edges, which
// leaves 75 rows from 825 for the band that runs past the end.
TEST(ImageRequestCalc, BandPixelsCarryAMarginAndStayInsideTheImage) {
    struct Case {
        ImageRotate rotate;
        RectDouble band;
        Rect pixels;
    };
    // Q = 1200 x 900 over the 10160 x 7620 draw.
    const std::vector<Case> cases = {
        {0, RectDouble(0.0, 0.0, 10160.0, 762.0), Rect(0, 0, 1200, 92)},
        {0, RectDouble(0.0, 3810.0, 10160.0, 762.0), Rect(0, 449, 1200, 92)},
        {0, RectDouble(0.0, 7000.0, 10160.0, 1000.0), Rect(0, 825, 1200, 75)},
        // Upside down: the band at the top of the paper is the image's bottom.
        {2, RectDouble(0.0, 0.0, 10160.0, 762.0), Rect(0, 809, 1200, 91)},
    };
    for (const Case& c : cases) {
        const auto calc = calcOf(slotDraw(true, c.rotate), {4000, 3000});
        EXPECT_EQ(*calc->getDstTrim_px(c.band), c.pixels) << c.rotate;
        // Starting from -1 shows that the call writes the zeros itself.
        int x = -1, y = -1;
        EXPECT_EQ(*calc->getSrcCropRect_px(c.band, &x, &y), c.pixels);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        // Both offsets are required; without one of them there is no crop at all.
        EXPECT_EQ(calc->getSrcCropRect_px(c.band, nullptr, &y), nullptr);
    }
}

TEST(ImageRequestCalc, BandPixelsAreDrawnWhereTheyLieOnTheDraw) {
    const auto calc = calcOf(slotDraw(true, 0), {4000, 3000});
    const RectDouble drawn =
        calc->getDstTrimImageDrawRect_gunit(RectDouble(0.0, 3810.0, 10160.0, 762.0));
    // Pixels 449 to 541 of 900 rows.
    EXPECT_NEAR(drawn.getTop(), 449.0 / 900.0 * 7620.0, 1e-6);
    // The height comes from the 92 requested rows, about 779 units, not from the band's 762.
    // Squeezing those rows into the band would distort the image and show seams between bands.
    EXPECT_NEAR(drawn.getHeight(), 92.0 / 900.0 * 7620.0, 1e-6);
    EXPECT_DOUBLE_EQ(drawn.getLeft(), 0.0);
    EXPECT_DOUBLE_EQ(drawn.getWidth(), 10160.0);
}

std::shared_ptr<ImageDraw> backDraw(GWFrameSideEffectType effect, ImageRotate rotate = 0) {
    // A 4000 x 3000 photo: the front 3000 x 2000 at (500, 500) with 500 of sides.
    auto draw = slotDraw(false, rotate, Rect(0, 0, 10160, 7620));
    // The mirror effects build the sides from the front, so their source is the front rectangle
    // alone; the others take the whole photo.
    const bool mirror = effect == GWFrameSideEffectType::MirrorImage ||
                        effect == GWFrameSideEffectType::BlurMirrorImage;
    const ImageRect main{500, 500, 3000, 2000};
    draw->setGWImageDataParam(std::make_shared<GWImageDataParam>(
        effect, GWImageType::Back, main, mirror ? main : ImageRect{0, 0, 4000, 3000}, 500));
    return draw;
}

// Both effects end at the same geometry: 4000 pixels become 1200, a scale of 0.3, so the 500 of
// sides become 150 and the front 900x600.
TEST(ImageRequestCalc, BackImageWholeAndMainRectanglesBySideEffect) {
    const Rect trim(0, 0, 4000, 3000);
    const auto plain = calcOf(backDraw(GWFrameSideEffectType::Image), {4000, 3000}, trim, false);
    EXPECT_TRUE(plain->isGalleryWrapBackImage());
    EXPECT_EQ(*plain->getDstImageSize_px(), Size(1200, 900));
    EXPECT_EQ(plain->dstWholeTrim_px(), Rect(0, 0, 1200, 900));
    EXPECT_EQ(plain->dstMainRect_px(), Rect(150, 150, 900, 600));
    EXPECT_EQ(plain->getDstOutsideLength_px(), 150);

    const auto mirror = calcOf(backDraw(GWFrameSideEffectType::MirrorImage), {4000, 3000},
                               Rect(500, 500, 3000, 2000), false);
    // The front takes the draw less the mirrored sides: 1200 x 900 of 4000 x 3000.
    EXPECT_EQ(*mirror->getDstImageSize_px(), Size(1200, 900));
    EXPECT_EQ(mirror->dstWholeTrim_px(), Rect(0, 0, 1200, 900));
    EXPECT_EQ(mirror->dstMainRect_px(), Rect(150, 150, 900, 600));
    EXPECT_EQ(mirror->getDstOutsideLength_px(), 150);
}

TEST(ImageRequestCalc, MirrorBandsTakeTheirRowsFromTheFrontsEdges) {
    const auto calc = calcOf(backDraw(GWFrameSideEffectType::MirrorImage), {4000, 3000},
                             Rect(500, 500, 3000, 2000), false);
    struct Case {
        RectDouble band;
        Rect crop;
        // Distance from the crop's top to the first row the band needs. For the bottom band that
        // row is 870 less the margin, 869, and 869 - 600 = 269.
        int y;
        bool first, second;
    };
    // Rows of the 900-row whole: the top side 0-150, the front 150-750.
    const std::vector<Case> cases = {
        // The top side mirrors the front's first 150 rows.
        {RectDouble(0.0, 0.0, 10160.0, 254.0), Rect(500 * 3 / 10, 150, 900, 150), 0, true, false},
        // A band inside the front takes its own rows.
        {RectDouble(0.0, 3810.0, 10160.0, 254.0), Rect(150, 449, 900, 32), 0, false, false},
        // The bottom side mirrors the front's last 150 rows.
        {RectDouble(0.0, 7366.0, 10160.0, 254.0), Rect(150, 600, 900, 150), 269, false, true},
    };
    // Within a side the crop is the full 150-row strip, though the band covers only 30 rows.
    for (const Case& c : cases) {
        int x = -1, y = -1;
        const auto crop = calc->getSrcCropRect_px(c.band, &x, &y);
        ASSERT_TRUE(crop);
        EXPECT_EQ(*crop, c.crop) << c.band.getTop();
        EXPECT_EQ(y, c.y) << c.band.getTop();
        bool first = false, second = false;
        calc->isMainRectFrameBorderInCanvasBandRect(c.band, &first, &second);
        EXPECT_EQ(first, c.first) << c.band.getTop();
        EXPECT_EQ(second, c.second) << c.band.getTop();
    }
    // Set to true beforehand, to show that an empty band clears the flag even when the other
    // pointer is null.
    bool first = true;
    EXPECT_FALSE(calc->isMainRectFrameBorderInCanvasBandRect(RectDouble(), &first, nullptr));
    EXPECT_FALSE(first);
}

TEST(ImageRequestCalc, BlurBandsReachBeyondTheBandButNotBeyondTheWholeTrim) {
    const auto calc = calcOf(backDraw(GWFrameSideEffectType::BlurImage), {4000, 3000},
                             Rect(0, 0, 4000, 3000), false);
    // Blur radius 28 at 1200 x 900 of 4000 x 3000: 8; extent 16.
    int x = -1, y = -1;
    const auto top = calc->getSrcCropRect_px(RectDouble(0.0, 0.0, 10160.0, 254.0), &x, &y);
    EXPECT_EQ(*top, Rect(0, 0, 1200, 32 + 16));
    EXPECT_EQ(y, 0);
    const auto middle = calc->getSrcCropRect_px(RectDouble(0.0, 3810.0, 10160.0, 254.0), &x, &y);
    // The band's 32 rows gain 16 on both sides, and y tells how many of them lie above the band.
    // At the top edge there is nothing above, so only the lower 16 are added.
    EXPECT_EQ(*middle, Rect(0, 449 - 16, 1200, 32 + 32));
    EXPECT_EQ(y, 16);
}

} // namespace
} // namespace qmk::model
