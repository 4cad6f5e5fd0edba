// The single-image Gaussian blur and its tiled form.
#include "PixelFixture.h"
#include "TiledBlur.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/PixelThreads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace qmk::model {
namespace {

using test::bytesOf;
using test::patternImage;
using test::sampleAt;

std::shared_ptr<ImageData> constantImage(uint32_t width, uint32_t height, BitDepth depth,
                                         uint16_t value) {
    auto image = patternImage(width, height, ColorFormat::RGB, depth);
    auto* bytes = const_cast<uint8_t*>(image->data());
    for (uint64_t i = 0; i < image->dataSize(); i += depth == BitDepth::Bits16 ? 2 : 1) {
        if (depth == BitDepth::Bits16) {
            std::memcpy(bytes + i, &value, 2);
        } else {
            bytes[i] = static_cast<uint8_t>(value);
        }
    }
    return image;
}

TEST(ImageBlur, SixteenBitsComeBackAsMultiplesOf257WithTheSourcesLayout) {
    const auto source = patternImage(40, 30, ColorFormat::RGB, BitDepth::Bits16);
    const auto out = ImageData::blurImage(*source, 3);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->imageSize().width, 40u);
    EXPECT_EQ(out->imageSize().height, 30u);
    EXPECT_EQ(out->rowBytes(), source->rowBytes());
    EXPECT_EQ(out->dataSize(), source->dataSize());
    EXPECT_EQ(out->imageDataSpec().colorFormat, ColorFormat::RGB);
    EXPECT_EQ(out->imageDataSpec().bitDepth, BitDepth::Bits16);
    EXPECT_EQ(out->imageDataSpec().width, source->imageDataSpec().width);
    EXPECT_TRUE(out->sourceRect().isZero());
    EXPECT_NE(out->uuid(), source->uuid());
    bool changed = false;
    for (uint32_t y = 0; y < 30; ++y) {
        for (uint32_t x = 0; x < 40; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                ASSERT_EQ(sampleAt(*out, x, y, c) % 257, 0u);
                changed |= sampleAt(*out, x, y, c) != sampleAt(*source, x, y, c);
            }
        }
    }
    EXPECT_TRUE(changed);
}

TEST(ImageBlur, ClampedEdgesKeepAFlatImageFlat) {
    for (const BitDepth depth : {BitDepth::Bits8, BitDepth::Bits16}) {
        const uint16_t value = depth == BitDepth::Bits16 ? 200 * 257 : 200;
        const auto flat = constantImage(9, 5, depth, value);
        const auto out = ImageData::blurImage(*flat, 4);
        ASSERT_TRUE(out);
        EXPECT_EQ(bytesOf(*out), bytesOf(*flat));
    }
}

TEST(ImageBlur, SpreadsADiscEvenlyInEveryDirection) {
    // A bright disc in the green channel of a black image.
    auto image = constantImage(41, 41, BitDepth::Bits8, 0);
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) <= 16) {
                const_cast<uint8_t*>(image->data())[(y * 41 + x) * 3 + 1] = 255;
            }
        }
    }
    const auto out = ImageData::blurImage(*image, 2);
    ASSERT_TRUE(out);
    EXPECT_LT(sampleAt(*out, 20, 20, 1), 255u);
    EXPECT_GT(sampleAt(*out, 20, 20, 1), sampleAt(*out, 25, 20, 1));
    for (uint32_t d = 1; d < 12; ++d) {
        ASSERT_EQ(sampleAt(*out, 20 - d, 20, 1), sampleAt(*out, 20 + d, 20, 1)) << d;
        ASSERT_EQ(sampleAt(*out, 20, 20 - d, 1), sampleAt(*out, 20, 20 + d, 1)) << d;
        ASSERT_EQ(sampleAt(*out, 20 + d, 20, 1), sampleAt(*out, 20, 20 + d, 1)) << d;
    }
    EXPECT_EQ(sampleAt(*out, 20, 20, 0), 0u) << "channels stay apart";
}

