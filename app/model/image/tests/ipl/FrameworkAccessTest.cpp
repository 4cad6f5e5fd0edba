// The application's side of the framework, run through the real Pixelforge:
// the engine-handle registry, the profile queries, the colour-space name and
// scenarios.
#include "../RecipeFixture.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageProcessScenario.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/PrinterAppFilter.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <fstream>
#include <iterator>

namespace qmk::model {
namespace {

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows up only
// in the checks that use the bytes.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every test process makes the one library handle; a second initialize keeps it.
struct Framework : ::testing::Test {
    void SetUp() override {
        ImageProcessorBase::initialize();
        // A fatal failure in SetUp keeps the test body from running, so the tests of this fixture
        // can use the handle without checking it again.
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
    }
};

// The ids a contrast handle is live under: the framework keeps a live id and
// gives a released one a new number.
bool isLiveCrp(ImageProcessorBase& processor, int id) {
    // The id goes in through probe and the framework answers in the same variable: an unchanged
    // value means that the handle was still live.
    int probe = id;
    EXPECT_EQ(processor.createCrpHandle(4000, 3000, 4000, 3000, 300, 300, 1, &probe), 0);
    const bool live = probe == id;
    // For a released id the question itself has created a new handle, which must be given back
    // here because no registry item would ever release it.
    if (!live) {
        ipl::iplReleaseHandleId(ImageProcessorBase::iplHandle(), probe);
    }
    return live;
}

TEST_F(Framework, RegistryFindsTheFirstItemAndReleasesAPlacementInTypeOrder) {
    ImageProcessor processor;
    EXPECT_EQ(processor.getHandleId(1, 0, ImageProcessingType::CRP), -1);
    int crp = -1;
    ASSERT_EQ(processor.createCrpHandle(4000, 3000, 4000, 3000, 300, 300, 1, &crp), 0);
    processor.registerHandleId(crp, 1, 0, ImageProcessingType::CRP);
    // Only crp belongs to a real engine. The other ids are plain numbers that make it possible to
    // follow which items leave the registry and which stay.
    processor.registerHandleId(90, 1, 0, ImageProcessingType::HRP);
    processor.registerHandleId(70, 2, 0, ImageProcessingType::DRP);
    processor.registerHandleId(91, 1, 0, ImageProcessingType::DRP);
    processor.registerHandleId(92, 1, 0, ImageProcessingType::DRP);
    processor.registerHandleId(71, 2, 1, ImageProcessingType::CRP);
    EXPECT_EQ(processor.getHandleId(1, 0, ImageProcessingType::DRP), 91);
    EXPECT_EQ(processor.getHandleId(1, 1, ImageProcessingType::DRP), -1);
    // Checked before the release as well, since otherwise the same check afterwards would not show
    // that releaseHandle ended the handle.
    EXPECT_TRUE(isLiveCrp(processor, crp));

    // Without a type, the call takes one item of each type from placement (1, 0): crp, 90 and the
    // first DRP item, 91. The second DRP item, 92, needs another call. Items of other placements
    // keep their order, which leaves 70, 92, 71.
    processor.releaseHandle(1, 0);
    const auto& items = processor.handleIdItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].handleId, 70);
    EXPECT_EQ(items[1].handleId, 92); // one DRP item per call
    EXPECT_EQ(items[2].handleId, 71);
    EXPECT_FALSE(isLiveCrp(processor, crp));
    processor.releaseHandle(5, 5, ImageProcessingType::CRP); // unknown: nothing
    EXPECT_EQ(processor.handleIdItems().size(), 3u);
    processor.releaseAllHandle();
    EXPECT_TRUE(processor.handleIdItems().empty());
    EXPECT_EQ(processor.hrpHandle(1, 0), nullptr);
}

struct DepthBands : Framework, RecipeModels {
    ImageProcessor processor;
    ipl::IplFilterBandParam band;
    // The printer query is static and outlives the test, so it is reset here along with the engine
    // handles. Otherwise the answer installed by print() would still hold for later tests in the
    // process.
    void TearDown() override {
        processor.releaseAllHandle();
        PrinterAppFilter::setQuery(nullptr);
    }
    std::shared_ptr<ImageProcessSetting> print(bool depth) {
        PrinterAppFilter::setQuery([] { return true; });
        ImageSetting image;
        image.setFilterState(kImageFilterDepthReproduction, depth);
        return ImageProcessSettingFactory::createSetting(RenderingMode::Print, adjust(), image,
                                                         nullptr, false, BitDepth::Bits16);
    }
    // Sizes, resolution and the second placement number are fixed, so calls differ only in recipe,
    // image id and filter. The layout lands in the band member, which is kept between the calls of
    // one test.
    int query(const ImageProcessSetting& setting, int imageId, int filterId) {
        return processor.getBandParamDrp(setting, imageId, 0, 4000, 3000, 4000, 3000, 300, 300,
                                         filterId, nullptr, &band);
    }
};

