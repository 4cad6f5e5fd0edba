// The application's values as framework records and back.
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/IClearCoatInfoProvider.h"
#include "qmk/image/AnchorPointBuff.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IPLParamConverter.h"

#include "ipl/IplLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace qmk::model {
namespace {

std::shared_ptr<ImageData> rgb16(uint32_t width, uint32_t height) {
    ImageDataSpec spec;
    spec.colorFormat = ColorFormat::RGB;
    spec.bitDepth = BitDepth::Bits16;
    spec.width = width;
    spec.height = height;
    const uint32_t rowBytes = width * 6;
    std::vector<uint8_t> bytes(static_cast<size_t>(rowBytes) * height);
    // The bytes count up and wrap after 255. A row of 40 pixels has 240 bytes, so the second row
    // starts with 240 and not 0, and rows that were shifted or swapped would be noticed.
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return std::make_shared<ImageData>(spec, rowBytes, bytes.data(), bytes.size(),
                                       ImageSize{width, height}, ImageRect{});
}

TEST(ParamConverter, ASixteenBitRGBBufferGoesOverAndComesBack) {
    const auto image = rgb16(40, 30);
    const auto converted = IPLParamConverter::convertImageData(image.get());
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->colorSpace(), ipl::kIplRGB16);
    EXPECT_EQ(converted->imageSize().width, 40u);
    // The framework record has a buffer of its own, so the addresses must differ.
    EXPECT_NE(converted->data(), image->data());
    // The full size may be larger than the buffer, as for a band of a bigger picture. It goes into
    // the spec, while the image size stays that of the pixels, 40 x 30, with 40 * 6 = 240 bytes a
    // row.
    const auto back = IPLParamConverter::convertIplImage(*converted, {400, 300});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->imageDataSpec().colorFormat, ColorFormat::RGB);
    EXPECT_EQ(back->imageDataSpec().bitDepth, BitDepth::Bits16);
    EXPECT_EQ(back->imageDataSpec().width, 400u); // the full size
    EXPECT_EQ(back->imageSize(), (ImageSize{40, 30}));
    EXPECT_EQ(back->rowBytes(), 240u);
    ASSERT_EQ(back->dataSize(), image->dataSize());
    EXPECT_TRUE(std::equal(image->data(), image->data() + image->dataSize(), back->data()));
}

TEST(ParamConverter, RowBytesComeFromTheDataSizeAndTheHeight) {
    // 18,000,000 bytes over 2000 rows give 9000 a row, which is 3000 pixels of three bytes.
    std::vector<uint8_t> bytes(18'000'000, 1);
    const ipl::IplImage photo(bytes.data(), bytes.size(), {3000, 2000}, ipl::kIplRGB8, 0, nullptr,
                              0);
    const auto image = IPLParamConverter::convertIplImage(photo, {3000, 2000});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rowBytes(), 9000u);
    EXPECT_EQ(image->imageDataSpec().bitDepth, BitDepth::Bits8);
    // With a height of 0 there is no row count to divide the data by, so the image is refused.
    const ipl::IplImage flat(bytes.data(), 16, {16, 0}, ipl::kIplGray8, 0, nullptr, 0);
    EXPECT_FALSE(IPLParamConverter::convertIplImage(flat, {16, 0}));
    struct Case {
        ipl::IplColorSpace space;
        ColorFormat format;
        BitDepth depth;
    };
    // The last entry is a value outside the table, which is read as 8-bit RGB. Each case gets the
    // same 64 bytes in 4 rows, and just the format and depth in the spec are compared.
    const Case cases[] = {{ipl::kIplGray8, ColorFormat::Gray, BitDepth::Bits8},
                          {ipl::kIplGray16, ColorFormat::Gray, BitDepth::Bits16},
                          {ipl::kIplCMYK8, ColorFormat::CMYK, BitDepth::Bits8},
                          {ipl::kIplCMYK16, ColorFormat::CMYK, BitDepth::Bits16},
                          {static_cast<ipl::IplColorSpace>(9), ColorFormat::RGB, BitDepth::Bits8}};
    for (const Case& c : cases) {
        const ipl::IplImage small(bytes.data(), 64, {4, 4}, c.space, 0, nullptr, 0);
        const auto back = IPLParamConverter::convertIplImage(small, {4, 4});
        ASSERT_TRUE(back);
        EXPECT_EQ(back->imageDataSpec().colorFormat, c.format) << c.space;
        EXPECT_EQ(back->imageDataSpec().bitDepth, c.depth) << c.space;
    }
}

