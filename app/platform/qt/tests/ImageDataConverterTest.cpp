// Pixel buffers as Qt images: wrapping, copying, colour spaces and the cache.
#include "qmk/common/IDisplay.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataWrapper.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"

#include <gtest/gtest.h>

#include <QRgba64>

#include <cstring>
#include <vector>

namespace qmk::platform {
namespace {

using model::BitDepth;
using model::ColorFormat;
using model::ImageData;

// An RGB buffer whose sample c of pixel (x, y) is (x * 10 + y * 3 + c)
// (× 257 at 16 bits), rows padded by `slack` bytes.
std::shared_ptr<ImageData> rgbImage(uint32_t width, uint32_t height,
                                    BitDepth depth = BitDepth::Bits8, uint32_t slack = 0) {
    // Row length in bytes, slack included: 5 pixels at 8 bits with a slack of 1 take 5 * 3 * 1 + 1
    // = 16.
    const uint32_t sampleBytes = depth == BitDepth::Bits16 ? 2 : 1;
    const uint32_t rowBytes = width * 3 * sampleBytes + slack;
    // Widened to 64 bits before multiplying, so the size cannot wrap at 32 bits.
    auto pixels = std::make_unique<uint8_t[]>(uint64_t{rowBytes} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                // The mask keeps a sample within one byte. The tests work out their expected
                // colours from this formula: pixel (4, 3) starts at 40 + 9 = 49.
                const uint32_t v = (x * 10 + y * 3 + c) & 0xFF;
                uint8_t* at = pixels.get() + y * rowBytes + (x * 3 + c) * sampleBytes;
                if (sampleBytes == 2) {
                    // Multiplying by 257 maps 0 to 255 onto 0 to 65535 and puts the same byte in
                    // both halves, so the sample reads the same in either byte order.
                    const auto s = static_cast<uint16_t>(v * 257);
                    // Copied bytewise because an odd slack can leave a 16-bit sample at an odd
                    // address.
                    std::memcpy(at, &s, 2);
                } else {
                    *at = static_cast<uint8_t>(v);
                }
            }
        }
    }
    model::ImageDataSpec spec;
    spec.colorFormat = ColorFormat::RGB;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = depth;
    return std::make_shared<ImageData>(spec, rowBytes, std::move(pixels),
                                       uint64_t{rowBytes} * height, model::ImageSize{width, height},
                                       model::ImageRect{});
}

TEST(QMKImageDataConverter, WrapsEightBitPixelsOfASharedImageAndKeepsThemAlive) {
    auto image = rgbImage(5, 4, BitDepth::Bits8, 1);
    const uint8_t* pixels = image->data();
    // The shared pointer is what makes wrapping possible: the QImage can hold a share of the
    // buffer instead of copying it.
    const QImage shown = QMKImageDataConverter::imageWithImageData(image, true);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.format(), QImage::Format_RGB888);
    EXPECT_EQ(shown.constBits(), pixels) << "no copy";
    EXPECT_EQ(shown.bytesPerLine(), 16);
    image.reset();
    EXPECT_EQ(shown.pixelColor(4, 3), QColor(49, 50, 51)) << "the buffer outlives its pointer";
}

TEST(QMKImageDataConverter, OtherFormsAndSixteenBitsCopy) {
    const auto eight = rgbImage(3, 2);
    // Passed by plain reference, the converter gets no share in the image's lifetime, so the
    // pixels must be its own copy.
    const QImage copied = QMKImageDataConverter::imageWithImageData(*eight, true);
    ASSERT_FALSE(copied.isNull());
    EXPECT_NE(copied.constBits(), eight->data());
    EXPECT_EQ(copied.pixelColor(2, 1), QColor(23, 24, 25));

    const auto sixteen = rgbImage(3, 2, BitDepth::Bits16);
    const QImage wide = QMKImageDataConverter::imageWithImageData(sixteen, true);
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.format(), QImage::Format_RGBX64);
    // Reads the third pixel of the second row as stored, with all 16 bits of each channel. Its
    // base value is 2 * 10 + 1 * 3 = 23.
    const QRgba64 px = reinterpret_cast<const QRgba64*>(wide.constScanLine(1))[2];
    EXPECT_EQ(px.red(), 23 * 257);
    EXPECT_EQ(px.green(), 24 * 257);
    EXPECT_EQ(px.blue(), 25 * 257);
    // The source has no alpha samples; the fourth channel must be filled as fully opaque.
    EXPECT_EQ(px.alpha(), 65535);
}

// A display whose profile the test sets.
class ProfileDisplay : public common::IDisplay {
public:
    // Returned afresh on each call, so a test can change the profile after the display has been
    // installed.
    std::vector<std::uint8_t> profile;
    std::vector<std::uint8_t> mainDisplayProfile() override { return profile; }
};

std::vector<std::uint8_t> bytes(const QByteArray& data) {
    return {data.begin(), data.end()};
}

