// The operations of the pre-print and print paths, built by the factory and
// run through the real Pixelforge and its engines.
#include "IplFixture.h"
#include "qmk/image/AnchorPointBuff.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImageProcessScenario.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/IplOperationFactory.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace qmk::model {
namespace {

// A gray profile of gamma 2.2 (the application has none of its own).
ColorProfileData grayProfile() {
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsUInt32Number length = 0;
    // The profile is saved twice: without a buffer the call just reports the length it needs, the
    // vector is sized by that, and the second call fills it.
    cmsSaveProfileToMem(profile, nullptr, &length);
    std::vector<uint8_t> bytes(length);
    cmsSaveProfileToMem(profile, bytes.data(), &length);
    // The bytes are in the vector by now, so the handle and the curve can go; Little CMS leaves
    // releasing both to the caller.
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return ColorProfileData(bytes.data(), bytes.size());
}

// A smooth 16-bit picture with detail, so the engines have work to do; RGB
// in sRGB.
std::shared_ptr<ImageData> factoryPhoto(uint32_t width, uint32_t height,
                                        ColorFormat format = ColorFormat::RGB,
                                        BitDepth depth = BitDepth::Bits16) {
    ImageDataSpec spec;
    spec.colorFormat = format;
    spec.bitDepth = depth;
    spec.width = width;
    spec.height = height;
    // The profile has to match the channels of the pixels: sRGB describes three, so gray samples
    // get the one-channel profile built above.
    spec.colorProfile = format == ColorFormat::Gray
                            ? grayProfile()
                            : ColorProfileData(ColorProfileUtils::sRGBProfilePath());
    const uint32_t samples = samplesPerPixel(format);
    const uint32_t bytes = bytesPerSample(depth);
    // Rows are packed without padding: 40 RGB pixels of 16 bits take 40 * 3 * 2 = 240 bytes.
    const uint32_t rowBytes = width * samples * bytes;
    std::vector<uint8_t> pixels(static_cast<size_t>(rowBytes) * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t s = 0; s < samples; ++s) {
                // Two ramps, an offset per channel and a checker of 5 by 3 pixels are added and
                // wrapped to 16 bits. At x 5, y 0, s 1 that is 285 + 9000 + 7000 = 16285, of which
                // an 8-bit picture keeps the high byte, 63. The value depends on the position
                // alone, so equal arguments give equal pictures.
                const uint32_t value =
                    (x * 57 + y * 31 + s * 9000 + ((x / 5 + y / 3) % 2) * 7000) % 65536;
                uint8_t* at =
                    &pixels[static_cast<size_t>(y) * rowBytes + (x * samples + s) * bytes];
                // A 16-bit sample is copied in the machine's own byte order, through memcpy
                // because the target is a plain byte buffer.
                if (bytes == 2) {
                    const uint16_t v = static_cast<uint16_t>(value);
                    std::memcpy(at, &v, 2);
                } else {
                    *at = static_cast<uint8_t>(value >> 8);
                }
            }
        }
    }
    return std::make_shared<ImageData>(spec, rowBytes, pixels.data(), pixels.size(),
                                       ImageSize{width, height}, ImageRect{});
}

// The outcome of a run. The code starts at 3, not 0, so a run that stops before the engine is
// called reads as a failure; the image is set after code 0 alone, so tests assert the code before
// they touch the image.
struct Ran {
    int code = 3;
    std::shared_ptr<ImageData> image;
};