TEST(ParamConverter, BuffersThatCannotGoOverAreRefused) {
    ImageDataSpec spec;
    spec.width = 4;
    spec.height = 4;
    // Pixels in a cache file are not in memory.
    const ImageData inFile(spec, "/srv/cache/pixels.raw", {4, 4}, {});
    EXPECT_FALSE(IPLParamConverter::convertImageData(&inFile));
    // A row of 12 bytes fits 4 RGB pixels of 8 bits, but there is no data behind it.
    const ImageData empty(spec, 12, nullptr, 0, {4, 4}, {});
    EXPECT_FALSE(IPLParamConverter::convertImageData(&empty));
    EXPECT_FALSE(IPLParamConverter::convertImageData(nullptr));
    // A profile file that cannot be read.
    std::vector<uint8_t> bytes(48, 3);
    // The pixels are valid here, so the refusal comes from the profile alone. The same buffer with
    // a readable profile goes over further down.
    spec.colorProfile = ColorProfileData(std::string("/srv/none.icc"));
    const ImageData unreadable(spec, 12, bytes.data(), bytes.size(), {4, 4}, {});
    EXPECT_FALSE(IPLParamConverter::convertImageData(&unreadable));
    spec.colorProfile = ColorProfileData(ColorProfileUtils::sRGBProfilePath());
    const ImageData readable(spec, 12, bytes.data(), bytes.size(), {4, 4}, {});
    const auto converted = IPLParamConverter::convertImageData(&readable);
    ASSERT_TRUE(converted);
    // An ICC profile opens with a header of 128 bytes; a larger size shows that the contents of
    // the file came along too.
    EXPECT_GT(converted->colorProfile().dataSize(), 128u);
}

TEST(ParamConverter, EnumerationTables) {
    EXPECT_EQ(IPLParamConverter::convertColorSpace(ColorFormat::RGB, BitDepth::Bits16),
              ipl::kIplRGB16);
    // Without a depth RGB falls back to 8 bits, but so does CMYK, and to RGB at that, not to its
    // own 8-bit space. The depth conversion below falls back the other way, to 16.
    EXPECT_EQ(IPLParamConverter::convertColorSpace(ColorFormat::RGB, BitDepth::None),
              ipl::kIplRGB8);
    EXPECT_EQ(IPLParamConverter::convertColorSpace(ColorFormat::CMYK, BitDepth::Bits8),
              ipl::kIplCMYK8);
    EXPECT_EQ(IPLParamConverter::convertColorSpace(ColorFormat::CMYK, BitDepth::None),
              ipl::kIplRGB8);
    EXPECT_EQ(IPLParamConverter::convertColorSpace(ColorFormat::Gray, BitDepth::Bits16),
              ipl::kIplGray16);
    EXPECT_EQ(IPLParamConverter::convertDepth(BitDepth::None), ipl::kIplDepth16);
    EXPECT_EQ(IPLParamConverter::convertMatchingMethodID(RenderingIntent::Saturation),
              ipl::kIplSaturation);
    // Values outside the enumeration do not fail: intent 8 becomes perceptual, and colour mode 4
    // below becomes 2.
    EXPECT_EQ(IPLParamConverter::convertMatchingMethodID(static_cast<RenderingIntent>(8)),
              ipl::kIplPerceptual);
    EXPECT_EQ(static_cast<int>(IPLParamConverter::convertColorMode(ColorModeID::Grayscale)), 3);
    EXPECT_EQ(static_cast<int>(IPLParamConverter::convertColorMode(static_cast<ColorModeID>(4))),
              2);
    struct Case {
        bool lrp;
        LRPSettingID id;
        ipl::IplLRPEffect effect;
    };
    // The first case asks for High with the switch off and still gets 100: the setting counts only
    // while the switch is on.
    const Case cases[] = {{false, LRPSettingID::High, ipl::kIplLuminance100},
                          {true, LRPSettingID::Normal, ipl::kIplLuminance100},
                          {true, LRPSettingID::Middle, ipl::kIplLuminance200},
                          {true, LRPSettingID::High, ipl::kIplLuminance400}};
    for (const Case& c : cases) {
        EXPECT_EQ(IPLParamConverter::convertLuminanceType(c.lrp, c.id), c.effect);
    }
}

