// The bands of one print read through one source: a JPEG's decode is kept
// and read on, band after band, so the file is decoded once; every band is
// the bytes of the same band read from the file opened anew.
#include "ImageFileReader.h"
#include "SourceTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using testing::ImageFiles;
using testing::patternPicture;
using testing::Picture;
using testing::PixelRead;
using testing::readPixels;

// A band through the source's kept decodes.
PixelRead keptBand(SingleConnectionProvider& source, const std::string& path, ILImageSize size,
                   ILTrimRect trim) {
    PixelRead r;
    r.result = source.createImageData(path, size, trim, ILImageMode::Print, 0, &r.pixels,
                                      &r.rowBytes, &r.depth, nullptr, &r.size);
    return r;
}

::testing::AssertionResult sameRead(const PixelRead& kept, const PixelRead& anew) {
    if (kept.result != anew.result || kept.rowBytes != anew.rowBytes || kept.depth != anew.depth ||
        kept.size.width != anew.size.width || kept.size.height != anew.size.height ||
        !kept.pixels != !anew.pixels) {
        return ::testing::AssertionFailure() << "results, sizes or depths differ";
    }
    if (kept.pixels &&
        (kept.pixels->dataSize() != anew.pixels->dataSize() ||
         std::memcmp(kept.pixels->data(), anew.pixels->data(), kept.pixels->dataSize()) != 0)) {
        return ::testing::AssertionFailure() << "the pixels differ";
    }
    return ::testing::AssertionSuccess();
}

// A picture with detail in every block, so that any row read wrong shows.
Picture grainPicture(uint32_t width, uint32_t height, uint32_t channels, uint32_t bits,
                     uint32_t seed) {
    Picture p = patternPicture(width, height, channels, bits);
    uint32_t state = seed;
    for (auto& b : p.bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(b + (state >> 27));
    }
    return p;
}

struct BandFile {
    const char* name;
    uint32_t channels;
    bool tiff;
    std::vector<std::string> options;
};

TEST(KeptDecode, BandsOfAPrintGiveTheBytesOfTheFileOpenedAnew) {
    ImageFiles files;
    const BandFile kinds[] = {
        {"baseline 4:2:0", 3, false, {"-quality", "90"}},
        {"4:4:4", 3, false, {"-sample", "1x1"}},
        {"progressive", 3, false, {"-progressive"}},
        {"gray", 1, false, {}},
        {"tiff", 3, true, {}},
    };
    // Print rows of a 560 x 400 print of a 700 x 500 image: bands one after
    // another, overlapping (context rows), with a gap, then back up (the
    // decode starts again), and a column trim.
    const ILImageSize print{560, 400};
    const ILTrimRect bands[] = {
        {0, 0, 100, 560},     {100, 0, 200, 560},   {190, 0, 300, 560}, {320, 0, 360, 560},
        {360, 0, 400, 560},   {0, 0, 50, 560},      {50, 0, 120, 560},  {0, 100, 100, 400},
        {100, 100, 250, 400}, {240, 100, 400, 400}, {10, 0, 400, 560},
    };
    for (const BandFile& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const Picture picture = grainPicture(700, 500, kind.channels, 8, 3);
        const std::string path = kind.tiff ? files.ppm2tiff("photo.tif", picture, {})
                                           : files.cjpeg("photo.jpg", picture, kind.options);
        SingleConnectionProvider source;
        for (const ILTrimRect& trim : bands) {
            const PixelRead kept = keptBand(source, path, print, trim);
            ASSERT_EQ(kept.result, 0u);
            EXPECT_TRUE(sameRead(kept, readPixels(path, print, trim)))
                << "rows " << trim.top << "-" << trim.bottom << ", columns " << trim.left << "-"
                << trim.right;
        }
    }
}

