// The single-image Gaussian blur and its tiled form.
#include "JpegFixture.h"
#include "PixelFixture.h"
#include "TiledBlur.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/PixelThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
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

// The blur written out one tap at a time, as it was first built: the
// kernel of sigma = radius over 3 sigma on each side, the horizontal pass
// into floats with each pair of taps sharing a weight, the vertical pass
// with clamped rows, each result clamped and rounded to 8 bits. The fast
// blur must give exactly these bytes. Each sum takes its taps in the same
// order as ever; the samples are read into floats once and the clamped
// columns and rows come from tables, which keeps this reference quick in
// the sanitizer build.
std::vector<uint8_t> directBlur(const ImageData& source, int radius) {
    const uint32_t width = source.imageSize().width;
    const uint32_t height = source.imageSize().height;
    const bool wide = source.imageDataSpec().bitDepth == BitDepth::Bits16;
    const std::size_t channels = samplesPerPixel(source.imageDataSpec().colorFormat);
    std::vector<float> kernel{1.0f};
    if (radius > 0) {
        const double sigma = radius;
        const int half = static_cast<int>(std::ceil(3.0 * sigma));
        std::vector<double> w;
        double sum = 0.0;
        for (int k = -half; k <= half; ++k) {
            w.push_back(std::exp(-(k * 1.0 * k) / (2.0 * sigma * sigma)));
            sum += w.back();
        }
        kernel.clear();
        for (const double v : w) {
            kernel.push_back(static_cast<float>(v / sum));
        }
    }
    const std::size_t half = kernel.size() / 2;
    const std::size_t samples = width * channels;
    // Entry j of a table: the clamped index of j - half.
    const auto clampedTable = [&](std::size_t n) {
        std::vector<std::size_t> table(n + 2 * half);
        for (std::size_t j = 0; j < table.size(); ++j) {
            table[j] = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
                std::ptrdiff_t(j) - std::ptrdiff_t(half), 0, std::ptrdiff_t(n) - 1));
        }
        return table;
    };
    const std::vector<std::size_t> columns = clampedTable(width);
    const std::vector<std::size_t> rowsAt = clampedTable(height);
    std::vector<float> plain(samples * height);
    for (std::size_t y = 0; y < height; ++y) {
        const uint8_t* p = source.data() + y * source.rowBytes();
        for (std::size_t i = 0; i < samples; ++i) {
            if (wide) {
                uint16_t v;
                std::memcpy(&v, p + i * 2, 2);
                plain[y * samples + i] = static_cast<float>(v);
            } else {
                plain[y * samples + i] = static_cast<float>(p[i]);
            }
        }
    }
    const float* weights = kernel.data();
    const std::size_t* column = columns.data();
    std::vector<float> rows(samples * height);
    for (std::size_t y = 0; y < height; ++y) {
        const float* in = plain.data() + y * samples;
        float* out = rows.data() + y * samples;
        for (std::size_t x = 0; x < width; ++x) {
            for (std::size_t c = 0; c < channels; ++c) {
                const float* at = in + c;
                const std::size_t* tap = column + x;
                float sum = 0.0f;
                for (std::size_t k = 0; k < half; ++k) {
                    sum += weights[k] * (at[tap[k] * channels] + at[tap[2 * half - k] * channels]);
                }
                sum += weights[half] * at[tap[half] * channels];
                out[x * channels + c] = sum;
            }
        }
    }
    std::vector<uint8_t> out(source.dataSize(), 0);
    const float toEightBits = wide ? 1.0f / 257.0f : 1.0f;
    std::vector<const float*> taps(2 * half + 1);
    std::vector<float> sums(samples);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t k = 0; k < taps.size(); ++k) {
            taps[k] = rows.data() + rowsAt[y + k] * samples;
        }
        // Each sample's sum takes its pairs of rows in the same order as a
        // sum taken one sample at a time.
        std::fill(sums.begin(), sums.end(), 0.0f);
        float* sum = sums.data();
        for (std::size_t k = 0; k < half; ++k) {
            const float weight = weights[k];
            const float* a = taps[k];
            const float* b = taps[2 * half - k];
            for (std::size_t i = 0; i < samples; ++i) {
                sum[i] += weight * (a[i] + b[i]);
            }
        }
        const float* middle = taps[half];
        uint8_t* p = out.data() + y * source.rowBytes();
        for (std::size_t i = 0; i < samples; ++i) {
            sum[i] += weights[half] * middle[i];
            const auto eight =
                static_cast<unsigned>(std::lround(std::clamp(sum[i] * toEightBits, 0.0f, 255.0f)));
            if (wide) {
                const auto v = static_cast<uint16_t>(eight * 257u);
                std::memcpy(p + i * 2, &v, 2);
            } else {
                p[i] = static_cast<uint8_t>(eight);
            }
        }
    }
    return out;
}