// A provider whose answer a test can flip between two conversions.
struct ClearCoat : IClearCoatInfoProvider {
    bool exceptWhite = true;
    bool isCurrentClearCoatExceptionWhite() const override { return exceptWhite; }
};

struct Adjustment : ::testing::Test {
    std::shared_ptr<CorrectionSettings> corrections = CorrectionSettings::create();
    ClearCoat clearCoat;
    // The curve buffers are members, so the points written during a conversion outlive the call to
    // convert. Every call is given the same five buffers, so read the curves of one record before
    // converting again.
    AnchorPointBuff master, red, green, blue, gray;

    ipl::IplColorAdjustmentParam convert(bool print, ColorModeID mode, bool apply = true) {
        ipl::IplColorAdjustmentParam out;
        IPLParamConverter::convertColorAdjustmentParam(print, mode, ColorFormat::RGB, true,
                                                       BitDepth::Bits16, *corrections, apply,
                                                       &master, &red, &green, &blue, &gray, &out);
        return out;
    }
};

TEST_F(Adjustment, ColourModesCarryBalancesAndTheFourCurves) {
    corrections->setColorBalanceC(7);
    corrections->setBrightness(-3);
    // The red curve gets a third point while the others keep their defaults, so the counts of 3
    // and 2 below show that each curve lands in its own slot.
    corrections->getToneCurves()->getRed()->setAnchors(
        {Point::create(0, 5), Point::create(100, 140), Point::create(255, 250)});
    const auto out = convert(false, ColorModeID::ICCProfile);
    EXPECT_EQ(out.adjustmentMode, ipl::kIplColorPreview);
    EXPECT_EQ(out.colorBalanceC, 7);
    EXPECT_EQ(out.brightness, -3);
    EXPECT_EQ(out.imageColorSpace, ipl::kIplRGB16);
    EXPECT_EQ(out.softProof, 1);
    EXPECT_EQ(out.colorModeId, 0);
    ASSERT_EQ(out.color.toneCurveRed.pointCount, 3);
    EXPECT_EQ(out.color.toneCurveRed.points[1].x, 100);
    EXPECT_EQ(out.color.toneCurveRed.points[1].y, 140);
    EXPECT_EQ(out.color.toneCurveRgb.pointCount, 2);
    EXPECT_EQ(red.size(), 3u);
}

TEST_F(Adjustment, WithoutApplyingAPrintGetsTheDefaultCorrections) {
    // The values are set away from their defaults on purpose: with the last argument false the
    // contrast of 20, the balance of -9 and the curve start of 30 must all come out as 0.
    corrections->setContrast(20);
    corrections->setColorBalanceY(-9);
    corrections->getToneCurves()->getRgb()->setAnchors(
        {Point::create(0, 30), Point::create(255, 255)});
    const auto out = convert(true, ColorModeID::ICCProfile, false);
    EXPECT_EQ(out.adjustmentMode, ipl::kIplColorPrint);
    EXPECT_EQ(out.contrast, 0);
    EXPECT_EQ(out.colorBalanceY, 0);
    ASSERT_EQ(out.color.toneCurveRgb.pointCount, 2);
    EXPECT_EQ(out.color.toneCurveRgb.points[0].y, 0);
}

