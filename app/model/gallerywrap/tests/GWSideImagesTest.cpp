// The side images: mirrored sides and their white rest, the sides a print
// band needs, painted sides, the blur radius, and the same bytes at any
// thread count.
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/image/ImageData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace qmk::model {
namespace {

// An RGB face whose pixel (x, y) holds (x % 251, y % 251, 7); the photo is
// photoScale times its size.
std::shared_ptr<ImageData> numberedFace(uint32_t width, uint32_t height, uint32_t photoScale = 1) {
    // Rows are packed, 3 bytes a pixel with no padding, the layout pixelAt and the expected row
    // sizes rely on.
    const uint32_t rowBytes = width * 3;
    auto bytes = std::make_unique<uint8_t[]>(size_t(rowBytes) * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = bytes.get() + size_t(y) * rowBytes + x * 3;
            // The numbers wrap at 251, so column 299 reads as 48. Expected values past column 250
            // must apply the same remainder.
            p[0] = uint8_t(x % 251);
            p[1] = uint8_t(y % 251);
            p[2] = 7;
        }
    }
    ImageDataSpec spec;
    // The spec holds the photo's size and the ImageSize below holds the buffer's. With photoScale
    // 4, a 120x80 face stands for a 480x320 photo.
    spec.width = width * photoScale;
    spec.height = height * photoScale;
    return std::make_shared<ImageData>(spec, rowBytes, std::move(bytes),
                                       uint64_t(rowBytes) * height, ImageSize{width, height},
                                       ImageRect{});
}

// Reads 3 bytes without a range check, so x and y must lie inside the image.
std::array<uint8_t, 3> pixelAt(const ImageData& image, uint32_t x, uint32_t y) {
    const uint8_t* p = image.data() + size_t(y) * image.rowBytes() + x * 3;
    return {p[0], p[1], p[2]};
}

using Pixel = std::array<uint8_t, 3>;
constexpr Pixel kWhite{255, 255, 255};

// The side is 500 long but the face is only 200 high, so each strip has 200 mirrored pixels and
// 300 white ones. The result is 300 + 2 × 500 = 1300 wide and 200 + 2 × 500 = 1200 high, with the
// face starting at (500, 500).
TEST(GWSideImages, ASideLongerThanTheFaceMirrorsWhatTheFaceHasAndWhitensTheRest) {
    const auto face = numberedFace(300, 200);
    const GWImageDataParam param(GWFrameSideEffectType::MirrorImage, GWImageType::Back,
                                 {0, 0, 300, 200}, {0, 0, 300, 200}, 500);
    const auto made = GWEffectImageCreator::makePreviewImage(face, param);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->imageSize().width, 1300u);
    EXPECT_EQ(made->imageSize().height, 1200u);
    // Left side: 300 white, then the face's first 200 columns mirrored.
    EXPECT_EQ(pixelAt(*made, 0, 600), kWhite);
    EXPECT_EQ(pixelAt(*made, 299, 600), kWhite);
    // The mirrored strip covers x 300 to 499 and runs from column 199 down to 0, so x 499 and 500
    // show the same face column on either side of the seam. Row 600 is face row 100.
    EXPECT_EQ(pixelAt(*made, 300, 600), (Pixel{199, 100, 7}));
    EXPECT_EQ(pixelAt(*made, 499, 600), (Pixel{0, 100, 7}));
    EXPECT_EQ(pixelAt(*made, 500, 600), (Pixel{0, 100, 7}));
    // Right side mirrors the last 200 columns.
    EXPECT_EQ(pixelAt(*made, 800, 600), (Pixel{299 % 251, 100, 7}));
    // The right strip begins at x 800 with column 299 and ends at x 999 with column 100; white
    // starts right after it.
    EXPECT_EQ(pixelAt(*made, 999, 600), (Pixel{100, 100, 7}));
    EXPECT_EQ(pixelAt(*made, 1000, 600), kWhite);
    // Top side: 300 white rows, then the first rows mirrored, corners too.
    EXPECT_EQ(pixelAt(*made, 600, 299), kWhite);
    EXPECT_EQ(pixelAt(*made, 600, 300), (Pixel{100, 199, 7}));
    EXPECT_EQ(pixelAt(*made, 600, 499), (Pixel{100, 0, 7}));
    EXPECT_EQ(pixelAt(*made, 0, 0), kWhite);
    // The point (400, 400) lies in the top left corner, inside the 300 white pixels, so it must
    // hold mirrored pixels.
    EXPECT_NE(pixelAt(*made, 400, 400), kWhite);
    EXPECT_EQ(pixelAt(*made, 600, 1199), kWhite);
    // The face is untouched.
    EXPECT_EQ(pixelAt(*face, 0, 0), (Pixel{0, 0, 7}));
}