TEST_F(DepthBands, AQueryWithoutDepthReproductionRegistersNothing) {
    EXPECT_EQ(query(*print(false), 1, 0), 3);
    EXPECT_TRUE(processor.handleIdItems().empty());
    // The caller's band stays at its initial 0, so a width of 0 tells a query without an answer
    // from a real layout.
    EXPECT_EQ(band.unitWidth, 0u);
}

TEST_F(DepthBands, AReusedIdIsNotRegisteredAgainAndAFailedQueryKeepsNothing) {
    const auto setting = print(true);
    ASSERT_EQ(query(*setting, 1, 0), 0);
    ASSERT_EQ(processor.handleIdItems().size(), 1u);
    const int id = processor.getHandleId(1, 0, ImageProcessingType::DRP);
    EXPECT_GE(id, 0);
    EXPECT_GT(band.unitWidth, 0u);
    // The second query for the same placement finds the registered id and passes it on again. A
    // second item would make one release leave the other behind, as releaseHandle takes one item
    // of a type per call.
    EXPECT_EQ(query(*setting, 1, 0), 0);
    EXPECT_EQ(processor.handleIdItems().size(), 1u);
    EXPECT_EQ(processor.getHandleId(1, 0, ImageProcessingType::DRP), id);
    // The engine refuses filter 999: the placement gets no item.
    EXPECT_EQ(query(*setting, 2, 999), 3);
    // The registry must not hold an id for a refused query, or a later query for placement (2, 0)
    // would take it for a usable engine. The item of image 1 is untouched.
    EXPECT_EQ(processor.getHandleId(2, 0, ImageProcessingType::DRP), -1);
    EXPECT_EQ(processor.handleIdItems().size(), 1u);
}

TEST_F(Framework, BandQueriesOfTheOtherEnginesNeedTheirRecipeOrTheirItem) {
    RecipeModels models;
    ImageProcessor processor;
    ipl::IplFilterBandParam band;
    const auto preview =
        ImageProcessSettingFactory::createSetting(RenderingMode::MainPreview, models.adjust(),
                                                  ImageSetting(), nullptr, false, BitDepth::Bits8);
    // The contrast query gets a recipe and no placement, here a main preview with default image
    // settings. The HRP query gets a placement and no recipe, and fails both without an item and
    // with an item whose number no engine stands behind.
    EXPECT_EQ(processor.getBandParamCrp(*preview, &band), 3);
    EXPECT_EQ(processor.getBandParamHrp(1, 0, &band), 3);
    processor.registerHandleId(12345, 1, 0, ImageProcessingType::HRP);
    EXPECT_EQ(processor.getBandParamHrp(1, 0, &band), 3); // no analysed engine under it
}

TEST_F(Framework, ResultsMapOntoThePipelinesCodes) {
    struct Case {
        int32_t framework;
        int pipeline;
    };
    // 0 and 1 keep their number and 5 becomes 2, while the other codes tried here all become 3.
    // The framework's own 2 is among those, so its codes must not be compared with the pipeline's
    // directly.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {7, 3}, {17, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImageProcessScenario::convertResult(c.framework), c.pipeline) << c.framework;
    }
}

TEST_F(Framework, ColorSpaceNameComesFromTheProfileDescription) {
    const std::string srgb = ColorProfileUtils::sRGBProfilePath();
    cmsHPROFILE profile = cmsOpenProfileFromFile(srgb.c_str(), "r");
    ASSERT_NE(profile, nullptr);
    // The expected name is read with lcms2 itself, so the test does not depend on the wording of
    // the installed sRGB profile. An empty description is ruled out below, as comparing with it
    // would prove little.
    char expected[256] = {};
    cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", expected, sizeof expected);
    cmsCloseProfile(profile);
    ASSERT_STRNE(expected, "");

    // A value that no profile supplies: after the two failed lookups it must still be there, which
    // shows that a failure leaves the caller's string alone.
    std::string name = "kept";
    EXPECT_FALSE(ColorProfileUtils::getColorSpaceName(ColorProfileData("/srv/none.icc"), &name));
    // 200 bytes are more than the 128 of an ICC header, so the data is refused for its content and
    // not for being too short.
    const std::vector<uint8_t> garbage(200, 7);
    EXPECT_FALSE(ColorProfileUtils::getColorSpaceName(
        ColorProfileData(garbage.data(), garbage.size()), &name));
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(ColorProfileUtils::getColorSpaceName(ColorProfileData(srgb), &name));
    EXPECT_EQ(name, expected);
    const std::vector<uint8_t> bytes = readFile(ColorProfileUtils::adobeRGBProfilePath());
    std::string adobe;
    EXPECT_TRUE(
        ColorProfileUtils::getColorSpaceName(ColorProfileData(bytes.data(), bytes.size()), &adobe));
    EXPECT_NE(adobe, name);
}

TEST_F(Framework, ProfileQueriesAnswerZeroOrThree) {
    ImageProcessorBase base;
    std::string path;
    EXPECT_EQ(base.getSystemProfilePath(&path), 0);
    EXPECT_FALSE(path.empty());
    // A missing output is answered with 3, the same code as a profile that cannot be read.
    EXPECT_EQ(base.getSystemProfilePath(nullptr), 3);
    ipl::IplProfileInfo info;
    EXPECT_EQ(base.getProfileInfo(ColorProfileUtils::sRGBProfilePath(), &info), 0);
    EXPECT_EQ(base.getProfileInfo("/srv/none.icc", &info), 3);
    std::vector<std::string> paths;
    // Only the result is checked, since the profiles found depend on the machine.
    EXPECT_EQ(base.enumProfilePaths(ColorProfileUtils::systemProfileDirectoryPath(), &paths), 0);
}