TEST_F(Adjustment, TheClearCoatExceptWhiteDarkensPrintsOnly) {
    corrections->setClearCoatInfoProvider(&clearCoat);
    // The clear coat adds a darker tone of 4 to a print and nothing to a preview. Once the
    // provider answers no, the print gets 0 too.
    EXPECT_EQ(convert(true, ColorModeID::ICCProfile).darkerTone, 4);
    EXPECT_EQ(convert(false, ColorModeID::ICCProfile).darkerTone, 0);
    clearCoat.exceptWhite = false;
    EXPECT_EQ(convert(true, ColorModeID::DriverMatching).darkerTone, 0);
}

TEST_F(Adjustment, GrayscalePrintsTakeTheUsersDarkerToneOverTheClearCoats) {
    corrections->setClearCoatInfoProvider(&clearCoat);
    corrections->setMonochromePoint(Point::create(-20, 10));
    corrections->setHighlight(5);
    auto out = convert(true, ColorModeID::Grayscale);
    EXPECT_EQ(out.adjustmentMode, ipl::kIplMonochromePrint);
    // The user's darker tone is not switched on yet, so the 4 of the clear coat applies. Switched
    // on with 3, it replaces that 4; the two are neither added nor is the larger one taken.
    EXPECT_EQ(out.monochrome.darkerTone, 4);
    EXPECT_EQ(out.monochrome.monochromeX, -20);
    EXPECT_EQ(out.monochrome.monochromeY, 10);
    EXPECT_EQ(out.monochrome.highlight, 5);
    EXPECT_EQ(out.monochrome.monochromeContrast, 0);
    EXPECT_EQ(out.monochrome.toneCurveGray.pointCount, 2);
    EXPECT_EQ(out.colorModeId, 3);
    corrections->setApplyDarkerTone(true);
    corrections->setDarkerToneValue(3);
    EXPECT_EQ(convert(true, ColorModeID::Grayscale).monochrome.darkerTone, 3);
    corrections->setApplyDarkerTone(false);
    // The value 3 is still stored, but with the switch off a preview gets neither it nor the clear
    // coat's tone.
    EXPECT_EQ(convert(false, ColorModeID::Grayscale).monochrome.darkerTone, 0);
    EXPECT_EQ(convert(false, ColorModeID::Grayscale).adjustmentMode, ipl::kIplMonochromePreview);
}