TEST(QMKImageDataConverter, TagsWithTheMainDisplaysSpaceUnlessDeviceRGB) {
    // Without a display service, and with a display whose profile is empty
    // or unreadable, images are sRGB.
    common::installPlatformServices({});
    EXPECT_EQ(QMKImageDataConverter::imageWithImageData(rgbImage(2, 2), false).colorSpace(),
              QColorSpace(QColorSpace::SRgb));
    // With the flag set the image carries no colour space at all, not even the sRGB fallback.
    EXPECT_FALSE(
        QMKImageDataConverter::imageWithImageData(rgbImage(2, 2), true).colorSpace().isValid());

    auto display = std::make_shared<ProfileDisplay>();
    common::PlatformServices services;
    services.display = display;
    common::installPlatformServices(services);
    EXPECT_EQ(QMKImageDataConverter::displayColorSpace(), QColorSpace(QColorSpace::SRgb));
    // Four bytes are far too few for an ICC header, so this stands for a profile that is present
    // but cannot be parsed.
    display->profile = {1, 2, 3, 4};
    EXPECT_EQ(QMKImageDataConverter::displayColorSpace(), QColorSpace(QColorSpace::SRgb));

    // The display's own profile, read again when it changes.
    display->profile = bytes(QColorSpace(QColorSpace::DisplayP3).iccProfile());
    EXPECT_EQ(QMKImageDataConverter::imageWithImageData(rgbImage(2, 2), false).colorSpace(),
              QColorSpace(QColorSpace::DisplayP3));
    // Each profile is tried on a new buffer. Converting the same one again without the flag could
    // return the image cached under the earlier profile.
    display->profile = bytes(QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    EXPECT_EQ(QMKImageDataConverter::imageWithImageData(rgbImage(2, 2), false).colorSpace(),
              QColorSpace(QColorSpace::AdobeRgb));
    // The services outlast the test, so the display is taken out again for the tests that follow.
    common::installPlatformServices({});
}

TEST(QMKImageDataConverter, ReturnsTheCachedImageWithoutTheFlagAndANewOneWithIt) {
    const auto image = rgbImage(4, 4);
    const QImage first = QMKImageDataConverter::imageWithImageData(image, false);
    // The entry made through the shared pointer is also found through the reference. Equal cache
    // keys mean the same QImage data, not merely equal pixels.
    const QImage again = QMKImageDataConverter::imageWithImageData(*image, false);
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
    const QImage device = QMKImageDataConverter::imageWithImageData(image, true);
    const QImage deviceAgain = QMKImageDataConverter::imageWithImageData(image, true);
    EXPECT_NE(device.cacheKey(), first.cacheKey());
    // Flagged conversions are not taken from the cache, not even from each other.
    EXPECT_NE(deviceAgain.cacheKey(), device.cacheKey());
}

TEST(QMKImageDataConverter, TheSeventhConversionDropsTheFirst) {
    // All seven buffers stay alive to the end, so no two of them can share an address.
    std::vector<std::shared_ptr<ImageData>> images;
    for (int i = 0; i < 7; ++i) {
        images.push_back(rgbImage(3, 3));
    }
    const QImage first = QMKImageDataConverter::imageWithImageData(images[0], false);
    for (int i = 1; i < 6; ++i) {
        QMKImageDataConverter::imageWithImageData(images[i], false);
    }
    // Images 0 to 5 fill the six places. This lookup is a hit but does not renew the entry: image
    // 6 still pushes out image 0, so entries leave in order of insertion, not of last use.
    EXPECT_EQ(QMKImageDataConverter::imageWithImageData(images[0], false).cacheKey(),
              first.cacheKey())
        << "six entries still hold it";
    QMKImageDataConverter::imageWithImageData(images[6], false);
    EXPECT_NE(QMKImageDataConverter::imageWithImageData(images[0], false).cacheKey(),
              first.cacheKey());
}

TEST(QMKImageDataConverter, NothingToShowGivesANullImage) {
    EXPECT_TRUE(
        QMKImageDataConverter::imageWithImageData(std::shared_ptr<ImageData>(), false).isNull());
    const auto image = rgbImage(3, 2);
    // Described by a file path, this image has no pixels in memory to convert.
    const ImageData file(image->imageDataSpec(), "/a/cache.dat", image->imageSize(), {});
    EXPECT_TRUE(QMKImageDataConverter::imageWithImageData(file, false).isNull());
    // A gray buffer lacks the three samples per pixel the image reads.
    model::ImageDataSpec gray = image->imageDataSpec();
    // The gray rows are 3 bytes long for 3 pixels, while RGB needs 9; reading them as RGB would
    // run past the buffer.
    gray.colorFormat = ColorFormat::Gray;
    const ImageData narrow(gray, 3, image->data(), 6, {3, 2}, {});
    EXPECT_TRUE(QMKImageDataConverter::imageWithImageData(narrow, false).isNull());
}

TEST(OSImageData, HoldsTheImageInTheDisplaySpaceAndGivesItBack) {
    const auto image = rgbImage(6, 5);
    const auto os = std::make_shared<view_model::OSImageData>(model::ImageDataWrapper(*image));
    const QImage shown = QMKOSImageDataConverter::imageWithOSImageData(os);
    EXPECT_EQ(shown.size(), QSize(6, 5));
    EXPECT_EQ(shown.colorSpace(), QMKImageDataConverter::displayColorSpace());
    // The same cache key shows that the held image is handed back as it is, without another
    // conversion.
    EXPECT_EQ(shown.cacheKey(), os->getImpl().imageData().cacheKey());
    EXPECT_TRUE(QMKOSImageDataConverter::imageWithOSImageData(nullptr).isNull());
}

} // namespace
} // namespace qmk::platform