// A photograph-like picture (soft ramps, a few soft-edged shapes, a little
// grain) written as a JPEG by cjpeg and read back by djpeg: the pixels of a
// real photo file, 8 bits per sample.
std::shared_ptr<ImageData> decodedPhoto(uint32_t width, uint32_t height) {
    testing::JpegFixture files;
    std::ostringstream ppm;
    ppm << "P6\n" << width << " " << height << "\n255\n";
    uint32_t noise = 12345;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const double grain = double((noise >> 16) & 15) - 7.5;
            const double fx = double(x) / width;
            const double fy = double(y) / height;
            const double disc = std::hypot(fx - 0.6, fy - 0.4) < 0.22 ? 70.0 : 0.0;
            const double stripe = std::sin(fx * 31.0 + fy * 7.0) * 25.0;
            const double rgb[3] = {60 + 150 * fx + disc + grain, 40 + 120 * fy + stripe + grain,
                                   200 - 140 * fx * fy - disc + grain};
            for (const double v : rgb) {
                ppm.put(static_cast<char>(std::clamp(std::lround(v), 0L, 255L)));
            }
        }
    }
    const std::string text = ppm.str();
    const std::string plain =
        files.writeFile("photo.ppm", testing::Bytes(text.begin(), text.end()));
    const std::string jpeg = files.folder() + "/photo.jpg";
    const std::string back = files.folder() + "/back.ppm";
    testing::runProgram({"cjpeg", "-quality", "85", "-outfile", jpeg, plain},
                        "libjpeg-turbo-progs");
    testing::runProgram({"djpeg", "-pnm", "-outfile", back, jpeg}, "libjpeg-turbo-progs");
    std::ifstream in(back, std::ios::binary);
    std::string magic;
    uint32_t w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    std::vector<uint8_t> pixels(std::size_t(w) * h * 3);
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    if (magic != "P6" || w != width || h != height || !in) {
        return nullptr;
    }
    ImageDataSpec spec;
    spec.width = w;
    spec.height = h;
    return std::make_shared<ImageData>(spec, w * 3, pixels.data(), pixels.size(), ImageSize{w, h},
                                       ImageRect{});
}

// The photo's samples × 257 with the low byte stirred, as a 16-bit image.
std::shared_ptr<ImageData> wideningOf(const ImageData& image) {
    const uint32_t w = image.imageSize().width;
    const uint32_t h = image.imageSize().height;
    std::vector<uint8_t> pixels(std::size_t(w) * h * 6);
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i) {
        const int v = image.data()[i] * 257 + int((i * 2654435761u) >> 24) - 128;
        const auto s = static_cast<uint16_t>(std::clamp(v, 0, 65535));
        std::memcpy(pixels.data() + i * 2, &s, 2);
    }
    ImageDataSpec spec = image.imageDataSpec();
    spec.bitDepth = BitDepth::Bits16;
    return std::make_shared<ImageData>(spec, w * 6, pixels.data(), pixels.size(), ImageSize{w, h},
                                       ImageRect{});
}

// The largest difference between two blurs' samples, in 8-bit levels.
unsigned largestDifference(const ImageData& image, const std::vector<uint8_t>& a,
                           const std::vector<uint8_t>& b) {
    const bool wide = image.imageDataSpec().bitDepth == BitDepth::Bits16;
    unsigned largest = 0;
    for (std::size_t i = 0; i < a.size(); i += wide ? 2 : 1) {
        unsigned x = a[i];
        unsigned y = b[i];
        if (wide) {
            uint16_t u;
            uint16_t v;
            std::memcpy(&u, a.data() + i, 2);
            std::memcpy(&v, b.data() + i, 2);
            x = u / 257u;
            y = v / 257u;
        }
        largest = std::max(largest, x > y ? x - y : y - x);
    }
    return largest;
}

// Small radii are the direct blur to the byte; from a radius of 16 on, the
// blur is made on a reduced copy and keeps within one level of it.
TEST(ImageBlur, APhotoCropGivesTheDirectBlursBytesAtOneThreeAndAllThreads) {
    const auto photo = decodedPhoto(480, 320);
    ASSERT_TRUE(photo);
    // An odd crop, so rows hold no whole number of vectors, and the wide
    // radius of a gallery-wrap print (253 taps) as well as small ones.
    const auto crop = photo->cropImage({37, 21, 161, 131});
    ASSERT_TRUE(crop);
    const auto wide = wideningOf(*crop);
    struct Case {
        std::shared_ptr<ImageData> image;
        int radius;
    };
    for (const Case& c :
         {Case{crop, 42}, Case{crop, 3}, Case{crop, 1}, Case{wide, 42}, Case{wide, 5},
          Case{crop->cropImage({0, 0, 5, 131}), 42}, Case{crop->cropImage({0, 0, 161, 3}), 42},
          // Rows ending in whole vectors of sixteen after the blocks, and a sample.
          Case{photo->cropImage({5, 7, 171, 60}), 42}, Case{crop, 15}, Case{crop, 16},
          Case{wideningOf(*crop->cropImage({0, 0, 60, 50})), 130}}) {
        ASSERT_TRUE(c.image);
        const std::vector<uint8_t> expected = directBlur(*c.image, c.radius);
        for (const unsigned threads : {1u, 3u, 0u}) {
            setPixelThreadCount(threads);
            const auto out = ImageData::blurImage(*c.image, c.radius);
            setPixelThreadCount(0);
            ASSERT_TRUE(out);
            const std::vector<uint8_t> got = bytesOf(*out);
            ASSERT_EQ(got.size(), expected.size());
            const std::string what = std::to_string(c.image->imageSize().width) + "x" +
                                     std::to_string(c.image->imageSize().height) + " radius " +
                                     std::to_string(c.radius) + " threads " +
                                     std::to_string(threads);
            if (c.radius < 16) {
                const auto miss = std::mismatch(got.begin(), got.end(), expected.begin());
                EXPECT_TRUE(miss.first == got.end())
                    << what << ": first difference at byte " << (miss.first - got.begin());
            } else {
                EXPECT_LE(largestDifference(*c.image, got, expected), 1u) << what;
            }
        }
    }
}