// One scenario of the operations over the image.
Ran runOperations(const std::vector<std::shared_ptr<ipl::IplOperation>>& operations,
                  const ImageData& image) {
    // Operations join the scenario in the order of the list, and one execution then takes the
    // image through them. A missing or refused operation ends the run with the default code 3.
    ImageProcessScenario scenario(ImageProcessorBase::iplHandle());
    for (const auto& operation : operations) {
        EXPECT_TRUE(operation);
        // EXPECT_TRUE records a missing operation but lets the code go on, so the null check has
        // to come before the dereference.
        if (!operation || scenario.addOperation(*operation) != 0) {
            return {};
        }
    }
    // The converted input is kept in a local because the scenario gets a bare pointer to it for
    // the whole execution.
    const auto in = IPLParamConverter::convertImageData(&image);
    EXPECT_TRUE(in);
    ipl::IplImage out;
    Ran ran;
    ran.code = scenario.executeScenario(in.get(), &out, {});
    if (ran.code == 0) {
        // The second argument is the full size written into the image's spec. Here a result counts
        // as its own full image, so a 526 x 270 band comes back with a spec of 526 x 270, and an
        // output of width 0 passes an empty size.
        ran.image = IPLParamConverter::convertIplImage(
            out, out.imageSize().width ? ImageSize{out.imageSize().width, out.imageSize().height}
                                       : ImageSize{});
    }
    return ran;
}

