// Band drawing probed pixel by pixel at both depths: images whole, cut and
// turned, rectangles, lines and texts, each through a band transform.
#include "qmk/platform/qt/PrintRender.h"
#include "QtTestApplication.h"
#include "dp/print/Context.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataWrapper.h"
#include "qmk/image/PixelThreads.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace qmk::model {
namespace {

using common::PointValue;
using common::RectValue;
using common::RgbaColorValue;

// The band starts this far down the canvas.
constexpr double kBandTop = 10.0;

using Rgb = std::array<unsigned, 3>;

// Pixel (x, y) of the drawn image: (x * 60, y * 120, 200), × 257 at 16 bits.
Rgb printSourcePixel(unsigned x, unsigned y) {
    // The eight pixels all differ, so a mirrored, shifted or wrongly cut image shows up in the
    // probes. The largest value is 3 * 60 = 180 in red and 200 in blue, so each fits in 8 bits and
    // none is white, which lets inkIn count every pixel an image covers.
    return {x * 60, y * 120, 200};
}

// Rows are packed without padding: 4 pixels of 3 samples make 12 bytes a row at 8 bits and 24 at
// 16. The buffer is moved into the ImageData, so nothing here frees it.
std::shared_ptr<ImageData> printSourceImage(BitDepth depth) {
    constexpr uint32_t width = 4;
    constexpr uint32_t height = 2;
    const uint32_t sampleBytes = depth == BitDepth::Bits16 ? 2 : 1;
    const uint32_t rowBytes = width * 3 * sampleBytes;
    auto pixels = std::make_unique<uint8_t[]>(uint64_t{rowBytes} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const Rgb rgb = printSourcePixel(x, y);
            for (uint32_t c = 0; c < 3; ++c) {
                uint8_t* at = pixels.get() + y * rowBytes + (x * 3 + c) * sampleBytes;
                if (sampleBytes == 2) {
                    // Multiplying by 257 repeats the byte in both halves of the sample, so 0 stays
                    // 0 and 255 becomes 65535. A red of 180 is stored as 46260, and bandPixel's
                    // division by 257 gives 180 back exactly.
                    const auto s = static_cast<uint16_t>(rgb[c] * 257);
                    std::memcpy(at, &s, 2);
                } else {
                    *at = static_cast<uint8_t>(rgb[c]);
                }
            }
        }
    }
    ImageDataSpec spec;
    spec.colorFormat = ColorFormat::RGB;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = depth;
    return std::make_shared<ImageData>(spec, rowBytes, std::move(pixels),
                                       uint64_t{rowBytes} * height, ImageSize{width, height},
                                       ImageRect{});
}

// The band's pixel at canvas point (x, y), in 8-bit terms.
Rgb bandPixel(const dp::print::Context& band, int x, int y) {
    // Canvas y 14 is row 4 of the band. A y above the band's top would give a negative row and
    // read before the buffer, so callers keep y from 10 up to the band's last row, and x within
    // its width.
    const int row = y - static_cast<int>(kBandTop);
    const uint8_t* at = band.data() + static_cast<size_t>(row) * band.bytesPerRow();
    Rgb rgb{};
    for (int c = 0; c < 3; ++c) {
        if (band.bitsPerComponent() == 16) {
            uint16_t s = 0;
            // The band holds four components a pixel, unlike the source image's three. The fourth
            // is stepped over and not compared.
            std::memcpy(&s, at + (x * 4 + c) * 2, 2);
            // The division rounds down, so a 16-bit sample a single step under its exact multiple
            // already reads one lower: 46259 gives 179, not 180. The equality checks therefore
            // allow no loss downwards.
            rgb[static_cast<size_t>(c)] = s / 257;
        } else {
            rgb[static_cast<size_t>(c)] = at[x * 4 + c];
        }
    }
    return rgb;
}

// The paper's colour, which a band has before anything is drawn on it. Ink is whatever differs
// from it.
constexpr Rgb kWhite{255, 255, 255};

// Inked (not white) pixels of the band inside canvas rectangle [x0, x1) × [y0, y1).
int inkIn(const dp::print::Context& band, int x0, int y0, int x1, int y1) {
    // The far edges are left out, so the count for a fully covered rectangle is simply width times
    // height, as in the 32 * 16 the turned images are held to.
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ink += bandPixel(band, x, y) != kWhite ? 1 : 0;
        }
    }
    return ink;
}