TEST(ImageBlur, RadiusZeroKeepsEightBitPixelsAndNoPixelsGiveNothing) {
    const auto source = patternImage(7, 3);
    const auto same = ImageData::blurImage(*source, 0);
    ASSERT_TRUE(same);
    EXPECT_EQ(bytesOf(*same), bytesOf(*source));
    const ImageData file(source->imageDataSpec(), "/no/pixels.dat", {7, 3}, {});
    EXPECT_FALSE(ImageData::blurImage(file, 2));
    EXPECT_FALSE(ImageData::blurImage(file, 2, 5000));
}

TEST(ImageBlur, GivesTheSameBytesAtAnyThreadCount) {
    const auto source = patternImage(300, 257, ColorFormat::RGB, BitDepth::Bits16);
    setPixelThreadCount(1);
    const auto one = ImageData::blurImage(*source, 5);
    setPixelThreadCount(3);
    const auto three = ImageData::blurImage(*source, 5);
    setPixelThreadCount(0);
    const auto all = ImageData::blurImage(*source, 5);
    ASSERT_TRUE(one && three && all);
    EXPECT_EQ(bytesOf(*one), bytesOf(*three));
    EXPECT_EQ(bytesOf(*one), bytesOf(*all));
}

// Records each single-image blur call and answers with a copy of the piece.
struct RecordingBlur {
    std::vector<ImageSize> pieces;
    std::vector<const ImageData*> sources;
    ImageBlur function() {
        return [this](const ImageData& piece, int) {
            pieces.push_back(piece.imageSize());
            sources.push_back(&piece);
            return piece.cropImage(
                {0, 0, int32_t(piece.imageSize().width), int32_t(piece.imageSize().height)});
        };
    }
};

TEST(TiledBlur, SplitsATallImageIntoTwoTileRowsWithTheirMargins) {
    const auto source = patternImage(5000, 10000, ColorFormat::Gray);
    RecordingBlur blur;
    const auto out = tiledBlur(*source, 28, 5000, blur.function());
    ASSERT_TRUE(out);
    ASSERT_EQ(blur.pieces.size(), 2u);
    for (const ImageSize& piece : blur.pieces) {
        EXPECT_EQ(piece.width, 5000u);
        EXPECT_EQ(piece.height, 5000u + 56u) << "a tile and the margin on its inner side";
    }
    EXPECT_EQ(bytesOf(*out), bytesOf(*source));
}

TEST(TiledBlur, AnImageWithinOneTileGoesToTheBlurInOneCall) {
    const auto source = patternImage(4000, 3000, ColorFormat::Gray);
    RecordingBlur blur;
    ASSERT_TRUE(tiledBlur(*source, 28, 5000, blur.function()));
    ASSERT_EQ(blur.sources.size(), 1u);
    EXPECT_EQ(blur.sources[0], source.get());
}

TEST(TiledBlur, StitchesTilesBackWhereTheyCameFrom) {
    struct Case {
        uint32_t width, height;
        int tile, radius;
        std::size_t calls;
    };
    for (const Case c : {Case{23, 17, 5, 1, 20}, Case{20, 10, 5, 2, 8}, Case{7, 7, 3, 0, 9},
                         Case{12, 40, 10, 3, 8}}) {
        const auto source = patternImage(c.width, c.height);
        RecordingBlur blur;
        const auto out = tiledBlur(*source, c.radius, c.tile, blur.function());
        ASSERT_TRUE(out);
        EXPECT_EQ(blur.pieces.size(), c.calls);
        EXPECT_EQ(out->imageSize().width, c.width);
        EXPECT_EQ(out->imageSize().height, c.height);
        EXPECT_EQ(bytesOf(*out), bytesOf(*source))
            << c.width << "x" << c.height << " tile " << c.tile;
    }
}

TEST(TiledBlur, TilesBlurTheirNeighbourhoodLikeTheWholeImage) {
    // Far from the tile borders a tile sees what the whole image sees.
    const auto source = patternImage(64, 48);
    const auto whole = ImageData::blurImage(*source, 1);
    const auto tiled = ImageData::blurImage(*source, 1, 32);
    ASSERT_TRUE(whole && tiled);
    EXPECT_EQ(bytesOf(*tiled->cropImage({4, 4, 24, 24})),
              bytesOf(*whole->cropImage({4, 4, 24, 24})));
    EXPECT_FALSE(ImageData::blurImage(*source, 1, 0));
}

} // namespace
} // namespace qmk::model