// The corrections take any whole number (a favourite or the last settings
// stored by another version may hold one beyond the adjustment's range);
// the record holds each at the adjustment's limit, which would otherwise
// refuse it and leave the photo neither shown nor printed.
TEST_F(Adjustment, CorrectionsBeyondTheAdjustmentsRangeAreHeldAtItsLimits) {
    struct Case {
        const char* what;
        int value;
        int16_t held;
    };
    const Case cases[] = {{"above", 80, ipl::kIplCorrectionMax},
                          {"below", -70, ipl::kIplCorrectionMin},
                          {"within", 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corrections->setBrightness(c.value);
        corrections->setContrast(c.value);
        corrections->setColorBalanceC(c.value);
        corrections->setColorBalanceM(c.value);
        corrections->setColorBalanceY(c.value);
        corrections->setHighlight(c.value);
        corrections->setShadow(c.value);
        // The horizontal monochrome coordinate has limits of its own, so it is fed twice the
        // value: 160, -140 and 24. The check further down clamps to those limits instead of using
        // the common held value.
        corrections->setMonochromePoint(Point::create(2 * c.value, c.value));
        const auto colour = convert(true, ColorModeID::ICCProfile);
        EXPECT_EQ(colour.brightness, c.held);
        EXPECT_EQ(colour.contrast, c.held);
        EXPECT_EQ(colour.colorBalanceC, c.held);
        EXPECT_EQ(colour.colorBalanceM, c.held);
        EXPECT_EQ(colour.colorBalanceY, c.held);
        // The same corrections are converted a second time for grayscale, because highlight,
        // shadow and the monochrome point are read from the monochrome part of the record.
        const auto mono = convert(true, ColorModeID::Grayscale);
        EXPECT_EQ(mono.brightness, c.held);
        EXPECT_EQ(mono.monochrome.highlight, c.held);
        EXPECT_EQ(mono.monochrome.shadow, c.held);
        EXPECT_EQ(mono.monochrome.monochromeX,
                  std::clamp<int>(2 * c.value, ipl::kIplMonochromeXMin, ipl::kIplMonochromeXMax));
        EXPECT_EQ(mono.monochrome.monochromeY, c.held);
    }

    struct Darker {
        int value;
        uint16_t held;
    };
    corrections->setApplyDarkerTone(true);
    // The held value is unsigned, so -1 has to be raised to 0 before it is stored, or it would
    // wrap to 65535. These are previews: unlike the clear coat's tone, the user's own tone applies
    // to them as well.
    for (const Darker& d : {Darker{10, ipl::kIplDarkerToneMax}, Darker{-1, 0}, Darker{2, 2}}) {
        SCOPED_TRACE(d.value);
        corrections->setDarkerToneValue(d.value);
        EXPECT_EQ(convert(false, ColorModeID::Grayscale).monochrome.darkerTone, d.held);
    }
}

TEST(ParamConverter, HdrDataComesFromTheFirstHdrBlock) {
    // An empty list is no error: there is no metadata, and the band information has gamma type 0.
    std::vector<std::shared_ptr<AdditionalData>> none;
    EXPECT_FALSE(IPLParamConverter::getMetaData(none));
    EXPECT_EQ(IPLParamConverter::getBandHdrInfo(none).gammaType, 0u);
    // The depth block comes first and has numbers of its own, so taking the first block of
    // whatever type would show up as 2 and 3 in the luminances. The second HDR block does the same
    // for a search that runs on to the last match.
    auto depth = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw, 1, 2.f, 3.f);
    auto hdr = std::make_shared<AdditionalData>(AdditionalDataType::HDR, 2, 0.5f, 1000.f);
    const uint8_t bytes[] = {1, 2, 3};
    hdr->setMetaData(bytes, sizeof bytes);
    auto later = std::make_shared<AdditionalData>(AdditionalDataType::HDR, 1, 9.f, 9.f);
    const std::vector<std::shared_ptr<AdditionalData>> blocks{depth, hdr, later};
    // The pointers are compared, so the caller gets the block's own metadata object and not a
    // duplicate.
    EXPECT_EQ(IPLParamConverter::getMetaData(blocks), hdr->metaData());
    const auto info = IPLParamConverter::getBandHdrInfo(blocks);
    EXPECT_EQ(info.gammaType, 2u);
    EXPECT_FLOAT_EQ(info.minLuminance, 0.5f);
    EXPECT_FLOAT_EQ(info.maxLuminance, 1000.f);
}

TEST(ParamConverter, ToneCurvesAreWrittenAsBytePairs) {
    AnchorPointBuff buffer;
    // No points means no curve: a null pointer, not an empty array.
    EXPECT_EQ(makeToneCurve({}, &buffer), nullptr);
    // The points keep their order, with x as the input and y as the output, and the buffer holds
    // exactly as many as were given.
    const auto* points = makeToneCurve({Point::create(0, 0), Point::create(64, 200)}, &buffer);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(points[1].x, 64);
    EXPECT_EQ(points[1].y, 200);
}

} // namespace
} // namespace qmk::model