// Checks the side choice on its own first, then the size and pixels of a band that has a top but
// no bottom.
TEST(GWSideImages, APrintBandAtTheTopEdgeMakesTheLeftRightAndTopSidesOnly) {
    bool left = false;
    bool right = false;
    EXPECT_TRUE(GWEffectImageCreator::needLeft(0, true, false));
    EXPECT_TRUE(GWEffectImageCreator::needRight(0, true, false));
    EXPECT_TRUE(GWEffectImageCreator::needTop(0, true, false, &left, &right));
    EXPECT_TRUE(left && right);
    EXPECT_FALSE(GWEffectImageCreator::needBottom(0, true, false, &left, &right));
    // needBottom must also clear the flags that needTop had just set to true.
    EXPECT_FALSE(left || right);
    // A quarter turn: top and bottom always, left and right by the flags.
    EXPECT_FALSE(GWEffectImageCreator::needLeft(1, false, true));
    EXPECT_TRUE(GWEffectImageCreator::needRight(1, false, true));
    EXPECT_TRUE(GWEffectImageCreator::needBottom(3, false, true, &left, &right));
    // At rotation 3 the left corner follows the second flag and the right corner the first.
    EXPECT_TRUE(left && !right);
    EXPECT_FALSE(GWEffectImageCreator::needLeft(4, true, true));

    const auto band = numberedFace(300, 200);
    const GWImageDataParam param(GWFrameSideEffectType::MirrorImage, GWImageType::Back,
                                 {0, 0, 300, 200}, {0, 0, 300, 200}, 50);
    // With 50 on the left, right and top and nothing below, the band is 300 + 100 = 400 wide and
    // 200 + 50 = 250 high, which the trim covers in full.
    const GWEffectImageCreator::PrintBand top{{0, 0, 400, 250},  0, true, false, {0, 0, 400, 300},
                                              {50, 50, 300, 200}};
    const auto made = GWEffectImageCreator::makePrintImage(band, {300, 200}, param, top);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->imageSize().width, 400u);
    EXPECT_EQ(made->imageSize().height, 250u);
    EXPECT_EQ(pixelAt(*made, 50, 249), (Pixel{0, 199, 7})); // the face's last row, no bottom
    EXPECT_EQ(pixelAt(*made, 60, 0), (Pixel{10, 49, 7}));   // the top side mirrored
}

// The face is a quarter of its photo in each direction, which tells results in photo pixels apart
// from results in buffer pixels.
TEST(GWSideImages, PaintedSidesAreUniformAndTheMainPartIsTheFaceAlone) {
    const auto face = numberedFace(120, 80, 4);
    const GWImageDataParam black(GWFrameSideEffectType::Black, GWImageType::Back,
                                 {40, 40, 400, 240}, {0, 0, 480, 320}, 40);
    const auto painted = GWEffectImageCreator::makePreviewImage(face, black);
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->imageSize().width, 480u);
    EXPECT_EQ(pixelAt(*painted, 0, 0), (Pixel{0, 0, 0}));
    EXPECT_EQ(pixelAt(*painted, 479, 319), (Pixel{0, 0, 0}));

    // The effect is MirrorImage and the length is 40, yet the Main type yields only the crop: 400
    // / 4 = 100 wide, starting at 40 / 4 = 10.
    const GWImageDataParam main(GWFrameSideEffectType::MirrorImage, GWImageType::Main,
                                {40, 40, 400, 240}, {40, 40, 400, 240}, 40);
    const auto cut = GWEffectImageCreator::makePreviewImage(face, main);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->imageSize().width, 100u);
    EXPECT_EQ(pixelAt(*cut, 0, 0), (Pixel{10, 10, 7}));
    EXPECT_EQ(GWEffectImageCreator::makePreviewImage(nullptr, main), nullptr);
}

// The back rect's longer side counts here: 4000 × 0.7 / 100 = 28, and a quarter of it is 7. The
// main rect's 3800 would give 26 and then 6, so the wrong rect would show.
TEST(GWSideImages, TheBlurRadiusFollowsTheLongerSideAndTheScale) {
    const auto quarter = numberedFace(1000, 750, 4);
    const GWImageDataParam blur(GWFrameSideEffectType::BlurImage, GWImageType::Back,
                                {100, 100, 3800, 2800}, {0, 0, 4000, 3000}, 100);
    EXPECT_EQ(GWEffectImageCreator::calcPreviewBlurRadius_px(quarter, blur), 7);
    EXPECT_EQ(GWEffectImageCreator::calcPrintBlurRadius_px({4000, 3000}, blur), 28);
    // 142 × 0.7 / 100 is 0.994, which truncates to 0 and is raised to the minimum of 1.
    const GWImageDataParam small(GWFrameSideEffectType::BlurMirrorImage, GWImageType::Back,
                                 {0, 0, 142, 100}, {0, 0, 142, 100}, 10);
    EXPECT_EQ(GWEffectImageCreator::calcPrintBlurRadius_px({142, 100}, small), 1);
    // An effect without blur reports 1 however large the rects are.
    const GWImageDataParam mirror(GWFrameSideEffectType::MirrorImage, GWImageType::Back,
                                  {0, 0, 4000, 3000}, {0, 0, 4000, 3000}, 10);
    EXPECT_EQ(GWEffectImageCreator::calcPrintBlurRadius_px({4000, 3000}, mirror), 1);
}