// A photo-sized Adobe RGB image matched to sRGB through a scenario, against
// lcms2 called directly.
TEST_F(Framework, ColourMatchingScenarioEqualsTheColourModuleWithinOneCodeValue) {
    constexpr uint32_t width = 600;
    constexpr uint32_t height = 400;
    std::vector<uint8_t> pixels(width * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        // Red rises from 0 to 255 across the image and green does so down it; at x = 599 red is
        // 599 * 255 / 599 = 255. Blue runs through its values many times and wraps at 256, so
        // neighbouring pixels differ and many colour combinations are covered.
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* px = &pixels[(y * width + x) * 3];
            px[0] = static_cast<uint8_t>(x * 255 / (width - 1));
            px[1] = static_cast<uint8_t>(y * 255 / (height - 1));
            px[2] = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
        }
    }
    const std::vector<uint8_t> adobe = readFile(ColorProfileUtils::adobeRGBProfilePath());
    ImageDataSpec spec;
    spec.width = width;
    spec.height = height;
    // The source profile travels with the image as bytes. The operation added below names only the
    // destination, sRGB.
    spec.colorProfile = ColorProfileData(adobe.data(), adobe.size());
    const ImageData image(spec, width * 3, pixels.data(), pixels.size(), {width, height}, {});
    const auto in = IPLParamConverter::convertImageData(&image);
    ASSERT_TRUE(in);

    ImageProcessScenario scenario(ImageProcessorBase::iplHandle());
    ASSERT_EQ(scenario.addOperation(ipl::IplOperation(
                  ipl::IplProfileConvertParam(ipl::kIplRGB8, ColorProfileUtils::sRGBProfilePath(),
                                              ipl::kIplPerceptual, false, false))),
              0);
    ipl::IplImage out;
    ASSERT_EQ(scenario.executeScenario(in.get(), &out, {}), 0);
    const auto result = IPLParamConverter::convertIplImage(out, {width, height});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->dataSize(), pixels.size());

    const std::vector<uint8_t> srgb = readFile(ColorProfileUtils::sRGBProfilePath());
    cmsHPROFILE a = cmsOpenProfileFromMem(adobe.data(), static_cast<cmsUInt32Number>(adobe.size()));
    cmsHPROFILE b = cmsOpenProfileFromMem(srgb.data(), static_cast<cmsUInt32Number>(srgb.size()));
    // Same two profiles, same perceptual intent and same 8-bit layout as the scenario, with no
    // flags, so that the results can be compared byte by byte.
    cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_8, b, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    std::vector<uint8_t> expected(pixels.size());
    cmsDoTransform(t, pixels.data(), expected.data(), width * height);
    cmsDeleteTransform(t);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
    // The largest difference over all bytes of all channels is kept, because an average could hide
    // a few badly wrong pixels.
    int worst = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        worst = std::max(worst, std::abs(int(result->data()[i]) - int(expected[i])));
    }
    EXPECT_LE(worst, 1);
}

TEST_F(Framework, AProgressCallbackAnsweringFalseStopsTheRun) {
    std::vector<uint8_t> pixels(8 * 4 * 3, 100);
    const ipl::IplImage in(pixels.data(), pixels.size(), {8, 4}, ipl::kIplRGB8, 0, nullptr, 0);
    ImageProcessScenario scenario(ImageProcessorBase::iplHandle());
    int before = 0;
    EXPECT_EQ(scenario.setCallbackFunction([&](ipl::IplOperationType) { ++before; }, {}), 0);
    ASSERT_EQ(scenario.addOperation(ipl::IplOperation(ipl::IplBitConvertParam{16})), 0);
    ASSERT_EQ(scenario.addOperation(ipl::IplOperation(ipl::IplBitConvertParam{8})), 0);
    ipl::IplImage out;
    EXPECT_EQ(scenario.executeScenario(
                  &in, &out, [](ipl::IplOperationType, const ipl::IplImage&) { return false; }),
              1);
    // Two conversions were queued, to 16 bits and back to 8. The first one was announced and run,
    // then the progress callback answered false, so the second was never announced. The run
    // returns 1, and out stays empty instead of holding the half-finished image.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(out.dataSize(), 0u);
    EXPECT_EQ(scenario.executeScenario(nullptr, &out, {}), 3);
}

// A plain TEST without the fixture, as no library is needed: the null handle already makes adding
// an operation fail, before anything is run.
TEST(FrameworkWithoutLibrary, AScenarioWithoutALibraryFailsWithThree) {
    ImageProcessScenario scenario(nullptr);
    EXPECT_EQ(scenario.addOperation(ipl::IplOperation(ipl::IplBitConvertParam{16})), 3);
}

} // namespace
} // namespace qmk::model