class PrintRenderTest : public ::testing::TestWithParam<unsigned> {
protected:
    // The transform moves the canvas up by kBandTop, so canvas y 10 lands in the band's first row.
    // With the default height of 110 the band covers y 10 to 119, which is why the tests count ink
    // in (0, 10, 120, 120) when they mean the whole band.
    std::unique_ptr<dp::print::Context> makeBand(int width = 120, int height = 110) {
        return std::make_unique<dp::print::Context>(
            width, height, GetParam(), dp::print::Context::Transform{1, 0, 0, 1, 0, -kBandTop});
    }
    // The source image gets the depth of the band it is drawn on, so samples are compared without
    // a change of depth between them.
    BitDepth depth() const { return GetParam() == 16 ? BitDepth::Bits16 : BitDepth::Bits8; }

    // Qt needs an application object before fonts can be used, so it lives as long as the fixture
    // does.
    qmk::platform::QtTestApplication application_;
};

TEST_P(PrintRenderTest, DrawsTheWholeImageOrItsPartStretched) {
    auto band = makeBand();
    PrintRender render(*band);
    const auto data = printSourceImage(depth());
    const ImageDataWrapper image(*data);
    // All zeros: the whole image, each pixel a 4 × 4 block.
    render.drawImage(RectValue<double>{0, 10, 16, 8}, RectValue<int32_t>{}, 0.0, image);
    // Probes sit in the middle of the 4 × 4 blocks, away from their borders: source pixel (3, 1)
    // is looked up at canvas (14, 16).
    for (unsigned y = 0; y < 2; ++y) {
        for (unsigned x = 0; x < 4; ++x) {
            EXPECT_EQ(bandPixel(*band, int(x * 4 + 2), int(10 + y * 4 + 2)),
                      printSourcePixel(x, y));
        }
    }
    // Only x and y zero: the part (two columns of the top row), 8 × 8 blocks.
    render.drawImage(RectValue<double>{40, 10, 16, 8}, RectValue<int32_t>{0, 0, 2, 1}, 0.0, image);
    // Two source columns over 16 units give blocks 8 wide: x 44 lies in the first, 40 to 47, and x
    // 52 in the second, 48 to 55.
    EXPECT_EQ(bandPixel(*band, 44, 14), printSourcePixel(0, 0));
    EXPECT_EQ(bandPixel(*band, 52, 14), printSourcePixel(1, 0));
    // Both images are still on the band, 128 pixels each. A higher count would mean ink outside a
    // destination, a lower one a gap within it.
    EXPECT_EQ(inkIn(*band, 0, 10, 120, 120), 16 * 8 * 2);
}