// The reduced copy's blur: a sharp-edged picture (the hardest case for
// interpolating between cells) within a level of the direct blur, up to
// the edges, and the same bytes at 1, 2, 8 and all threads, for the whole
// image and for windows of it.
TEST(ImageBlur, AWideBlurKeepsWithinALevelAndGivesTheSameBytesAtAnyThreadCount) {
    const auto image = patternImage(201, 143, ColorFormat::RGB, BitDepth::Bits8);
    auto* bytes = const_cast<uint8_t*>(image->data());
    for (uint32_t y = 0; y < 143; ++y) {
        for (uint32_t x = 0; x < 201; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                const bool on = ((x / 37 + y / 23 + c) % 2) == 0 || (x < 3 && c == 1);
                bytes[y * image->rowBytes() + x * 3 + c] = on ? 255 : 0;
            }
        }
    }
    for (const int radius : {16, 42, 70}) {
        const std::vector<uint8_t> expected = directBlur(*image, radius);
        setPixelThreadCount(1);
        const auto one = ImageData::blurImage(*image, radius);
        const auto oneTiled = ImageData::blurImage(*image, radius, 120);
        ASSERT_TRUE(one && oneTiled);
        EXPECT_LE(largestDifference(*image, bytesOf(*one), expected), 1u) << "radius " << radius;
        for (const unsigned threads : {2u, 8u, 0u}) {
            setPixelThreadCount(threads);
            const auto out = ImageData::blurImage(*image, radius);
            const auto tiled = ImageData::blurImage(*image, radius, 120);
            setPixelThreadCount(0);
            ASSERT_TRUE(out && tiled);
            EXPECT_TRUE(bytesOf(*out) == bytesOf(*one))
                << "radius " << radius << " threads " << threads;
            EXPECT_TRUE(bytesOf(*tiled) == bytesOf(*oneTiled))
                << "radius " << radius << " threads " << threads << ", in tiles";
        }
    }
    setPixelThreadCount(0);
}

TEST(ImageBlur, TilesBlurredInPlaceGiveTheTilesCutAndJoined) {
    const auto photo = decodedPhoto(480, 320);
    ASSERT_TRUE(photo);
    const auto crop = photo->cropImage({11, 7, 301, 217});
    ASSERT_TRUE(crop);
    struct Case {
        std::shared_ptr<ImageData> image;
        int radius;
        int tile;
    };
    // Tiles wider and narrower than their margins, a last tile of one
    // column, a single tile row and column, 16 bits.
    for (const Case& c :
         {Case{crop, 42, 100}, Case{crop, 5, 64}, Case{crop, 3, 300}, Case{crop, 2, 217},
          Case{wideningOf(*crop), 7, 90}, Case{crop->cropImage({0, 0, 301, 40}), 4, 50}}) {
        ASSERT_TRUE(c.image);
        setPixelThreadCount(1);
        const auto joined =
            tiledBlur(*c.image, c.radius, c.tile,
                      [](const ImageData& piece, int r) { return ImageData::blurImage(piece, r); });
        ASSERT_TRUE(joined);
        for (const unsigned threads : {1u, 3u, 0u}) {
            setPixelThreadCount(threads);
            const auto out = ImageData::blurImage(*c.image, c.radius, c.tile);
            setPixelThreadCount(0);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->imageSize(), joined->imageSize());
            EXPECT_EQ(out->rowBytes(), joined->rowBytes());
            EXPECT_EQ(out->imageDataSpec().width, joined->imageDataSpec().width);
            EXPECT_EQ(out->imageDataSpec().height, joined->imageDataSpec().height);
            EXPECT_EQ(out->imageDataSpec().bitDepth, joined->imageDataSpec().bitDepth);
            EXPECT_TRUE(bytesOf(*out) == bytesOf(*joined))
                << "radius " << c.radius << " tile " << c.tile << " threads " << threads;
        }
    }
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
