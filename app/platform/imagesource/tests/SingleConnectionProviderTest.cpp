/*
 * Tests reading image files through SingleConnectionProvider: the description (size, depth,
 * profile, EXIF, resolution) and the pixels at a requested size and trim. Files are written by
 * tools or byte by byte through ImageFiles, then passed to readSpec and readPixels. Pixels are
 * compared with the source picture, with djpeg's decode where JPEG has lost detail, or with a crop
 * or reduction of these. In the result codes 0 is success, 1 an invalid argument, 3 a file that
 * cannot be read, 4 an operation not offered, 5 a missing file, 6 an unsupported description and 8
 * a file that is too large.
 */
#include "SourceTestSupport.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ExifCutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qmk::model {
namespace {

using testing::Bytes;
using testing::ImageFiles;
using testing::patternPicture;
using testing::Picture;
using testing::readPixels;

// The pointers stay null unless the call sets them, so the tests assert result 0 before they
// follow one.
struct SpecRead {
    unsigned int result = 99;
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
};

SpecRead readSpec(const std::string& path) {
    SpecRead r;
    r.result =
        SingleConnectionProvider::createImageDataSpecSub(path, &r.spec, &r.exif, &r.resolution);
    return r;
}

// Without profile data this gives empty bytes, so a missing profile shows up as a failed
// comparison and no null pointer is read.
Bytes profileBytes(const ImageDataSpec& spec) {
    const auto* p = spec.colorProfile.data();
    return p ? Bytes(p, p + spec.colorProfile.dataSize()) : Bytes();
}

// --- JPEG at its own size ---------------------------------------------------

struct JpegCase {
    // The name becomes the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces or dashes.
    const char* name;
    uint32_t channels;
    std::vector<std::string> options;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the struct's raw bytes.
void PrintTo(const JpegCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegOwnSize : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegOwnSize, EqualsDjpegPixels) {
    ImageFiles files;
    const JpegCase& c = GetParam();
    // Sizes that are no multiple of the blocks, so the edges are read too.
    const Picture picture = patternPicture(123, 77, c.channels, 8);
    const std::string jpeg = files.cjpeg("image.jpg", picture, c.options);
    const auto read = readPixels(jpeg, {123, 77});
    ASSERT_EQ(read.result, 0u);
    EXPECT_EQ(read.depth, BitDepth::Bits8);
    // Rows are packed without padding: 369 bytes for three channels and 123 for gray.
    EXPECT_EQ(read.rowBytes, 123 * c.channels);
    EXPECT_EQ(read.size.width, 123u);
    EXPECT_EQ(read.size.height, 77u);
    // The reference is djpeg's decode of the same file and not the picture, because JPEG
    // compression has already changed the samples.
    EXPECT_TRUE(testing::samePixels(read.picture(c.channels), files.djpeg(jpeg)));
}

INSTANTIATE_TEST_SUITE_P(ImageFileSource, JpegOwnSize,
                         ::testing::Values(JpegCase{"Baseline", 3, {"-quality", "90"}},
                                           JpegCase{"Progressive", 3, {"-progressive"}},
                                           JpegCase{"NoSubsampling", 3, {"-sample", "1x1"}},
                                           JpegCase{"Gray", 1, {}},
                                           JpegCase{"GrayProgressive", 1, {"-progressive"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- TIFF at its own size ---------------------------------------------------

struct TiffCase {
    const char* name;
    uint32_t channels;
    uint32_t bits;
    // The tiffcp switches choose byte order, compression, tiles or separate planes. They change
    // how the samples are stored and not their values.
    std::vector<std::string> tiffcp; // empty: ppm2tiff's file as it is
};

void PrintTo(const TiffCase& c, std::ostream* os) {
    *os << c.name;
}

class TiffOwnSize : public ::testing::TestWithParam<TiffCase> {};

// These TIFFs are lossless, so the pixels must equal the original picture exactly, whatever the
// layout.
TEST_P(TiffOwnSize, EqualsThePicture) {
    ImageFiles files;
    const TiffCase& c = GetParam();
    const Picture picture = patternPicture(70, 45, c.channels, c.bits);
    std::string tiff = files.ppm2tiff("plain.tif", picture, {});
    if (!c.tiffcp.empty()) {
        tiff = files.tiffcp("image.tif", tiff, c.tiffcp);
    }
    const auto read = readPixels(tiff, {70, 45});
    ASSERT_EQ(read.result, 0u);
    EXPECT_EQ(read.depth, c.bits == 16 ? BitDepth::Bits16 : BitDepth::Bits8);
    // For example 70 * 3 * 16 / 8 = 420 bytes for 16-bit RGB and 70 for 8-bit gray.
    EXPECT_EQ(read.rowBytes, 70 * c.channels * c.bits / 8);
    // Big-endian and little-endian files are held to the same kind of picture, so 16-bit samples
    // must arrive in one byte order whatever the file uses. Separate planes must likewise arrive
    // interleaved.
    EXPECT_TRUE(testing::samePixels(read.picture(c.channels), picture));
}

INSTANTIATE_TEST_SUITE_P(
    ImageFileSource, TiffOwnSize,
    ::testing::Values(
        TiffCase{"Rgb8", 3, 8, {}}, TiffCase{"Rgb8BigEndian", 3, 8, {"-B"}},
        TiffCase{"Rgb16BigEndian", 3, 16, {"-B"}}, TiffCase{"Rgb16LittleEndian", 3, 16, {"-L"}},
        TiffCase{"Rgb16Lzw", 3, 16, {"-B", "-c", "lzw"}},
        TiffCase{"Rgb8Deflate", 3, 8, {"-c", "zip"}},
        TiffCase{"Rgb8Tiled", 3, 8, {"-t", "-w", "32", "-l", "16"}},
        TiffCase{
            "Rgb16TiledBigEndianLzw", 3, 16, {"-B", "-c", "lzw", "-t", "-w", "16", "-l", "32"}},
        TiffCase{"Rgb8SeparatePlanes", 3, 8, {"-p", "separate"}},
        TiffCase{"Rgb8SeparatePlanesTiledDeflate",
                 3,
                 8,
                 {"-p", "separate", "-c", "zip", "-t", "-w", "16", "-l", "16"}},
        TiffCase{"Gray8", 1, 8, {}}, TiffCase{"Gray16BigEndian", 1, 16, {"-B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFileSource, TiffDropsExtraSamplesAndReadsCmykAndWhiteIsZero) {
    ImageFiles files;
    const Picture rgba = patternPicture(20, 10, 4, 16);
    testing::TiffTags withAlpha;
    // One of the four samples is declared as extra, so the file is RGB plus one more, and the
    // reader must return three channels.
    withAlpha.extraSamples = 1;
    const auto alpha = readPixels(files.writeTiff("rgba.tif", rgba, withAlpha), {20, 10});
    ASSERT_EQ(alpha.result, 0u);
    Picture rgb{20, 10, 3, 16, {}};
    // Each of the 200 pixels takes 8 bytes, four samples of two. The first 6 are kept, so pixel 1
    // copies bytes 8 to 13 and drops 14 and 15.
    for (uint32_t i = 0; i < 200; ++i) {
        rgb.bytes.insert(rgb.bytes.end(), rgba.bytes.begin() + i * 8,
                         rgba.bytes.begin() + i * 8 + 6);
    }
    EXPECT_TRUE(testing::samePixels(alpha.picture(3), rgb));

    testing::TiffTags cmyk;
    cmyk.photometric = 5; // separated
    // The same four samples are now all colour channels, so none may be dropped: the file differs
    // from the one above by its tags.
    const std::string cmykPath = files.writeTiff("cmyk.tif", rgba, cmyk);
    const auto separated = readPixels(cmykPath, {20, 10});
    ASSERT_EQ(separated.result, 0u);
    EXPECT_TRUE(testing::samePixels(separated.picture(4), rgba));
    // The pixels of a CMYK file can be read, but its description is refused as unsupported. The
    // two calls must not be assumed to agree.
    EXPECT_EQ(readSpec(cmykPath).result, 6u);

    const Picture gray = patternPicture(20, 10, 1, 8);
    testing::TiffTags minIsWhite;
    // Photometric 0 means that the sample 0 is white. The reader turns such samples round, so a
    // stored 10 comes out as 245.
    minIsWhite.photometric = 0;
    const auto inverted = readPixels(files.writeTiff("white.tif", gray, minIsWhite), {20, 10});
    ASSERT_EQ(inverted.result, 0u);
    Picture expected = gray;
    for (auto& b : expected.bytes) {
        b = uint8_t(255 - b);
    }
    EXPECT_TRUE(testing::samePixels(inverted.picture(1), expected));
}

// --- the image spec ----------------------------------------------------------

TEST(ImageFileSource, SpecOfAnRgbFileWithItsProfileOrTheSrgbResource) {
    ImageFiles files;
    // The expected profiles are read from the files that ColorProfileUtils names, so the
    // comparison covers the whole profile byte by byte.
    const Bytes srgb = files.readBytes(ColorProfileUtils::sRGBProfilePath());
    const Bytes adobe = files.readBytes(ColorProfileUtils::adobeRGBProfilePath());
    const Picture picture = patternPicture(40, 30, 3, 8);

    const std::string tagged =
        files.cjpeg("tagged.jpg", picture, {"-icc", ColorProfileUtils::adobeRGBProfilePath()});
    const auto jpeg = readSpec(tagged);
    ASSERT_EQ(jpeg.result, 0u);
    EXPECT_EQ(jpeg.spec->colorFormat, ColorFormat::RGB);
    EXPECT_EQ(jpeg.spec->width, 40u);
    EXPECT_EQ(jpeg.spec->height, 30u);
    EXPECT_EQ(jpeg.spec->bitDepth, BitDepth::Bits8);
    EXPECT_EQ(profileBytes(*jpeg.spec), adobe);
    // djpeg extracts the profile independently, which shows that the file really carries it and
    // that the reader did not get it from elsewhere.
    EXPECT_EQ(profileBytes(*jpeg.spec), files.djpegProfile(tagged));

    const auto untagged = readSpec(files.cjpeg("untagged.jpg", picture, {}));
    ASSERT_EQ(untagged.result, 0u);
    EXPECT_EQ(profileBytes(*untagged.spec), srgb);
    // A file without EXIF still gives an ExifData object, with size 0, so callers test the size
    // and not the pointer.
    EXPECT_EQ(untagged.exif->dataSize(), 0u);

    testing::TiffTags withProfile;
    withProfile.profile = adobe;
    const auto tiff =
        readSpec(files.writeTiff("tagged.tif", patternPicture(40, 30, 3, 16), withProfile));
    ASSERT_EQ(tiff.result, 0u);
    EXPECT_EQ(tiff.spec->bitDepth, BitDepth::Bits16);
    EXPECT_EQ(profileBytes(*tiff.spec), adobe);
    EXPECT_EQ(tiff.exif->dataSize(), 0u);

    // An untagged TIFF falls back to sRGB just as the untagged JPEG does.
    const auto plainTiff = readSpec(files.ppm2tiff("untagged.tif", picture, {}));
    ASSERT_EQ(plainTiff.result, 0u);
    EXPECT_EQ(profileBytes(*plainTiff.spec), srgb);
}

TEST(ImageFileSource, SpecCarriesTheJpegsExifBlock) {
    ImageFiles files;
    const auto exif = testing::cameraExif(false, "TENZO", "TZ-1");
    const auto r = readSpec(files.writeJpeg("camera.jpg", exif.app1()));
    ASSERT_EQ(r.result, 0u);
    std::unique_ptr<uint8_t[]> block;
    uint32_t size = 0;
    ASSERT_TRUE(ExifCutter::getExifData(files.path("camera.jpg"), &block, &size));
    // The sizes must agree before the bytes are compared, since std::equal reads that many bytes
    // from both blocks.
    ASSERT_EQ(r.exif->dataSize(), size);
    EXPECT_TRUE(std::equal(block.get(), block.get() + size, r.exif->data()));
}

// The JFIF APP0 segment of a cjpeg file with its density set.
std::string withJfifDensity(ImageFiles& files, const std::string& name, uint8_t unit, uint16_t x,
                            uint16_t y) {
    // The density fields are found from the "JFIF" identifier, so the file needs that segment.
    // Five identifier bytes and two version bytes put the unit at +7, then come x at +8 and y at
    // +10, high byte first: 300 is written as 1, 44.
    Bytes jpeg = files.plainJpeg();
    const Bytes jfif = {'J', 'F', 'I', 'F', 0};
    const auto at = std::search(jpeg.begin(), jpeg.end(), jfif.begin(), jfif.end()) - jpeg.begin();
    jpeg[size_t(at) + 7] = unit;
    jpeg[size_t(at) + 8] = uint8_t(x >> 8);
    jpeg[size_t(at) + 9] = uint8_t(x);
    jpeg[size_t(at) + 10] = uint8_t(y >> 8);
    jpeg[size_t(at) + 11] = uint8_t(y);
    return files.writeFile(name, jpeg);
}

// Writes the EXIF tags 282 (horizontal), 283 (vertical) and 296 (unit). An axis without a value
// gets no tag at all, which is how the tests reach the default for one axis alone.
std::string withExifResolution(ImageFiles& files, const std::string& name, bool bigEndian,
                               std::optional<uint32_t> x, std::optional<uint32_t> y,
                               uint16_t unit) {
    testing::ExifBlockWriter w(bigEndian);
    if (x) {
        // The horizontal value is written as a fraction with denominator 10, 2400/10 for 240, so a
        // reader that took the numerator alone would fail.
        w.ifd0.push_back(w.rationals(282, {{*x * 10, 10}}));
    }
    if (y) {
        w.ifd0.push_back(w.rationals(283, {{*y, 1}}));
    }
    // Unit 2 is the inch and 3 the centimetre, while 1 says that the values have no absolute unit.
    w.ifd0.push_back(w.shorts(296, {unit}));
    return files.writeJpeg(name, w.app1());
}

TEST(ImageFileSource, ResolutionFromTheFileOr72DotsPerInchPerAxis) {
    ImageFiles files;
    const Picture picture = patternPicture(16, 8, 3, 8);
    testing::TiffTags verticalOnly;
    verticalOnly.yResolution = 150.5f;
    // The expected values are thousandths of a dot per inch, so 150.5 becomes 150500. Densities
    // per centimetre are multiplied by 2.54: 118 gives 299.72, thus 299720, and 100 gives 254000.
    // An axis without a value or without a usable unit falls back to 72000.
    struct Case {
        const char* what;
        std::string path;
        uint32_t horizontal, vertical;
    } cases[] = {
        {"ppm2tiff -R 300", files.ppm2tiff("r300.tif", picture, {"-R", "300"}), 300000, 300000},
        {"TIFF, vertical only", files.writeTiff("y.tif", picture, verticalOnly), 72000, 150500},
        {"TIFF without", files.ppm2tiff("none.tif", picture, {}), 72000, 72000},
        {"cjpeg's JFIF has no unit", files.cjpeg("plain.jpg", picture, {}), 72000, 72000},
        {"JFIF 300 dpi", withJfifDensity(files, "jfif.jpg", 1, 300, 300), 300000, 300000},
        {"JFIF per cm", withJfifDensity(files, "cm.jpg", 2, 118, 100), 299720, 254000},
        {"EXIF both", withExifResolution(files, "exif.jpg", true, 240, 240, 2), 240000, 240000},
        {"EXIF vertical only", withExifResolution(files, "exify.jpg", false, {}, 200, 2), 72000,
         200000},
        {"EXIF without a unit", withExifResolution(files, "exifn.jpg", false, 240, 240, 1), 72000,
         72000},
    };
    for (const Case& c : cases) {
        const auto r = readSpec(c.path);
        ASSERT_EQ(r.result, 0u) << c.what;
        EXPECT_EQ(r.resolution->horizontal, c.horizontal) << c.what;
        EXPECT_EQ(r.resolution->vertical, c.vertical) << c.what;
    }
}

// --- sizes and trims --------------------------------------------------------

TEST(ImageFileSource, SourceTrimScalesTheTrimToTheImage) {
    // The trim is given as top, left, bottom, right in the coordinates of the requested size. Here
    // the image is 4 times that size on both axes, so 100, 200, 300, 600 becomes 400, 800, 1200,
    // 2400.
    const ILTrimRect source = calcSrcTrimRect({4000, 2000}, {1000, 500}, {100, 200, 300, 600});
    EXPECT_EQ(source.top, 400u);
    EXPECT_EQ(source.left, 800u);
    EXPECT_EQ(source.bottom, 1200u);
    EXPECT_EQ(source.right, 2400u);
    // Truncated toward zero.
    const ILTrimRect odd = calcSrcTrimRect({100, 100}, {30, 30}, {1, 1, 2, 2});
    // The factor is 100 / 30, so 1 becomes 3.33 and 2 becomes 6.67. Rounding to nearest would give
    // 7 for the bottom edge.
    EXPECT_EQ(odd.top, 3u);
    EXPECT_EQ(odd.bottom, 6u);
}

TEST(ImageFileSource, TrimOfALargeImageCropsThenReduces) {
    ImageFiles files;
    const Picture picture = patternPicture(4000, 2000, 3, 8);
    // The trim below, scaled by 4, starts at left 800 and top 400 and spans 1600 x 800 pixels of
    // the file. That is the region both formats must return.
    const Picture crop = testing::cropPicture(picture, 800, 400, 1600, 800);

    const auto tiff =
        readPixels(files.ppm2tiff("large.tif", picture, {}), {1000, 500}, {100, 200, 300, 600});
    ASSERT_EQ(tiff.result, 0u);
    // The result has the size of the trim, 600 - 200 by 300 - 100, and not the requested 1000 x
    // 500. That size sets the scale alone.
    EXPECT_EQ(tiff.size.width, 400u);
    EXPECT_EQ(tiff.size.height, 200u);
    EXPECT_EQ(tiff.rowBytes, 1200u);
    // Four times the target: shrunk by boxes of 2 x 2 while read, then
    // reduced, which differs from reducing the whole crop only by rounding.
    EXPECT_TRUE(
        testing::nearPixels(tiff.picture(3), testing::reducedPicture(crop, 400, 200), 1, 0.5));

    // A JPEG is decoded at a quarter of its scale, which differs from the
    // reduced full decode only by the rounding of the scaled transform.
    const std::string jpegPath = files.cjpeg("large.jpg", picture, {"-quality", "95"});
    const auto jpeg = readPixels(jpegPath, {1000, 500}, {100, 200, 300, 600});
    ASSERT_EQ(jpeg.result, 0u);
    EXPECT_EQ(jpeg.size.width, 400u);
    EXPECT_EQ(jpeg.size.height, 200u);
    // The crop is taken from djpeg's full decode, so the loss from compression is in both pictures
    // and the tolerance covers just the scaled decoding.
    const Picture reference = testing::cropPicture(files.djpeg(jpegPath), 800, 400, 1600, 800);
    EXPECT_TRUE(testing::nearPixels(jpeg.picture(3), testing::reducedPicture(reference, 400, 200),
                                    16, 1.0));
}

TEST(ImageFileSource, OtherSizesAreReducedToTheExactSize) {
    ImageFiles files;
    const Picture picture = patternPicture(300, 200, 3, 16);
    const auto tiff = readPixels(files.ppm2tiff("image.tif", picture, {}), {97, 61});
    ASSERT_EQ(tiff.result, 0u);
    EXPECT_EQ(tiff.depth, BitDepth::Bits16);
    // At about a third of the size the result must match the direct reduction exactly. The
    // tolerances further down are for much stronger reductions.
    EXPECT_TRUE(testing::samePixels(tiff.picture(3), testing::reducedPicture(picture, 97, 61)));

    // Larger than the file.
    const auto larger = readPixels(files.path("image.tif"), {450, 300});
    ASSERT_EQ(larger.result, 0u);
    // The same function serves as reference for enlarging, and here too the pixels must be equal.
    EXPECT_TRUE(testing::samePixels(larger.picture(3), testing::reducedPicture(picture, 450, 300)));

    // Far smaller: shrunk by whole boxes while read (in strips, tiles or
    // separate planes), then reduced. Where the boxes fit the image this
    // differs from reducing the whole image only by rounding; where the
    // edge cuts the last boxes, their pixels stand a little wider, which
    // moves the sharp edges of the pattern by up to half a pixel.
    struct Layout {
        uint32_t width, height, bits;
        std::vector<std::string> tiffcp;
        // The limits count in sample steps, so they depend on the depth: 16384 of 65535 and 64 of
        // 255 are both about a quarter of the range. The mean limits, 700 and 3, are both near one
        // percent.
        uint32_t maxDifference;
        double meanDifference;
    };
    // Reduced to 30 x 20, a 300 x 200 image divides into whole boxes of 10 x 10. 301 x 199 does
    // not, which is the case with the cut boxes at the edge and the wide limits.
    const Layout layouts[] = {
        {300, 200, 16, {}, 1, 0.5},
        {300, 200, 8, {"-t", "-w", "32", "-l", "48"}, 1, 0.5},
        {300, 200, 8, {"-p", "separate", "-c", "zip"}, 1, 0.5},
        {301, 199, 16, {}, 16384, 700},
        {301, 199, 8, {"-p", "separate", "-t", "-w", "16", "-l", "16"}, 64, 3},
    };
    int n = 0;
    for (const Layout& l : layouts) {
        const Picture p = patternPicture(l.width, l.height, 3, l.bits);
        // The running number gives each layout its own file, and the "copy" prefix keeps tiffcp
        // from writing over the file it reads.
        const std::string name = "small" + std::to_string(n++) + ".tif";
        std::string path = files.ppm2tiff(name, p, {});
        if (!l.tiffcp.empty()) {
            path = files.tiffcp("copy" + name, path, l.tiffcp);
        }
        const auto thumbnail = readPixels(path, {30, 20});
        ASSERT_EQ(thumbnail.result, 0u) << path;
        EXPECT_TRUE(testing::nearPixels(thumbnail.picture(3), testing::reducedPicture(p, 30, 20),
                                        l.maxDifference, l.meanDifference))
            << path;
    }

    const Picture small = patternPicture(640, 480, 3, 8);
    const std::string jpegPath = files.cjpeg("image.jpg", small, {"-quality", "95"});
    // 80 x 60 is exactly an eighth, 241 x 160 scales the two axes differently, and 639 x 479 is so
    // close to full size that a decode at half scale would be too small.
    for (const ILImageSize size :
         {ILImageSize{80, 60}, ILImageSize{241, 160}, ILImageSize{639, 479}}) {
        const auto jpeg = readPixels(jpegPath, size);
        ASSERT_EQ(jpeg.result, 0u);
        EXPECT_TRUE(testing::nearPixels(
            jpeg.picture(3),
            testing::reducedPicture(files.djpeg(jpegPath), size.width, size.height), 32, 1.0))
            << size.width << "x" << size.height;
    }
}

TEST(ImageFileSource, TrimRules) {
    ImageFiles files;
    const Picture picture = patternPicture(64, 32, 3, 8);
    const std::string tiff = files.ppm2tiff("image.tif", picture, {});
    // Four zeros stand for the whole image, so they are not refused as an empty trim.
    const auto whole = readPixels(tiff, {64, 32}, {0, 0, 0, 0});
    ASSERT_EQ(whole.result, 0u);
    EXPECT_TRUE(testing::samePixels(whole.picture(3), picture));

    // Bottom and right are exclusive: rows 5 to 8 and columns 3 to 59 give 57 x 4 pixels.
    const auto band = readPixels(tiff, {64, 32}, {5, 3, 9, 60});
    ASSERT_EQ(band.result, 0u);
    EXPECT_TRUE(testing::samePixels(band.picture(3), testing::cropPicture(picture, 3, 5, 57, 4)));

    EXPECT_EQ(readPixels(tiff, {64, 32}, {0, 10, 5, 10}).result, 1u);  // left = right
    EXPECT_EQ(readPixels(tiff, {64, 32}, {8, 0, 4, 10}).result, 1u);   // bottom above top
    // This trim is well formed, so the code is 3 and not 1: it fails because the image has just 32
    // rows.
    EXPECT_EQ(readPixels(tiff, {64, 32}, {40, 0, 50, 10}).result, 3u); // below the image
    // A requested size with a zero side is an invalid argument, even with the default trim.
    EXPECT_EQ(readPixels(tiff, {0, 32}).result, 1u);
    EXPECT_EQ(readPixels(tiff, {64, 0}).result, 1u);
}

// --- failures ---------------------------------------------------------------

TEST(ImageFileSource, FailuresGiveTheirCodes) {
    ImageFiles files;
    const Picture picture = patternPicture(64, 48, 3, 8);
    const std::string jpeg = files.cjpeg("image.jpg", picture, {});
    const Bytes whole = files.readBytes(jpeg);
    const std::string text = "no image in here\n";
    // The extension promises a JPEG but the content is plain text, so the file must be refused for
    // what it holds.
    files.writeFile("notes.jpg", Bytes(text.begin(), text.end()));
    // Cut in the middle of the scan: the header is whole.
    const Bytes sos = {0xFF, 0xDA};
    const auto scan = std::search(whole.begin(), whole.end(), sos.begin(), sos.end());
    // The cut falls halfway between the start of the scan and the end of the file.
    files.writeFile("truncated.jpg", Bytes(whole.begin(), scan + (whole.end() - scan) / 2));
    const Bytes tiffBytes = files.readBytes(files.ppm2tiff("image.tif", picture, {}));
    files.writeFile(
        "truncated.tif",
        Bytes(tiffBytes.begin(), tiffBytes.begin() + std::ptrdiff_t(tiffBytes.size() / 2)));
    // Eight bytes are exactly the TIFF header: byte order, magic number and the offset of a
    // directory that the file no longer holds.
    files.writeFile("header.tif", Bytes(tiffBytes.begin(), tiffBytes.begin() + 8));
    const std::string gray = files.cjpeg("gray.jpg", patternPicture(64, 48, 1, 8), {});

    struct Case {
        const char* file;
        // Description and pixels have separate expected codes because "gray.jpg" splits them: its
        // description is unsupported (6) while its pixels read (0). The entry "." is a folder,
        // which exists and so gives 3 and not 5.
        unsigned int spec, pixels;
    } cases[] = {
        {"missing.jpg", 5, 5},
        {"notes.jpg", 3, 3},
        {"truncated.jpg", 3, 3},
        {"truncated.tif", 3, 3},
        {"header.tif", 3, 3},
        {"gray.jpg", 6, 0},
        {".", 3, 3},
    };
    for (const Case& c : cases) {
        const std::string path = files.path(c.file);
        ::testing::internal::CaptureStderr();
        const auto spec = readSpec(path);
        const auto pixels = readPixels(path, {64, 48});
        // libjpeg and libtiff print their messages to stderr by default. None may appear here, so
        // the result code is the sole report of a failure.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.file;
        EXPECT_EQ(spec.result, c.spec) << c.file;
        EXPECT_EQ(pixels.result, c.pixels) << c.file;
        // After a failure the pixel output must still be null, so no half-filled buffer reaches
        // the caller.
        if (c.pixels != 0) {
            EXPECT_EQ(pixels.pixels, nullptr) << c.file;
        }
    }
    // A gray file's pixels: one sample per pixel.
    const auto grayPixels = readPixels(gray, {64, 48});
    EXPECT_EQ(grayPixels.rowBytes, 64u);
    EXPECT_TRUE(testing::samePixels(grayPixels.picture(1), files.djpeg(gray)));
}

// --- decode limits -------------------------------------------------------------

// The JPEG with the size in its frame header replaced.
Bytes withDeclaredSize(Bytes jpeg, uint16_t width, uint16_t height) {
    // Searches past the start marker for the frame header, C0 for baseline or C2 for progressive.
    // Marker, length and precision take 5 bytes, so the height is at +5 and the width at +7, high
    // byte first: 65000 is written as FD E8.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            return jpeg;
        }
    }
    // ADD_FAILURE records the failure and goes on, which a function with a return value needs: the
    // fatal FAIL() contains a bare return.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// A little-endian TIFF of 8-bit RGB whose one strip or tile says the given
// size and byte count; the pixels after the directory are gray.
Bytes limitTiff(uint32_t width, uint32_t height, bool tiled, uint32_t byteCount,
                uint32_t dataBytes) {
    // The tags are width, height, bits per sample, compression (1, none), photometric (2, RGB) and
    // samples per pixel. Strip or tile tags follow below.
    std::vector<std::pair<uint16_t, uint32_t>> entries = {{256, width}, {257, height}, {258, 8},
                                                          {259, 1},     {262, 2},      {277, 3}};
    // The number of entries must be known before the offsets can be written. A tiled file has 10,
    // so the pixels start at 8 + 2 + 120 + 4 + 8 = 142. A strip file has 9 and they start at 130.
    const uint32_t entryCount = uint32_t(entries.size()) + (tiled ? 4 : 3);
    const uint32_t dataAt = 8 + 2 + entryCount * 12 + 4 + 8; // after the bits per sample
    if (tiled) {
        entries.push_back({322, width});
        entries.push_back({323, height});
        entries.push_back({324, dataAt});
        entries.push_back({325, byteCount});
    } else {
        entries.push_back({273, dataAt});
        entries.push_back({278, height});
        entries.push_back({279, byteCount});
    }
    // TIFF requires ascending tags, and the strip offset (273) was added after tag 277.
    std::sort(entries.begin(), entries.end());
    // "II" says little-endian, 42 marks a TIFF and the last four bytes put the directory at offset
    // 8, right after this header.
    Bytes out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&out](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    const auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    put16(uint32_t(entries.size()));
    const uint32_t bitsAt = dataAt - 8;
    for (const auto& [tag, value] : entries) {
        put16(tag);
        // Type 3 is a 16-bit value and 4 a 32-bit one. A short may still be written with put32,
        // since in little-endian order its two bytes come first in the field.
        const bool isShort = tag == 258 || tag == 259 || tag == 262 || tag == 277;
        put16(isShort ? 3 : 4);
        // Three values of bits per sample take 6 bytes and do not fit the 4-byte field, so this
        // entry holds their offset and a count of 3.
        put32(tag == 258 ? 3 : 1);
        put32(tag == 258 ? bitsAt : value);
    }
    // A next-directory offset of 0 ends the chain, so the file has one image.
    put32(0);
    while (out.size() < bitsAt) {
        out.push_back(0);
    }
    for (int i = 0; i < 3; ++i) {
        put16(8);
    }
    // The three shorts fill 6 of the 8 bytes reserved for them, and zeros fill the rest up to the
    // pixel offset.
    out.resize(dataAt, 0);
    // The amount of pixel data is independent of the byte count in the directory. That lets a test
    // claim far more than the file holds.
    out.resize(dataAt + dataBytes, 0x80);
    return out;
}

// A JPEG that lacks only its end marker (some cameras and short transfers
// leave it so) reads whole, the same pixels as the whole file; one whose
// scan is cut, a progressive one cut between its scans and one cut before
// its first scan cannot be read (3), neither described nor decoded.
TEST(ImageFileSource, AJpegLackingOnlyItsEndMarkerReadsAndOneCutInOrBeforeItsScansDoesNot) {
    ImageFiles files;
    for (const JpegCase& kind :
         {JpegCase{"baseline", 3, {}}, JpegCase{"restarts", 3, {"-restart", "1"}},
          JpegCase{"progressive", 3, {"-progressive"}}, JpegCase{"gray", 1, {}}}) {
        const std::string name = kind.name;
        const Picture picture = patternPicture(123, 77, kind.channels, 8);
        const std::string whole = files.cjpeg(name + ".jpg", picture, kind.options);
        const Bytes bytes = files.readBytes(whole);
        ASSERT_GE(bytes.size(), 2u);
        // The last two bytes must be the end marker, or cutting two bytes below would remove
        // picture data instead.
        ASSERT_EQ(bytes[bytes.size() - 2], 0xFF);
        ASSERT_EQ(bytes[bytes.size() - 1], 0xD9);
        std::vector<std::ptrdiff_t> scans;
        // Collects the offset of each scan's start marker. Compressed data cannot imitate one,
        // since there an FF byte is followed by 00 or a restart marker.
        for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
            if (bytes[at] == 0xFF && bytes[at + 1] == 0xDA) {
                scans.push_back(static_cast<std::ptrdiff_t>(at));
            }
        }
        ASSERT_FALSE(scans.empty()) << name;
        const auto cut = [&](const std::string& file, std::ptrdiff_t length) {
            return files.writeFile(name + "_" + file, Bytes(bytes.begin(), bytes.begin() + length));
        };
        const auto end = static_cast<std::ptrdiff_t>(bytes.size());
        const std::string noMarker = cut("no_marker.jpg", end - 2);
        const auto read = readPixels(noMarker, {123, 77});
        // A grey file's description is refused as unsupported (6), as
        // the whole file's is.
        EXPECT_EQ(readSpec(noMarker).result, readSpec(whole).result) << name;
        ASSERT_EQ(read.result, 0u) << name;
        EXPECT_TRUE(testing::samePixels(read.picture(kind.channels), files.djpeg(whole))) << name;

        // The cuts fall halfway between the last scan's marker and the end, just before the first
        // scan, and 6 bytes into the first scan's header, after marker, length and two more bytes.
        std::vector<std::string> refused = {
            cut("in_last_scan.jpg", scans.back() + (end - scans.back()) / 2),
            cut("before_scan.jpg", scans.front()),
            cut("scan_header.jpg", scans.front() + 6),
        };
        // A file with several scans can also end cleanly after its first one. What is left would
        // decode to a coarse picture, yet it must be refused as incomplete.
        if (scans.size() > 1) {
            refused.push_back(cut("between_scans.jpg", scans[1]));
        }
        for (const std::string& file : refused) {
            EXPECT_EQ(readSpec(file).result, 3u) << file;
            EXPECT_EQ(readPixels(file, {123, 77}).result, 3u) << file;
        }
    }
}

// Files that declare more than can be printed or need more decoder memory
// than one decode may take are refused as too large (8), those that claim
// more bytes than they hold as "cannot read" (3), before anything is
// allocated for them; sizes below the limits still read.
TEST(ImageFileSource, FilesBeyondTheDecodeLimitsAreRefused) {
    ImageFiles files;
    const Picture picture = patternPicture(64, 48, 3, 8);
    const Bytes baseline = files.readBytes(files.cjpeg("baseline.jpg", picture, {}));
    // cjpeg halves the chroma on both axes by default, so a pixel has 1.5 coefficients of 2 bytes.
    // A progressive file of 30000 x 30000 pixels would thus need 900 million * 3 bytes, the 2.7 GB
    // below.
    const Bytes progressive =
        files.readBytes(files.cjpeg("progressive.jpg", picture, {"-progressive"}));
    // The compressed data is still that of a 64 x 48 picture, so a file of few bytes declares over
    // 4.2 gigapixels.
    files.writeFile("baseline_65000.jpg", withDeclaredSize(baseline, 65000, 65000));
    files.writeFile("progressive_65000.jpg", withDeclaredSize(progressive, 65000, 65000));
    // Below the pixel limit, but its coefficients alone would take 2.7 GB.
    files.writeFile("progressive_30000.jpg", withDeclaredSize(progressive, 30000, 30000));
    // A baseline file of that size is read row by row: its size is allowed.
    files.writeFile("baseline_30000.jpg", withDeclaredSize(baseline, 30000, 30000));
    files.writeFile("tile_60000.tif", limitTiff(60000, 60000, true, 3072, 3072));
    // 1.6 gigapixels, but one tile of 4.8 GB.
    files.writeFile("tile_40000.tif", limitTiff(40000, 40000, true, 3072, 3072));
    // The tile claims 9,216,000 bytes while 9,216 follow. Its dimensions are small, so the refusal
    // comes from the byte count and is 3, not 8.
    files.writeFile("tile_past_end.tif", limitTiff(64, 48, true, 64 * 48 * 3 * 1000, 64 * 48 * 3));
    // These two are well formed and made by the same function, which shows that the refusals above
    // come from the sizes and not from the way the files are built.
    files.writeFile("strip.tif", limitTiff(64, 48, false, 64 * 48 * 3, 64 * 48 * 3));
    files.writeFile("tile.tif", limitTiff(64, 48, true, 64 * 48 * 3, 64 * 48 * 3));

    struct Case {
        const char* file;
        unsigned int spec;
    } cases[] = {
        {"baseline_65000.jpg", 8},
        {"progressive_65000.jpg", 8},
        {"progressive_30000.jpg", 8},
        {"baseline_30000.jpg", 0},
        {"tile_60000.tif", 8},
        {"tile_40000.tif", 8},
        {"tile_past_end.tif", 3},
        {"strip.tif", 0},
        {"tile.tif", 0},
    };
    for (const Case& c : cases) {
        const auto spec = readSpec(files.path(c.file));
        EXPECT_EQ(spec.result, c.spec) << c.file;
        // Pixels are read here just for the refused files, which must give the same code as the
        // description. "baseline_30000.jpg" is described but not decoded, as it holds data for 64
        // x 48 pixels.
        if (c.spec != 0) {
            EXPECT_EQ(readPixels(files.path(c.file), {64, 48}).result, c.spec) << c.file;
        }
    }
    for (const char* file : {"strip.tif", "tile.tif"}) {
        const auto read = readPixels(files.path(file), {64, 48});
        ASSERT_EQ(read.result, 0u) << file;
        // 0x80 is the byte that limitTiff fills the pixel data with.
        EXPECT_EQ(read.pixels->data()[0], 0x80) << file;
    }
}

// A progressive JPEG of more scans than encoders make (100, as libjpeg's own
// tools allow) cannot be read; one of the usual ten or so can.
TEST(ImageFileSource, JpegsOfTooManyScansCannotBeRead) {
    ImageFiles files;
    const Picture picture = patternPicture(64, 48, 3, 8);
    const std::string usual = files.cjpeg("usual.jpg", picture, {"-progressive"});
    // The last scan, from its marker to the next one, given 110 times more
    // (libjpeg only warns of a scan that repeats coefficients).
    const Bytes bytes = files.readBytes(usual);
    // Each match overwrites the one before, so the loop ends with the offset of the last scan.
    // Zero would mean that none was found.
    size_t scan = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
            scan = i;
        }
    }
    ASSERT_GT(scan, 0u);
    // Skips the scan's header: 2 marker bytes plus the length, which counts its own two bytes and
    // is stored high byte first.
    size_t end = scan + 2 + (size_t{bytes[scan + 2]} << 8 | bytes[scan + 3]);
    // The scan's data runs to the next real marker. FF followed by 00 is a data byte, FF FF is
    // fill and D0 to D7 are restart markers inside the scan, so none of these ends it.
    while (end + 1 < bytes.size() &&
           !(bytes[end] == 0xFF && bytes[end + 1] != 0x00 && bytes[end + 1] != 0xFF &&
             (bytes[end + 1] < 0xD0 || bytes[end + 1] > 0xD7))) {
        ++end;
    }
    Bytes many(bytes.begin(), bytes.begin() + std::ptrdiff_t(end));
    // The 110 copies alone exceed the limit of 100, however many scans cjpeg made. They go right
    // after the original scan, so the file stays well formed up to its end marker.
    for (int copy = 0; copy < 110; ++copy) {
        many.insert(many.end(), bytes.begin() + std::ptrdiff_t(scan),
                    bytes.begin() + std::ptrdiff_t(end));
    }
    many.insert(many.end(), bytes.begin() + std::ptrdiff_t(end), bytes.end());
    const std::string manyScans = files.writeFile("many.jpg", many);

    // The description still succeeds, as the scan limit applies when the pixels are decoded. A
    // good description is therefore no promise that the pixels can be read.
    EXPECT_EQ(readSpec(manyScans).result, 0u);
    EXPECT_EQ(readPixels(manyScans, {64, 48}).result, 3u);
    const auto read = readPixels(usual, {64, 48});
    ASSERT_EQ(read.result, 0u);
    EXPECT_TRUE(testing::samePixels(read.picture(3), files.djpeg(usual)));
}

TEST(ImageFileSource, MissingOutputsAreInvalidArguments) {
    ImageFiles files;
    const std::string jpeg = files.cjpeg("image.jpg", patternPicture(16, 8, 3, 8), {});
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    // Each call leaves out one output and passes valid values for the rest, so the 1 can only come
    // from the missing one. The file itself is readable.
    EXPECT_EQ(SingleConnectionProvider::createImageDataSpecSub(jpeg, nullptr, &exif, &resolution),
              1u);
    EXPECT_EQ(SingleConnectionProvider::createImageDataSpecSub(jpeg, &spec, nullptr, &resolution),
              1u);
    EXPECT_EQ(SingleConnectionProvider::createImageDataSpecSub(jpeg, &spec, &exif, nullptr), 1u);
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize size;
    // The same holds for the four outputs of the pixel call, where even the row bytes and the
    // depth are mandatory.
    EXPECT_EQ(SingleConnectionProvider::createImageDataSub(jpeg, {16, 8}, {}, nullptr, &rowBytes,
                                                           &depth, &size),
              1u);
    EXPECT_EQ(SingleConnectionProvider::createImageDataSub(jpeg, {16, 8}, {}, &pixels, nullptr,
                                                           &depth, &size),
              1u);
    EXPECT_EQ(SingleConnectionProvider::createImageDataSub(jpeg, {16, 8}, {}, &pixels, &rowBytes,
                                                           nullptr, &size),
              1u);
    EXPECT_EQ(SingleConnectionProvider::createImageDataSub(jpeg, {16, 8}, {}, &pixels, &rowBytes,
                                                           &depth, nullptr),
              1u);
}

TEST(ImageFileSource, RecoverableJpegWarningsDoNotFailARead) {
    ImageFiles files;
    const Picture picture = patternPicture(48, 32, 3, 8);
    const std::string jpeg = files.cjpeg("image.jpg", picture, {});
    Bytes bytes = files.readBytes(jpeg);
    // Stray bytes before the quantisation table: libjpeg warns and skips them.
    const Bytes dqt = {0xFF, 0xDB};
    // The bytes go between two segments, where libjpeg skips ahead to the next marker. Inside a
    // segment they would change its content.
    const auto at = std::search(bytes.begin(), bytes.end(), dqt.begin(), dqt.end());
    bytes.insert(at, {0x12, 0x34, 0x56});
    const std::string damaged = files.writeFile("stray.jpg", bytes);
    ::testing::internal::CaptureStderr();
    const auto read = readPixels(damaged, {48, 32});
    // The warning must not reach stderr either, although the read succeeds.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(read.result, 0u);
    // The reference is the undamaged file, so skipping the stray bytes may not change a single
    // sample.
    EXPECT_TRUE(testing::samePixels(read.picture(3), files.djpeg(jpeg)));
}

// --- the source's own operations --------------------------------------------

TEST(ImageFileSource, OffersNoImagesByIndex) {
    SingleConnectionProvider source;
    // The call reports success yet leaves the count as it was, so a caller must set the variable
    // beforehand.
    unsigned int count = 77;
    EXPECT_EQ(source.getImageCount(&count), 0u);
    EXPECT_EQ(count, 77u);
    unsigned int major = 5, minor = 6;
    PluginAppType type = PluginAppType::PhotoshopLightroom;
    // The same goes for the version: result 0 with all three outputs untouched.
    EXPECT_EQ(source.getAppVersion(&major, &minor, &type), 0u);
    EXPECT_EQ(major, 5u);
    EXPECT_EQ(minor, 6u);
    EXPECT_EQ(type, PluginAppType::PhotoshopLightroom);

    unsigned int value = 9;
    std::string name = "kept";
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    std::shared_ptr<ColorProfileData> profile;
    std::unique_ptr<DataStore> pixels;
    BitDepth depth = BitDepth::None;
    ILImageSize size;
    // The operations by index, and those on the monitor profile, processing mode and strings, all
    // answer 4.
    EXPECT_EQ(source.getCurrentIndex(&value), 4u);
    EXPECT_EQ(source.createImageName(0, &name), 4u);
    EXPECT_EQ(source.createImageDataSpec(0u, &spec, &exif, &resolution), 4u);
    EXPECT_EQ(source.createImageData(0u, {10, 10}, {}, ILImageMode::Print, 0, &pixels, &value,
                                     &depth, nullptr, &size),
              4u);
    EXPECT_EQ(source.getImageProcMode(0, &value), 4u);
    EXPECT_EQ(source.createMonitorProfile(&value, &profile), 4u);
    EXPECT_EQ(source.createStringForKey(1, &name), 4u);
    // Both variables were passed to several of the refused calls, so their old values show that a
    // refusal writes nothing to them.
    EXPECT_EQ(value, 9u);
    EXPECT_EQ(name, "kept");
}

TEST(ImageFileSource, ReadsByPathAndLeavesTheAdditionalDataAlone) {
    ImageFiles files;
    const Picture picture = patternPicture(32, 16, 3, 8);
    const std::string tiff = files.ppm2tiff("image.tif", picture, {});
    SingleConnectionProvider source;
    // The by-path calls go through the interface, so the test covers the overrides and not just
    // the static functions that readSpec uses.
    IImageLoader& loader = source;
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    ASSERT_EQ(loader.createImageDataSpec(tiff, &spec, &exif, &resolution), 0u);
    EXPECT_EQ(spec->width, 32u);

    // Two empty entries are passed in so that a source that cleared the list or added to it would
    // be noticed.
    std::vector<std::shared_ptr<AdditionalData>> additional(2);
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize size;
    ASSERT_EQ(loader.createImageData(tiff, {32, 16}, {}, ILImageMode::Thumbnail, 3, &pixels,
                                     &rowBytes, &depth, &additional, &size),
              0u);
    EXPECT_EQ(additional.size(), 2u);
    EXPECT_EQ(rowBytes, 96u);
    // 16 rows of 32 * 3 = 96 bytes make 1536, so the store holds exactly the rows and nothing
    // after them.
    EXPECT_EQ(pixels->dataSize(), 96u * 16);
}

} // namespace
} // namespace qmk::model