// Builds the expected images by hand from blurImage and mirrorImage, then compares them with
// makePrintImage byte for byte. Trims covering the whole image try the path that may return the
// buffer itself, and smaller trims the path that cuts.
TEST(GWSideImages, BlurredPrintSidesAreTheCutOfTheBlurredMirroredFaceForWholeAndPartBands) {
    const auto face = numberedFace(300, 200);
    const GWImageDataParam mirror(GWFrameSideEffectType::BlurMirrorImage, GWImageType::Back,
                                  {0, 0, 300, 200}, {0, 0, 300, 200}, 50);
    const GWImageDataParam back(GWFrameSideEffectType::BlurImage, GWImageType::Back,
                                {0, 0, 300, 200}, {0, 0, 300, 200}, 50);
    // The base is 300 × 0.7 / 100 = 2 and the larger scale is 300 / 200 = 1.5, so the radius is 3.
    // Both params have the same rects, so one blur serves the mirror and the back cases.
    const int32_t radius = GWEffectImageCreator::calcPrintBlurRadius_px({400, 300}, mirror);
    // The tile length matches the one the code under test uses, so both blurs are made with the
    // same arguments.
    const auto blur = ImageData::blurImage(*face, radius, 5000);
    ASSERT_TRUE(blur);
    const auto sides =
        GWEffectImageCreator::mirrorImage(blur, blur->imageSize(), 50, 0, true, true, {300, 200});
    ASSERT_TRUE(sides);
    struct Case {
        // Held by reference; the params are locals of the test and outlive the loop.
        const GWImageDataParam& param;
        std::shared_ptr<ImageData> made; // before the cut
        ImageRect trim;
    };
    for (const Case& c :
         {Case{mirror, sides, {0, 0, 400, 300}}, Case{mirror, sides, {0, 0, 400, 120}},
          Case{back, blur, {0, 0, 300, 200}}, Case{back, blur, {10, 20, 200, 100}}}) {
        const GWEffectImageCreator::PrintBand band{
            c.trim, 0, true, true, {0, 0, 400, 300}, {50, 50, 300, 200}};
        const auto made = GWEffectImageCreator::makePrintImage(face, {300, 200}, c.param, band);
        const auto cut = c.made->cropImage(c.trim);
        ASSERT_TRUE(made && cut);
        EXPECT_EQ(made->imageSize(), cut->imageSize());
        // Row size and spec are compared as well as pixels, because a buffer returned uncut must
        // look just like a cut one.
        EXPECT_EQ(made->rowBytes(), cut->rowBytes());
        EXPECT_EQ(made->imageDataSpec().width, cut->imageDataSpec().width);
        EXPECT_EQ(made->imageDataSpec().height, cut->imageDataSpec().height);
        ASSERT_EQ(made->dataSize(), cut->dataSize());
        EXPECT_EQ(std::memcmp(made->data(), cut->data(), cut->dataSize()), 0)
            << c.trim.width << "x" << c.trim.height;
        // Even with a trim of the full size, the result must not be the caller's own buffer.
        EXPECT_NE(made.get(), face.get());
    }
}

// Both effects have a back or main rect 600 long at scale 1, giving a radius of 4, so the
// comparison covers a real blur and not just the minimum radius.
TEST(GWSideImages, SideImagesAreTheSameBytesOnOneThreadAndOnAllCores) {
    const auto face = numberedFace(600, 450);
    const GWImageDataParam param(GWFrameSideEffectType::BlurMirrorImage, GWImageType::Back,
                                 {0, 0, 600, 450}, {0, 0, 600, 450}, 80);
    const GWImageDataParam blur(GWFrameSideEffectType::BlurImage, GWImageType::Back,
                                {60, 60, 480, 330}, {0, 0, 600, 450}, 60);
    const char* saved = std::getenv("MQT_THREADS");
    // The value is copied because the pointer from getenv may no longer be valid once the
    // environment is changed.
    const std::string before = saved ? saved : "";
    ::setenv("MQT_THREADS", "1", 1);
    const auto one = GWEffectImageCreator::makePreviewImage(face, param);
    const auto oneBlur = GWEffectImageCreator::makePreviewImage(face, blur);
    ::unsetenv("MQT_THREADS");
    const auto all = GWEffectImageCreator::makePreviewImage(face, param);
    const auto allBlur = GWEffectImageCreator::makePreviewImage(face, blur);
    // The variable is put back before the first assertion, since a failed ASSERT leaves the test
    // at once and later tests would see the change. If it was not set before, the unsetenv has
    // already restored that state.
    if (saved) {
        ::setenv("MQT_THREADS", before.c_str(), 1);
    }
    ASSERT_TRUE(one && all && oneBlur && allBlur);
    for (const auto& [a, b] : {std::pair{one, all}, std::pair{oneBlur, allBlur}}) {
        ASSERT_EQ(a->dataSize(), b->dataSize());
        EXPECT_EQ(std::memcmp(a->data(), b->data(), a->dataSize()), 0);
    }
}

} // namespace
} // namespace qmk::model