// The sizes are compared first, and the short circuit keeps memcmp from reading past the end of
// the smaller buffer.
bool sameBytes(const ImageData& a, const ImageData& b) {
    return a.imageSize() == b.imageSize() && a.dataSize() == b.dataSize() &&
           std::memcmp(a.data(), b.data(), a.dataSize()) == 0;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error, so callers should check the size as well as the contents.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The factory is bound to the processor of the base fixture, which is constructed before it.
// Handles that the factory's operations register can therefore be looked up through that same
// processor.
struct OperationFactory : IplFixture {
    IplOperationFactory factory{processor};
    // A printer profile the HDR engine can read, with an intent it takes.
    void useReadablePrinterProfile() {
        // Each list is set before the index that points into it: index 0 is the one Adobe RGB
        // entry, and then Perceptual, the first of the two intents. Tests call this before they
        // build the setting they print with.
        colorManagement->setProfiles({ProfileData::create(
            "adobe.icc", ColorProfileUtils::adobeRGBProfilePath(), "Adobe RGB", false)});
        colorManagement->setCurrentProfileIndex(0);
        colorManagement->setMatchingMethods(
            {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric});
        colorManagement->setCurrentMatchingMethodIndex(0);
    }
    std::shared_ptr<ImageProcessSetting> print(BitDepth depth, bool crp = false, bool drp = false,
                                               bool hrp = false) {
        // A print setting with the three filters switched one by one. All are off by default, so a
        // test names just the filter whose path it takes.
        ImageSetting image;
        image.setFilterState(kImageFilterContrastReproduction, crp);
        image.setFilterState(kImageFilterDepthReproduction, drp);
        image.setFilterState(kImageFilterHRP, hrp);
        return ImageProcessSettingFactory::createSetting(RenderingMode::Print, adjust(), image,
                                                         nullptr, true, depth);
    }
    std::shared_ptr<ImageDataCalc> geometry(const std::shared_ptr<ImageProcessSetting>& setting,
                                            ImageRect trim, ImageSize size, int filterId) {
        // The same size goes in as print size and as source size, so one print pixel is one source
        // pixel and nothing is scaled. The pair 7 and 0 is the key under which the tests later ask
        // the processor for the engine handle.
        return ImageDataCalc::create(processor, pre, setting, 7, 0, filterId, size, trim, size,
                                     {300, 300}, nullptr, 0);
    }
};

TEST_F(OperationFactory, ColourMatchingByFormatDepthAndColourMode) {
    useMode(ColorModeID::NoColorMode);
    const auto print8 = print(BitDepth::Bits8);
    // The result starts at 7 so that the 0 below must have been written by the factory. No
    // operation together with result 0 means there is nothing to convert: the image is RGB and
    // already has the print depth.
    int result = 7;
    EXPECT_FALSE(factory.createColorMatchingOperation(
        *print8, *factoryPhoto(8, 8, ColorFormat::RGB, BitDepth::Bits8), &result));
    EXPECT_EQ(result, 0);

    // Gray goes to RGB at the print depth through sRGB, relative colorimetric.
    const auto gray = factoryPhoto(40, 30, ColorFormat::Gray, BitDepth::Bits16);
    const auto toRgb = factory.createColorMatchingOperation(*print8, *gray, &result);
    ASSERT_TRUE(toRgb);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(toRgb->type(), ipl::kIplProfileConvert);
    const ipl::IplProfileConvertParam& convert = toRgb->profileConvertParam();
    EXPECT_EQ(convert.colorSpace(), ipl::kIplRGB8);
    EXPECT_EQ(convert.renderingIntent(), ipl::kIplRelativeColorimetric);
    EXPECT_TRUE(convert.isPrint());
    const std::vector<uint8_t> srgb = fileBytes(ColorProfileUtils::sRGBProfilePath());
    // The size is asserted before memcmp, which would otherwise read beyond the shorter of the two
    // profiles.
    ASSERT_EQ(convert.colorProfile().dataSize(), srgb.size());
    EXPECT_EQ(std::memcmp(convert.colorProfile().data(), srgb.data(), srgb.size()), 0);
    const Ran matched = runOperations({toRgb}, *gray);
    ASSERT_EQ(matched.code, 0);
    EXPECT_EQ(matched.image->imageDataSpec().colorFormat, ColorFormat::RGB);
    EXPECT_EQ(matched.image->imageDataSpec().bitDepth, BitDepth::Bits8);

    // RGB of another depth is only converted.
    const auto bits = factory.createColorMatchingOperation(*print8, *factoryPhoto(8, 8), &result);
    ASSERT_TRUE(bits);
    EXPECT_EQ(bits->type(), ipl::kIplBitConvert);
    EXPECT_EQ(bits->bitConvertParam().depth, ipl::kIplDepth8);
}

// A printer profile that is gone (or none chosen) must not print unmatched
// colours as a success, nor end the program.
TEST_F(OperationFactory, AnUnreadablePrinterProfileFailsWithThree) {
    useMode(ColorModeID::ICCProfile); // the fixture's printer profile does not exist
    const auto setting = print(BitDepth::Bits8, false, false, true);
    const auto image = factoryPhoto(8, 8, ColorFormat::RGB, BitDepth::Bits8);
    // Starting from 0, the value of success, shows that the factory itself writes the 3. A null
    // operation alone does not tell a failure from nothing to do; the result does.
    int result = 0;
    EXPECT_FALSE(factory.createColorMatchingOperation(*setting, *image, &result));
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(factory.createColorMatchingOperation(*setting, *image)); // no result wanted
    // Index -1 stands for no profile chosen. The setting is built anew after the change, and the
    // outcome is the same as for a file that is missing.
    colorManagement->setCurrentProfileIndex(-1);
    EXPECT_FALSE(factory.createColorMatchingOperation(*print(BitDepth::Bits8), *image, &result));
    EXPECT_EQ(result, 3);
    // The HDR builders give no operation, which the print path fails with 3.
    EXPECT_FALSE(factory.createHdrPrintOperation(*setting, nullptr, 0, {}, {8, 8}, {300, 300}));
    EXPECT_FALSE(factory.createPreHdrPrintParam(*setting, *image, {}, {8, 8}, {300, 300}));
    EXPECT_FALSE(factory.createBandHdrPrintOperation(nullptr, *setting, {}, {8, 8}, {}, {}, {}, {},
                                                     {300, 300}, nullptr, {}));

    // The same image now gets its operation and runs, so the refusals above came from the profile
    // and not from the picture or its depth.
    useReadablePrinterProfile();
    const auto readable = print(BitDepth::Bits8);
    const auto matching = factory.createColorMatchingOperation(*readable, *image, &result);
    ASSERT_TRUE(matching);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(runOperations({matching}, *image).code, 0);
}

TEST_F(OperationFactory, ColourAdjustmentRunsOnAPrintBand) {
    corrections->setBrightness(20);
    const auto setting = print(BitDepth::Bits16);
    const auto band = factoryPhoto(64, 32);
    // These buffers receive the points of the tone curves. As locals of the test they outlive both
    // the operation and its run.
    AnchorPointBuff master, red, green, blue, gray;
    const auto adjustment = factory.createColorAdjustmentOperation(*setting, *band, &master, &red,
                                                                   &green, &blue, &gray);
    ASSERT_TRUE(adjustment);
    EXPECT_EQ(adjustment->type(), ipl::kIplColorAdjustment);
    EXPECT_EQ(adjustment->colorAdjustmentParam().brightness, 20);
    const Ran ran = runOperations({adjustment}, *band);
    ASSERT_EQ(ran.code, 0);
    // The brightness of 20 must reach the pixels, not just the parameter record, so the output has
    // to differ from the band.
    EXPECT_FALSE(sameBytes(*ran.image, *band));
}

// Two contrast bands, each with its overlaps, give the bytes of the whole
// image processed at once; the second band reuses the placement's handle.
TEST_F(OperationFactory, ContrastBandsJoinIntoTheWholeImage) {
    const ImageSize size{1000, 800};
    const auto photo = factoryPhoto(size.width, size.height);
    const auto setting = print(BitDepth::Bits16, true);
    // The trim covers the full image, so this run has no neighbours and serves as the reference
    // for the bands.
    const auto whole = geometry(setting, {0, 0, 1000, 800}, size, 1);
    const auto once = runOperations({factory.createCrpPrintOperation(whole, *photo)}, *photo);
    ASSERT_EQ(once.code, 0);
    // The first contrast operation leaves one handle registered under 7 and 0. Its id is kept to
    // show that both bands use it again; the count is checked once more at the end, since a second
    // handle would mean the placement was analysed twice.
    ASSERT_EQ(processor.handleIdItems().size(), 1u);
    const int handle = processor.getHandleId(7, 0, ImageProcessingType::CRP);
    // Had the filter left the photo unchanged, the band comparison below would pass without
    // proving anything.
    EXPECT_FALSE(sameBytes(*once.image, *photo));

    // The cut is at column 512: 512 + 488 = 1000. The left band has a neighbour on its right and
    // the right band one on its left, while both reach the full height, so the top needs no
    // overlap.
    for (const ImageRect trim : {ImageRect{0, 0, 512, 800}, ImageRect{512, 0, 488, 800}}) {
        const auto part = geometry(setting, trim, size, 1);
        // The band is cropped to the widened trim, not to the requested one, because the filter
        // needs the neighbouring pixels at the cut. At a scale of 1 the print coordinates can be
        // used on the photo directly.
        const auto band = photo->cropImage(*part->getDstTrim_px());
        const auto operation = factory.createCrpPrintOperation(part, *band);
        ASSERT_TRUE(operation);
        const ipl::IplCRPParam& crp = operation->crpParam();
        EXPECT_EQ(crp.handleId, handle);
        EXPECT_EQ(crp.filterImageCreateParam.overlapLeft, trim.left > 0 ? 1 : 0);
        EXPECT_EQ(crp.filterImageCreateParam.overlapRight, trim.left > 0 ? 0 : 1);
        EXPECT_EQ(crp.filterImageCreateParam.overlapTop, 0);
        EXPECT_EQ(crp.bandValues[2], band->imageSize().width);
        const Ran ran = runOperations({operation}, *band);
        ASSERT_EQ(ran.code, 0);
        // The valid rectangle is relative to the band's output and leaves out the overlap. What
        // remains has to equal the requested columns of the reference, byte for byte, or a seam
        // would show at the cut.
        const ImageRect valid = part->getImageValidRect(ran.image->imageSize());
        ASSERT_FALSE(valid.isZero());
        EXPECT_TRUE(sameBytes(*ran.image->cropImage(valid), *once.image->cropImage(trim)))
            << trim.left;
    }
    EXPECT_EQ(processor.handleIdItems().size(), 1u);
}

// An image enlarged for print: the band is read from the source and the
// engine scales it to the widened trim.
TEST_F(OperationFactory, AnEnlargedContrastBandIsReadFromTheSource) {
    const auto source = factoryPhoto(500, 400);
    // The picture doubles from 500 x 400 to 1000 x 800, and the trim is given in print pixels.
    const auto calc =
        ImageDataCalc::create(processor, pre, print(BitDepth::Bits16, true), 7, 0, 1, {1000, 800},
                              {100, 100, 300, 200}, {500, 400}, {300, 300}, nullptr, 0);
    const ImageRect& from = *calc->getSrcTrim_px();
    // The widened trim starts at print column 93 and is 526 wide, so it ends at 619. Halved, that
    // is 46.5 to 309.5, and the source columns 45 to 310 cover it.
    ASSERT_EQ(from, (ImageRect{45, 45, 265, 137}));
    const auto band = source->cropImage(from);
    const auto operation = factory.createCrpPrintOperation(calc, *band);
    ASSERT_TRUE(operation);
    const ipl::IplCRPParam& crp = operation->crpParam();
    EXPECT_EQ(crp.sourceSize.width, 500u);
    EXPECT_EQ(crp.scaledSize.width, 1000u);
    EXPECT_EQ(crp.bandScaledSize.width, 526u);
    EXPECT_EQ(crp.sourceRect.x, 45u);
    EXPECT_EQ(crp.scaledRect.x, 93u);
    const Ran ran = runOperations({operation}, *band);
    ASSERT_EQ(ran.code, 0);
    EXPECT_EQ(ran.image->imageSize(), (ImageSize{526, 270}));
    // The requested trim began at 100 and the widened one at 93, so the wanted pixels start 7 into
    // the output.
    EXPECT_EQ(calc->getImageValidRect(ran.image->imageSize()), (ImageRect{7, 7, 300, 200}));
}

// The depth-analysis mask of a reduced image, then depth bands of the print
// image with it; with HDR the metadata and band information go along.
TEST_F(OperationFactory, DepthAnalysisMaskDrivesTheDepthBands) {
    pre.da = true;
    std::vector<std::shared_ptr<AdditionalData>> data{
        std::make_shared<AdditionalData>(AdditionalDataType::HDR, 1, 0.5f, 1000.0f)};
    const uint8_t hdrBytes[] = {1, 2, 3, 4};
    data[0]->setMetaData(hdrBytes, sizeof hdrBytes);
    const BandHdrInfo hdrInfo{1, 0.5f, 1000.0f};
    const auto withHdr = factory.createDAMaskOperation(data, hdrInfo, true);
    ASSERT_TRUE(withHdr);
    EXPECT_EQ(withHdr->drpParam().processType, ipl::kIplDRPMaskCreate);
    // The addresses are compared, not the contents: the operation refers to the metadata block
    // itself, so the additional data must live as long as the operation.
    EXPECT_EQ(withHdr->drpParam().focusInfo, data[0]->metaData()->data());
    EXPECT_EQ(withHdr->drpParam().hdrInfo.maxLuminance, 1000.0f);
    // With the last argument false both the metadata and the luminances are dropped, though the
    // same data is passed in.
    const auto plain = factory.createDAMaskOperation(data, hdrInfo, false);
    EXPECT_EQ(plain->drpParam().focusInfo, nullptr);
    EXPECT_EQ(plain->drpParam().hdrInfo.maxLuminance, 0.0f);

    // The depth analysis takes the image reduced to a long side of 1200.
    const auto reduced = factoryPhoto(1200, 90, ColorFormat::RGB, BitDepth::Bits8);
    const Ran mask = runOperations({plain}, *reduced);
    ASSERT_EQ(mask.code, 0);
    EXPECT_EQ(mask.image->imageDataSpec().colorFormat, ColorFormat::Gray);
    // The depth operation below keeps the bare address of this mask, as the check on maskImage
    // shows, so the mask has to stay alive until the band has run.
    const auto iplMask = IPLParamConverter::convertImageData(mask.image.get());
    ASSERT_TRUE(iplMask);

    const ImageSize size{600, 480};
    const auto photo = factoryPhoto(size.width, size.height);
    const auto setting = print(BitDepth::Bits16, false, true);
    const auto part = geometry(setting, {100, 100, 300, 200}, size, 0);
    ASSERT_TRUE(part->hasBandParam());
    const auto band = photo->cropImage(*part->getDstTrim_px());
    const auto operation = factory.createDrpPrintOperation(ipl::kIplDRPMainAnalysis, part, nullptr,
                                                           iplMask.get(), *band);
    ASSERT_TRUE(operation);
    EXPECT_EQ(operation->drpParam().handleId,
              processor.getHandleId(7, 0, ImageProcessingType::DRP));
    EXPECT_EQ(operation->drpParam().maskImage, iplMask.get());
    const Ran ran = runOperations({operation}, *band);
    ASSERT_EQ(ran.code, 0);
    // The print is not scaled, so the output keeps the size of the widened band, overlaps
    // included.
    EXPECT_EQ(ran.image->imageSize(), band->imageSize());
}

TEST_F(OperationFactory, DepthPrePrintTakesTheFirstRawEntryWithMetadata) {
    // The entry without metadata is passed over although it comes first, and the search stops at
    // the next one, so the bytes of the last entry are not used.
    auto bare = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    auto first = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    auto second = std::make_shared<AdditionalData>(AdditionalDataType::DepthCapableRaw);
    const uint8_t a[] = {1, 2};
    const uint8_t b[] = {3, 4};
    first->setMetaData(a, sizeof a);
    second->setMetaData(b, sizeof b);
    const auto image = factoryPhoto(40, 30, ColorFormat::Gray, BitDepth::Bits8);
    const auto operation =
        factory.createDrpPrePrintOperation({bare, first, second}, {400, 300}, ImageID(), 0, *image);
    ASSERT_TRUE(operation);
    const ipl::IplDRPParam& drp = operation->drpParam();
    EXPECT_EQ(drp.processType, ipl::kIplDRPMaskPreprocess);
    EXPECT_EQ(drp.preprocessInfo, first->metaData()->data());
    EXPECT_EQ(drp.preprocessInfoLength, sizeof a);
    // The mask source takes its size from the image, 40 x 30, and the target from the print size
    // passed in, 400 x 300.
    EXPECT_EQ(drp.maskSourceSize.width, 40u);
    EXPECT_EQ(drp.maskTargetSize.height, 300u);
    // Without any metadata there is still an operation; just its preprocess pointer is null.
    EXPECT_EQ(factory.createDrpPrePrintOperation({bare}, {400, 300}, ImageID(), 0, *image)
                  ->drpParam()
                  .preprocessInfo,
              nullptr);
}

TEST_F(OperationFactory, WholeImageHdrSizesAreMillimetres) {
    useReadablePrinterProfile();
    const auto preview = ImageProcessSettingFactory::createSetting(
        RenderingMode::MainPreview, adjust(), ImageSetting(), nullptr, true, BitDepth::Bits8);
    struct Case {
        ImageSize size;
        double width;
        double height;
    };
    // Previews count 72 dots per inch, at least 1 mm.
    const Case cases[] = {{{720, 360}, 254.0, 127.0},
                          {{36, 36}, 12.7, 12.7},
                          {{10, 10}, 3.5278, 3.5278},
                          {{2, 3}, 1.0, 1.0583}};
    // For 720 pixels the width is 720 / 72 * 25.4 = 254. The resolution of 300 passed along is
    // ignored for a preview, as it would give 60.96. Each side has its own minimum: 2 pixels are
    // 0.7056 and become 1, while 3 pixels stay at 1.0583. The tolerance allows for expected values
    // rounded to four places.
    for (const Case& c : cases) {
        const auto operation =
            factory.createHdrPrintOperation(*preview, nullptr, 0, {}, c.size, {300, 300});
        ASSERT_TRUE(operation);
        EXPECT_EQ(operation->hrpParam().type(), ipl::kIplHRPWholeImage);
        EXPECT_NEAR(operation->hrpParam().widthPrint_100mm(), c.width, 1e-4) << c.size.width;
        EXPECT_NEAR(operation->hrpParam().heightPrint_100mm(), c.height, 1e-4) << c.size.width;
    }
    // A print from its resolution; the metadata is copied.
    const uint8_t meta[] = {5, 6, 7};
    // Each axis uses its own resolution: 3000 / 300 * 25.4 = 254 across and 1500 / 600 * 25.4 =
    // 63.5 down.
    const auto printed =
        factory.createHdrPrintOperation(*print(BitDepth::Bits16, false, false, true), meta,
                                        sizeof meta, {2, 0.1f, 1000.0f}, {3000, 1500}, {300, 600});
    ASSERT_TRUE(printed);
    EXPECT_NEAR(printed->hrpParam().widthPrint_100mm(), 254.0, 1e-9);
    EXPECT_NEAR(printed->hrpParam().heightPrint_100mm(), 63.5, 1e-9);
    EXPECT_EQ(printed->hrpParam().metaData().dataSize(), sizeof meta);
    EXPECT_EQ(printed->hrpParam().bandHdrInfo().gammaType, 2u);
    EXPECT_TRUE(printed->hrpParam().isPrint());

    const auto photo = factoryPhoto(48, 32);
    const auto small =
        factory.createHdrPrintOperation(*print(BitDepth::Bits16, false, false, true), nullptr, 0,
                                        {1, 0.05f, 1000.0f}, {48, 32}, {300, 300});
    const Ran ran = runOperations({small}, *photo);
    ASSERT_EQ(ran.code, 0);
    EXPECT_EQ(ran.image->imageSize(), photo->imageSize());
}

// The band HDR route: the whole image analysed once, then bands read with
// the HDR engine's overlaps (off at the image's edges) and cut back to the
// requested rows; two bands give the bytes of one band over the whole image.
TEST_F(OperationFactory, BandHdrUsesTheAnalysedEngineAndTheImageEdges) {
    useReadablePrinterProfile();
    pre.hdr = true;
    pre.hdrBand = true;
    const auto setting = print(BitDepth::Bits16, false, false, true);
    const ImageSize size{400, 300};
    const Resolution res{300, 300};
    const BandHdrInfo hdr{1, 0.05f, 1000.0f};
    const auto photo = factoryPhoto(size.width, size.height);
    const auto analysis = factory.createPreHdrPrintParam(*setting, *photo, hdr, size, res);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->type(), ipl::kIplHRPPrePrint);
    EXPECT_NEAR(analysis->widthPrint_100mm(), 400 / 300.0 * 25.4, 1e-9);
    const auto reduced = IPLParamConverter::convertImageData(photo.get());
    int id = -1;
    // The analysis hands back an id, and registering it under 7, 0 and HRP is what lets
    // hrpHandle(7, 0) find the analysed engine. This must come before the first band operation is
    // built.
    ASSERT_EQ(ipl::iplExecuteHdrPrePrint(ImageProcessorBase::iplHandle(), *analysis, *reduced, &id),
              ipl::kIplSuccess);
    processor.registerHandleId(id, 7, 0, ImageProcessingType::HRP);

    // One band's rows: the part of the trim it was made for.
    auto runBand = [&](const ImageRect& trim) -> std::shared_ptr<ImageData> {
        // The trim is widened to the source rows the engine reads, the operation runs on that
        // crop, and the valid part is cut out of the result. Failures are noted with EXPECT and a
        // null return, since the ASSERT macros cannot be used in a function that returns a value.
        const auto calc = ImageDataCalc::create(processor, pre, setting, 7, 0, 1, size, trim, size,
                                                res, nullptr, 0);
        EXPECT_TRUE(calc->hasHrpBandParam());
        const ImageRect& rect = *calc->getSrcTrim_px();
        ImageRect source;
        ImageRect valid;
        calc->getHrpSrcTrim_px(rect, 0, &source, &valid);
        const auto operation = factory.createBandHdrPrintOperation(
            processor.hrpHandle(7, 0), *setting, hdr, size, source, rect, *calc->getDstTrim_px(),
            calc->getHrpBandParam(), res, calc, valid);
        EXPECT_TRUE(operation);
        if (!operation) {
            return nullptr;
        }
        const Ran ran = runOperations({operation}, *photo->cropImage(source));
        EXPECT_EQ(ran.code, 0);
        return ran.image ? ran.image->cropImage(valid) : nullptr;
    };

    // A band in the middle of the image, rows 100 to 163, has neighbours above and below but spans
    // the full width.
    const auto calc = ImageDataCalc::create(processor, pre, setting, 7, 0, 1, size,
                                            {0, 100, 400, 64}, size, res, nullptr, 0);
    ASSERT_TRUE(calc->hasHrpBandParam());
    const ipl::IplFilterBandParam& hrpBand = calc->getHrpBandParam();
    const int32_t margin = static_cast<int32_t>(hrpBand.marginTop);
    ImageRect source;
    ImageRect valid;
    calc->getHrpSrcTrim_px({0, 100, 400, 64}, 0, &source, &valid);
    // The margin is added at both ends, and the valid part starts one margin into the source. With
    // a margin of 16, for instance, the source would be rows 84 to 179, 96 in all, with the valid
    // rows starting at 16.
    EXPECT_EQ(source, (ImageRect{0, 100 - margin, 400, 64 + 2 * margin}));
    EXPECT_EQ(valid, (ImageRect{0, margin, 400, 64}));
    const auto operation = factory.createBandHdrPrintOperation(
        processor.hrpHandle(7, 0), *setting, hdr, size, source, {0, 100, 400, 64},
        *calc->getDstTrim_px(), hrpBand, res, calc, valid);
    ASSERT_TRUE(operation);
    const ipl::IplHRPParam& band = operation->hrpParam();
    EXPECT_EQ(band.type(), ipl::kIplHRPBand);
    EXPECT_NE(band.analizedHrpHandle(), nullptr);
    const ipl::FilterImageCreateParam& cut = band.filterImageCreateParam();
    EXPECT_EQ(cut.overlapLeft, 0);
    EXPECT_EQ(cut.overlapRight, 0);
    EXPECT_EQ(cut.overlapTop, 1);
    EXPECT_EQ(cut.overlapBottom, 1);
    // The cut is given by the requested row, 100, whereas the band rectangle starts a margin
    // earlier, where the pixels handed over begin.
    EXPECT_EQ(cut.startY, 100u);
    EXPECT_EQ(cut.widthBandCount, 400u);
    EXPECT_EQ(cut.heightBandCount, 64u);
    EXPECT_EQ(band.bandRect_px().y, static_cast<uint32_t>(100 - margin));
    EXPECT_EQ(band.fullImageSize_px().height, 300u);
    // The printed height is that of the 64 requested rows, about 5.42 mm, while the full image
    // size still says 300 rows.
    EXPECT_NEAR(band.heightPrint_100mm(), 64 / 300.0 * 25.4, 1e-9);

    const auto whole = runBand({0, 0, 400, 300});
    const auto upper = runBand({0, 0, 400, 130});
    // The lower band starts where the upper ends: 130 + 170 = 300 rows.
    const auto lower = runBand({0, 130, 400, 170});
    ASSERT_TRUE(whole && upper && lower);
    // A filter without effect would make the two comparisons below hold for no reason.
    EXPECT_FALSE(sameBytes(*whole, *photo));
    EXPECT_TRUE(sameBytes(*upper, *whole->cropImage({0, 0, 400, 130})));
    EXPECT_TRUE(sameBytes(*lower, *whole->cropImage({0, 130, 400, 170})));
}

} // namespace
} // namespace qmk::model