// Bands of a print whose size is no DCT scale of the photo (so the decode
// is reduced, or enlarged, to the print) are the whole print's pixels of
// the band, within one code value: read one after another through the kept
// decode and each from the file opened anew, with rows and columns cut at
// any pixel.
TEST(KeptDecode, ResampledBandsAreTheWholeReadsPixelsWithinOneCodeValue) {
    ImageFiles files;
    const BandFile kinds[] = {
        {"baseline 4:2:0", 3, false, {"-quality", "90"}},
        {"progressive", 3, false, {"-progressive"}},
        {"gray", 1, false, {}},
        {"tiff", 3, true, {}},
    };
    // At 7/8 then reduced, at 1/2 then reduced, at 1/4 (TIFF: boxes of 2)
    // and enlarged.
    const ILImageSize prints[] = {{560, 400}, {333, 250}, {150, 107}, {1001, 715}};
    for (const BandFile& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const Picture picture = grainPicture(700, 500, kind.channels, 8, 7);
        const std::string path = kind.tiff ? files.ppm2tiff("photo.tif", picture, {})
                                           : files.cjpeg("photo.jpg", picture, kind.options);
        for (const ILImageSize& print : prints) {
            SCOPED_TRACE(std::to_string(print.width) + " x " + std::to_string(print.height));
            const PixelRead whole = readPixels(path, print);
            ASSERT_EQ(whole.result, 0u);
            SingleConnectionProvider source;
            const uint32_t step = print.height / 7 + 1;
            std::vector<ILTrimRect> bands;
            for (uint32_t top = 0; top < print.height; top += step) {
                bands.push_back({top, 0, std::min(top + step, print.height), print.width});
            }
            bands.push_back(
                {print.height / 3, print.width / 5, print.height / 2, print.width * 4 / 5});
            for (const ILTrimRect& trim : bands) {
                for (bool kept : {true, false}) {
                    const PixelRead band =
                        kept ? keptBand(source, path, print, trim) : readPixels(path, print, trim);
                    ASSERT_EQ(band.result, 0u);
                    ASSERT_EQ(band.size.width, trim.right - trim.left);
                    ASSERT_EQ(band.size.height, trim.bottom - trim.top);
                    int worst = 0;
                    const uint32_t pixelBytes = kind.channels;
                    for (uint32_t y = 0; y < band.size.height; ++y) {
                        const uint8_t* got = band.pixels->data() + size_t{y} * band.rowBytes;
                        const uint8_t* want = whole.pixels->data() +
                                              size_t{trim.top + y} * whole.rowBytes +
                                              size_t{trim.left} * pixelBytes;
                        for (uint32_t i = 0; i < band.size.width * pixelBytes; ++i) {
                            worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
                        }
                    }
                    EXPECT_LE(worst, 1)
                        << (kept ? "kept" : "anew") << " rows " << trim.top << "-" << trim.bottom
                        << ", columns " << trim.left << "-" << trim.right;
                }
            }
        }
    }
}

// The bands of a print, each further down, decode each row of the JPEG once
// (the rows libjpeg decodes: what it reads and what it skips); read anew,
// every band decoded the rows above it again.
TEST(KeptDecode, APrintInBandsDecodesTheFileOnce) {
    ImageFiles files;
    const std::string path = files.cjpeg("photo.jpg", grainPicture(800, 640, 3, 8, 5), {});
    const ILImageSize print{700, 560}; // read at 7/8: 560 scaled rows
    SingleConnectionProvider source;
    const uint64_t before = imagefile::jpegRowsDecoded();
    for (uint32_t top = 0; top < print.height; top += 80) {
        ASSERT_EQ(keptBand(source, path, print, {top, 0, top + 80, print.width}).result, 0u);
    }
    EXPECT_EQ(imagefile::jpegRowsDecoded() - before, 560u);

    const uint64_t anew = imagefile::jpegRowsDecoded();
    for (uint32_t top = 0; top < print.height; top += 80) {
        ASSERT_EQ(readPixels(path, print, {top, 0, top + 80, print.width}).result, 0u);
    }
    EXPECT_EQ(imagefile::jpegRowsDecoded() - anew, 80u * (1 + 2 + 3 + 4 + 5 + 6 + 7));
}

// A file written anew between two bands is read anew.
TEST(KeptDecode, AFileChangedBetweenBandsIsReadAnew) {
    ImageFiles files;
    const std::string path = files.cjpeg("photo.jpg", grainPicture(300, 200, 3, 8, 1), {});
    SingleConnectionProvider source;
    ASSERT_EQ(keptBand(source, path, {300, 200}, {0, 0, 50, 300}).result, 0u);
    files.cjpeg("photo.jpg", grainPicture(300, 200, 3, 8, 2), {"-quality", "60"});
    // The modification time set apart as any later write sets it (within one
    // second a rewrite may keep it).
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const PixelRead kept = keptBand(source, path, {300, 200}, {50, 0, 100, 300});
    ASSERT_EQ(kept.result, 0u);
    EXPECT_TRUE(sameRead(kept, readPixels(path, {300, 200}, {50, 0, 100, 300})));
}

} // namespace
} // namespace qmk::model