TEST_P(PrintRenderTest, QuarterTurnsFillTheDestinationAndAHalfTurnOnlyTurns) {
    const auto data = printSourceImage(depth());
    const ImageDataWrapper image(*data);
    // Turns run clockwise: at 90 degrees the source's bottom-left pixel (0, 1) comes to the
    // top-left corner. The turned image is 2 pixels wide and 4 high and is stretched to 32 × 16,
    // so a source pixel becomes 16 wide and 4 high; at 180 degrees it is 8 × 8.
    const struct {
        double rotation;
        // The source pixels at the destination's four corners: top-left,
        // top-right, bottom-left, bottom-right.
        std::array<Rgb, 4> corners;
    } cases[] = {
        {90.0,
         {printSourcePixel(0, 1), printSourcePixel(0, 0), printSourcePixel(3, 1),
          printSourcePixel(3, 0)}},
        {270.0,
         {printSourcePixel(3, 0), printSourcePixel(3, 1), printSourcePixel(0, 0),
          printSourcePixel(0, 1)}},
        {180.0,
         {printSourcePixel(3, 1), printSourcePixel(0, 1), printSourcePixel(3, 0),
          printSourcePixel(0, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        // A new band for each turn, or the ink of the turn before would be counted again.
        auto band = makeBand();
        PrintRender render(*band);
        // This has to be a copy: transform() gives access to the band's own value, which would
        // change along with whatever the drawing did to it.
        const dp::print::Context::Transform before = band->transform();
        render.drawImage(RectValue<double>{20, 30, 32, 16}, RectValue<int32_t>{}, c.rotation,
                         image);
        // The destination spans x 20 to 52 and y 30 to 46, so the four probes lie just inside its
        // corners.
        EXPECT_EQ(bandPixel(*band, 21, 31), c.corners[0]);
        EXPECT_EQ(bandPixel(*band, 50, 31), c.corners[1]);
        EXPECT_EQ(bandPixel(*band, 21, 44), c.corners[2]);
        EXPECT_EQ(bandPixel(*band, 50, 44), c.corners[3]);
        EXPECT_EQ(inkIn(*band, 0, 10, 120, 120), 32 * 16) << "fills the destination only";
        EXPECT_EQ(std::memcmp(&before, &band->transform(), sizeof before), 0);
        // What is drawn next lands where it is meant to.
        render.drawRect(RectValue<double>{80, 80, 10, 10}, RgbaColorValue(0, 0, 0, 0), 0,
                        RgbaColorValue(255, 0, 0, 0));
        // The square is drawn after the ink was counted, so it does not disturb that count. It
        // would miss (85, 85) if the image's turn were still in force.
        EXPECT_EQ(bandPixel(*band, 85, 85), (Rgb{0, 0, 0}));
    }
    // A quarter turn into a destination without height draws nothing.
    auto band = makeBand();
    PrintRender render(*band);
    render.drawImage(RectValue<double>{20, 30, 32, 0}, RectValue<int32_t>{}, 90.0, image);
    EXPECT_EQ(inkIn(*band, 0, 10, 120, 120), 0);
}

TEST_P(PrintRenderTest, RectanglesAreOutlinedThenFilledAndLinesStroked) {
    auto band = makeBand();
    PrintRender render(*band);
    // The alpha comes first in these colours, then red, green and blue, so this is an opaque red.
    const RgbaColorValue red(255, 255, 0, 0);
    const RgbaColorValue blue(255, 0, 0, 255);
    // An outline of 4 is centred on the edge: at the left edge x = 10 it reaches from 8 to 12. The
    // fill comes second and takes everything from 10 inwards, leaving 8 and 9 red. Filling first
    // would turn pixel 10 red.
    render.drawRect(RectValue<double>{10, 20, 20, 20}, red, 4, blue);
    EXPECT_EQ(bandPixel(*band, 9, 30), (Rgb{255, 0, 0})) << "the outline's outer half";
    EXPECT_EQ(bandPixel(*band, 10, 30), (Rgb{0, 0, 255})) << "the fill covers the inner half";
    EXPECT_EQ(bandPixel(*band, 7, 30), kWhite);
    // This pixel lies beyond the ends of both the top and the left edge, so it is red only if the
    // outline is joined at the corner.
    EXPECT_EQ(bandPixel(*band, 9, 19), (Rgb{255, 0, 0})) << "square corners";

    render.drawRect(RectValue<double>{50, 20, 10, 10}, red, 0, blue);
    EXPECT_EQ(bandPixel(*band, 55, 25), (Rgb{0, 0, 255})) << "thickness 0 still fills";
    // A colour with alpha 0 paints nothing.
    render.drawRect(RectValue<double>{70, 20, 10, 10}, RgbaColorValue(0, 0, 0, 0), 2,
                    RgbaColorValue(0, 0, 255, 0));
    // The counted area leaves 5 units round the rectangle, enough to catch the outer half of an
    // outline of 2 as well as the fill.
    EXPECT_EQ(inkIn(*band, 65, 15, 85, 35), 0);

    render.drawLine(PointValue<double>{10, 60}, PointValue<double>{30, 60},
                    RgbaColorValue(255, 0, 255, 0), 2.0);
    // A thickness of 2 centred on y = 60 covers 59 to 61, which is exactly the pixel rows 59 and
    // 60.
    EXPECT_EQ(bandPixel(*band, 20, 59), (Rgb{0, 255, 0}));
    EXPECT_EQ(bandPixel(*band, 20, 60), (Rgb{0, 255, 0}));
    EXPECT_EQ(bandPixel(*band, 20, 62), kWhite);
    EXPECT_EQ(bandPixel(*band, 8, 60), kWhite) << "no cap past the end";
}

TEST_P(PrintRenderTest, TextsPickTheirFontAndTurnFromTheRightCorner) {
    const RgbaColorValue black(255, 0, 0, 0);
    // Draws the same word in the same box, x 10 to 70 and y 20 to 100, on a band of its own, so
    // the bands differ by font and rotation alone.
    const auto draw = [&](const std::string& font, bool isFamily, double rotation) {
        auto band = makeBand();
        PrintRender render(*band);
        render.drawText(RectValue<double>{10, 20, 60, 80}, "MMMM", 1, font, 12.0, isFamily, false,
                        false, TextAlignment::Left, black, rotation);
        return band;
    };
    // A face name that is not found draws nothing, while an unknown family still draws, in some
    // other font. The named faces that follow must be installed where the test runs.
    EXPECT_EQ(inkIn(*draw("NoSuchFace-Regular", false, 0.0), 0, 10, 120, 120), 0);
    EXPECT_GT(inkIn(*draw("No Such Family", true, 0.0), 0, 10, 120, 120), 0);
    EXPECT_GT(inkIn(*draw("DejaVuSans", false, 0.0), 0, 10, 120, 120), 0) << "PostScript name";
    EXPECT_GT(inkIn(*draw("DejaVu Sans Bold", false, 0.0), 0, 10, 120, 120), 0) << "full name";

    const auto upright = draw("DejaVu Sans", true, 0.0);
    // Equal counts for the whole band and for a part of it mean that no ink lies outside the part.
    EXPECT_EQ(inkIn(*upright, 0, 10, 120, 120), inkIn(*upright, 10, 20, 60, 40)) << "top-left";
    const auto turned = draw("DejaVu Sans", true, 90.0);
    const int turnedInk = inkIn(*turned, 0, 10, 120, 120);
    // Without this the comparison below would also hold for an empty band, 0 against 0.
    EXPECT_GT(turnedInk, 0);
    EXPECT_EQ(turnedInk, inkIn(*turned, 50, 20, 70, 70)) << "starts top-right, runs down";
    const auto back = draw("DejaVu Sans", true, 270.0);
    EXPECT_EQ(inkIn(*back, 0, 10, 120, 120), inkIn(*back, 10, 50, 30, 100))
        << "starts bottom-left, runs up";
    const auto half = draw("DejaVu Sans", true, 180.0);
    // The centre of the box is (40, 60), so a half turn takes x to 80 - x and y to 120 - y. The
    // upright text's area, 10 to 60 by 20 to 40, becomes 20 to 70 by 80 to 100.
    EXPECT_EQ(inkIn(*half, 0, 10, 120, 120), inkIn(*half, 20, 80, 70, 100))
        << "turned about the centre, ending at the bottom-right";
}

TEST_P(PrintRenderTest, ImagesDrawTheSameBytesOnOneThreadAndOnMany) {
    const auto data = printSourceImage(depth());
    const ImageDataWrapper image(*data);
    // Three images overlap on a tall band: one placed between whole pixels, one cut and given a
    // quarter turn, one at a slanting angle. Rounding and drawing order both leave their mark in
    // the bytes.
    const auto drawAt = [&](unsigned threads) {
        setPixelThreadCount(threads);
        auto band = makeBand(300, 1000);
        PrintRender render(*band);
        render.drawImage(RectValue<double>{3.3, 17.7, 290, 950}, RectValue<int32_t>{}, 0.0, image);
        render.drawImage(RectValue<double>{20.5, 40.25, 250, 700}, RectValue<int32_t>{1, 0, 3, 2},
                         90.0, image);
        render.drawImage(RectValue<double>{60, 300, 150, 400}, RectValue<int32_t>{}, 33.0, image);
        // The bytes are copied out because the band ends with this call. 1000 is the height given
        // to makeBand above.
        return std::vector<uint8_t>(band->data(), band->data() + band->bytesPerRow() * 1000);
    };
    const std::vector<uint8_t> one = drawAt(1);
    const std::vector<uint8_t> many = drawAt(8);

    // The thread count belongs to no object and would outlive the test, so it is set back for the
    // tests that follow.
    setPixelThreadCount(0);
    EXPECT_TRUE(one == many);
}

// Every test above runs twice, and GetParam() gives the bits per component: 8, then 16.
INSTANTIATE_TEST_SUITE_P(BothDepths, PrintRenderTest, ::testing::Values(8u, 16u));

} // namespace
} // namespace qmk::model
