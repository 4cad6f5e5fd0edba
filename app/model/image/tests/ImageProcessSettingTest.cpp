// The recipes of image requests: profiles, intents, steps, loader modes and
// the reuse of cached stages.
#include "qmk/image/ImageProcessSetting.h"
#include "RecipeFixture.h"
#include "qmk/common/Environment.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/PrinterAppFilter.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

struct Recipes : ::testing::Test, RecipeModels {
    // Passed to each recipe by make, together with hrpAvailable. A test has to change them before
    // it calls make.
    ImageSetting image;
    bool hrpAvailable = false;

    // The printer query and the monitor profile path are static and outlive the fixture. Without
    // this cleanup a later test would see the answers of an earlier one.
    void TearDown() override {
        PrinterAppFilter::setQuery(nullptr);
        OtherSettingData::initializeRWLMonitorProfilePath({});
    }
    std::shared_ptr<ImageProcessSetting> make(RenderingMode mode,
                                              BitDepth depth = BitDepth::Bits16) const {
        // Builds the recipe from whatever the models hold at this moment. After changing a model,
        // a test has to call make again to see the effect.
        return ImageProcessSettingFactory::createSetting(mode, adjust(), image, nullptr,
                                                         hrpAvailable, depth);
    }
};

// Without a colour mode RGB data is left as it is, but the other formats still have to be brought
// to RGB: gray through sRGB, CMYK through Adobe RGB, both with the relative colorimetric intent.
// Previews and prints agree on this.
TEST_F(Recipes, NoColourModeMatchesGrayToSRGBAndCMYKToAdobeRGBRelatively) {
    useMode(ColorModeID::NoColorMode);
    for (auto mode : {RenderingMode::MainPreview, RenderingMode::Print}) {
        auto setting = make(mode);
        EXPECT_FALSE(setting->needColorMatching(ColorFormat::RGB));
        EXPECT_TRUE(setting->needColorMatching(ColorFormat::Gray));
        const auto gray = setting->colorMatchingParam(ColorFormat::Gray);
        EXPECT_EQ(gray.getProfilePath(), ColorProfileUtils::sRGBProfilePath());
        EXPECT_EQ(gray.getRenderingIntent(), RenderingIntent::RelativeColorimetric);
        const auto cmyk = setting->colorMatchingParam(ColorFormat::CMYK);
        EXPECT_EQ(cmyk.getProfilePath(), ColorProfileUtils::adobeRGBProfilePath());
        EXPECT_EQ(cmyk.getRenderingIntent(), RenderingIntent::RelativeColorimetric);
        EXPECT_EQ(setting->colorMatchingParam(ColorFormat::RGB).getRenderingIntent(),
                  RenderingIntent::Perceptual);
    }
    const auto thumbnail = make(RenderingMode::Thumbnail)->colorMatchingParam(ColorFormat::CMYK);
    EXPECT_EQ(thumbnail.getProfilePath(), ColorProfileUtils::adobeRGBProfilePath());
    // RGB needs no such conversion, and an empty profile path is how the parameter says so.
    EXPECT_TRUE(ColorProfileParam::createToRGBParam(ColorFormat::RGB).getProfilePath().empty());
}

// A preview normally goes to Adobe RGB with the perceptual intent. Soft proofing replaces both
// values with the printer profile and the intent chosen for it, the same pair a print gets. Black
// point compensation is already kept in the plain preview.
TEST_F(Recipes, IccPreviewsWorkInAdobeRGBUnlessTheySoftProof) {
    colorManagement->setIsUsingBlackPointCompensation(true);
    auto preview = make(RenderingMode::MainPreview);
    EXPECT_TRUE(preview->needColorMatching(ColorFormat::RGB));
    auto param = preview->colorMatchingParam(ColorFormat::RGB);
    EXPECT_EQ(param.getProfilePath(), ColorProfileUtils::adobeRGBProfilePath());
    EXPECT_EQ(param.getRenderingIntent(), RenderingIntent::Perceptual);
    EXPECT_TRUE(param.getBlackPointCompensation());

    colorManagement->setIsSoftProofing(true);
    param = make(RenderingMode::MainPreview)->colorMatchingParam(ColorFormat::RGB);
    EXPECT_EQ(param.getProfilePath(), kPrinterProfile);
    EXPECT_EQ(param.getRenderingIntent(), RenderingIntent::Saturation);

    const auto print = make(RenderingMode::Print)->colorMatchingParam(ColorFormat::RGB);
    EXPECT_EQ(print.getProfilePath(), kPrinterProfile);
    EXPECT_EQ(print.getRenderingIntent(), RenderingIntent::Saturation);
    // The HRP preview targets the printer profile too, and for gray input as well as for RGB.
    const auto hrp = make(RenderingMode::HRPPreview)->colorMatchingParam(ColorFormat::Gray);
    EXPECT_EQ(hrp.getProfilePath(), kPrinterProfile);
    EXPECT_TRUE(hrp.getBlackPointCompensation());
}

// Only driver matching treats preview and print differently, with Adobe RGB on the display side
// and sRGB for the printer. Grayscale uses sRGB in both.
TEST_F(Recipes, TargetProfilesOfTheOtherColourModes) {
    struct Case {
        ColorModeID mode;
        bool print;
        std::string expected;
    };
    const Case cases[] = {
        {ColorModeID::DriverMatching, false, ColorProfileUtils::adobeRGBProfilePath()},
        {ColorModeID::DriverMatching, true, ColorProfileUtils::sRGBProfilePath()},
        {ColorModeID::Grayscale, false, ColorProfileUtils::sRGBProfilePath()},
        {ColorModeID::Grayscale, true, ColorProfileUtils::sRGBProfilePath()},
    };
    // Switched on to show that these modes ignore it: each parameter below must still report
    // false.
    colorManagement->setIsUsingBlackPointCompensation(true);
    for (const Case& c : cases) {
        useMode(c.mode);
        auto setting = make(c.print ? RenderingMode::Print : RenderingMode::MainPreview);
        const auto param = setting->colorMatchingParam(ColorFormat::RGB);
        EXPECT_EQ(param.getProfilePath(), c.expected) << static_cast<int>(c.mode) << c.print;
        EXPECT_EQ(param.getRenderingIntent(), RenderingIntent::Perceptual);
        EXPECT_FALSE(param.getBlackPointCompensation());
    }
    // The return value and the output are independent. An unknown colour mode gives false, an
    // unknown format in a known mode gives true, and neither writes to the path. A caller must not
    // take true as proof that a path was set.
    std::string untouched = "kept";
    EXPECT_FALSE(ColorProfileUtils::getPrintProfilePath(static_cast<ColorModeID>(7), true, "p",
                                                        ColorFormat::RGB, true, &untouched));
    EXPECT_TRUE(ColorProfileUtils::getPrintProfilePath(
        ColorModeID::NoColorMode, false, "p", static_cast<ColorFormat>(9), false, &untouched));
    EXPECT_EQ(untouched, "kept");
}

// The first two checks show that both switches work while a colour mode is set. With mode -1 the
// same switches stay on, yet HRP, LRP and the pre-process all drop out.
TEST_F(Recipes, WithoutAColourModeNothingNeedsHRPOrLRP) {
    image.setFilterState(kImageFilterHRP, true);
    colorManagement->setCurrentIsLRP(true);
    EXPECT_TRUE(make(RenderingMode::MainPreview)->needHRP());
    EXPECT_TRUE(make(RenderingMode::Print)->needLRP());
    useMode(-1);
    for (auto mode : {RenderingMode::MainPreview, RenderingMode::Print}) {
        auto setting = make(mode);
        EXPECT_EQ(setting->colorMode(), ColorModeID::NoColorMode);
        EXPECT_FALSE(setting->needHRP());
        EXPECT_FALSE(setting->needLRP());
        EXPECT_FALSE(setting->needPreProcess());
    }
}

// The table holds the image mode without and with the high-definition preference, then the develop
// mode. Only MainPreview reacts to the preference, going from 1 to 2; MainPreviewNormal stays at
// 1. The develop mode is compared with the preference on, and MainPreview gives 1 there, not 2.
TEST_F(Recipes, LoaderModesForEveryRenderingMode) {
    image.setFilterState(kImageFilterHRP, true);
    image.setFilterState(kImageFilterDepthReproduction, true);
    PrinterAppFilter::setQuery([] { return true; });
    struct Case {
        RenderingMode mode;
        uint32_t imageNormal, imageHigh, develop;
    };
    const Case cases[] = {
        {RenderingMode::Thumbnail, 0, 0, 0},   {RenderingMode::Print, 3, 3, 3},
        {RenderingMode::MainPreview, 1, 2, 1}, {RenderingMode::MainPreviewNormal, 1, 1, 1},
        {RenderingMode::HRPPreview, 1, 1, 0},
    };
    for (const Case& c : cases) {
        otherSettings->getOtherSettings()->setIsShowUsingHightDefinition(false);
        EXPECT_EQ(make(c.mode)->imageMode(), c.imageNormal) << static_cast<int>(c.mode);
        otherSettings->getOtherSettings()->setIsShowUsingHightDefinition(true);
        auto setting = make(c.mode);
        EXPECT_EQ(setting->imageMode(), c.imageHigh) << static_cast<int>(c.mode);
        EXPECT_EQ(setting->developMode(), c.develop) << static_cast<int>(c.mode);
        EXPECT_EQ(setting->renderingMode(), c.mode);
    }
    auto hrp = make(RenderingMode::HRPPreview);
    // An HRP preview has develop mode 0 until an HRP state is set, then 1. The state also supplies
    // the LRP switch and the effect strength.
    hrp->setHRPState(HRPState(true, LRPSettingID::High));
    EXPECT_EQ(hrp->developMode(), 1u);
    EXPECT_TRUE(hrp->needLRP());
    EXPECT_EQ(hrp->lrpEffect(), LRPSettingID::High);
    auto thumbnail = make(RenderingMode::Thumbnail);
    // A thumbnail ignores the same state: it does not need HRP, and its effect stays at Middle.
    thumbnail->setHRPState(HRPState(true, LRPSettingID::High));
    EXPECT_FALSE(thumbnail->needHRP());
    EXPECT_EQ(thumbnail->lrpEffect(), LRPSettingID::Middle);
}

// Cancelling swaps depth for contrast only if depth was in effect. With the printer filter
// applied, needDRP goes from true to false and needCRP becomes true. Without it, depth was off
// from the start and contrast stays off too. A plain print gains no contrast by the call.
TEST_F(Recipes, CancelDRPTurnsADepthPrintIntoAContrastPrint) {
    for (bool appFilter : {false, true}) {
        // The flag is captured by value because the query is kept and called later, from inside
        // the recipes.
        PrinterAppFilter::setQuery([appFilter] { return appFilter; });
        // Clears the depth switch that the previous round left on; otherwise the plain recipe of
        // the second round would not be plain.
        image = ImageSetting();
        auto plain = make(RenderingMode::Print);
        plain->cancelDRP();
        EXPECT_FALSE(plain->needDRP());
        EXPECT_FALSE(plain->needCRP());

        image.setFilterState(kImageFilterDepthReproduction, true);
        auto depth = make(RenderingMode::Print);
        EXPECT_EQ(depth->needDRP(), appFilter);
        EXPECT_EQ(depth->getIsZoomScale(), appFilter);
        depth->cancelDRP();
        EXPECT_FALSE(depth->needDRP());
        EXPECT_EQ(depth->needCRP(), appFilter);
    }
    // No query counts as a filter that is not applied, so even an image with its contrast switch
    // on gets no contrast step.
    PrinterAppFilter::setQuery(nullptr); // no current printer
    image.setFilterState(kImageFilterContrastReproduction, true);
    EXPECT_FALSE(make(RenderingMode::Print)->needCRP());
}

// setQuery returns a handle for its own installation. Removing with the first handle after a
// second setQuery does nothing, so an owner that is torn down late cannot take away its
// successor's query. Only the current handle clears it.
TEST(PrinterAppFilterQuery, RemovingAnInstallationKeepsALaterInstallersQuestion) {
    const auto first = PrinterAppFilter::setQuery([] { return true; });
    EXPECT_TRUE(PrinterAppFilter::isApplied());
    const auto second = PrinterAppFilter::setQuery([] { return true; });
    PrinterAppFilter::removeQuery(first);
    EXPECT_TRUE(PrinterAppFilter::isApplied()) << "the second installer's question stays";
    PrinterAppFilter::removeQuery(second);
    EXPECT_FALSE(PrinterAppFilter::isApplied());
}

TEST_F(Recipes, PrintsAreNotMatchedToADisplay) {
    auto print = make(RenderingMode::Print, BitDepth::Bits16);
    EXPECT_EQ(print->displayColorMatchingMode(), kNoDisplayColorMatching);
    EXPECT_FALSE(print->needDisplayColorMatching());
    // Prefilled to show that a print does not write to the path. The two null arguments show that
    // a caller may leave out the outputs it does not want.
    std::string path = "unchanged";
    print->getMonitorProfile(&path, nullptr, nullptr);
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(print->outputBitDepth(), BitDepth::Bits16);
    EXPECT_TRUE(print->needBitConvert(BitDepth::Bits8));
    // The preview is made with the same 16-bit depth as the print, yet asks for no conversion to 8
    // bits: the rendering mode decides, not the depth alone.
    EXPECT_FALSE(make(RenderingMode::MainPreview)->needBitConvert(BitDepth::Bits8));
}

// The main preview and the thumbnail read the MQT choice, and the HRP preview does not. The MQT
// choice is still the selected monitor profile when the HRP preview is made, but it reports mode 4
// and returns the path that was handed over.
TEST_F(Recipes, DisplayProfilesFollowTheHostsMatchingChoice) {
    auto settings = otherSettings->getOtherSettings();
    settings->setCurrentMatchingTypeMQT(DisplayColorMatchingType::SRGB);
    EXPECT_EQ(make(RenderingMode::MainPreview)->displayColorMatchingMode(), 2u);
    std::string path;
    make(RenderingMode::MainPreview)->getMonitorProfile(&path, nullptr, nullptr);
    EXPECT_EQ(path, ColorProfileUtils::sRGBProfilePath());
    settings->setCurrentMatchingTypeMQT(DisplayColorMatchingType::MonitorProfile);
    settings->setSelectedMQTMonitorProfilePath("/srv/profiles/monitor.icc");
    make(RenderingMode::Thumbnail)->getMonitorProfile(&path, nullptr, nullptr);
    EXPECT_EQ(path, "/srv/profiles/monitor.icc");
    // The HRP preview follows the RAW-development application's choice:
    // automatic, the profile it handed over.
    OtherSettingData::initializeRWLMonitorProfilePath("/srv/profiles/rwl.icc");
    auto hrp = make(RenderingMode::HRPPreview);
    EXPECT_EQ(hrp->displayColorMatchingMode(), 4u);
    hrp->getMonitorProfile(&path, nullptr, nullptr);
    EXPECT_EQ(path, "/srv/profiles/rwl.icc");

    struct Case {
        DisplayColorMatchingType type;
        DisplayColorMatchingMode mode;
    };
    // The mode numbers do not follow a simple order, so each pair is listed. The unknown type 5
    // falls back to 0, the same as the OS setting.
    const Case cases[] = {
        {DisplayColorMatchingType::SRGB, 2},       {DisplayColorMatchingType::AdobeRGB, 1},
        {DisplayColorMatchingType::OSSettings, 0}, {DisplayColorMatchingType::MonitorProfile, 3},
        {DisplayColorMatchingType::Auto, 4},       {static_cast<DisplayColorMatchingType>(5), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImageProcessSetting::convertDisplayColorMachingMode(c.type), c.mode);
    }
}

// A cached stage can be reused when everything that went into it is equal. Brightness enters at
// the third stage, so 0 against 12 still allows stages 0 to 2. MainPreview and MainPreviewNormal
// may share stages, as the request here uses the other mode.
TEST_F(Recipes, PreviewsDifferingOnlyInCorrectionsShareTheFirstThreeStages) {
    hrpAvailable = true;
    // Soft proofing brings the printer profile into the recipe; the profile change further down
    // relies on it to separate stage 2 from stage 1.
    colorManagement->setIsSoftProofing(true);
    auto cached = make(RenderingMode::MainPreview);
    corrections->setBrightness(12);
    auto request = make(RenderingMode::MainPreviewNormal);
    EXPECT_TRUE(cached->isSameCache(CacheType::Stage0, *request));
    EXPECT_TRUE(cached->isSameCache(CacheType::Stage1, *request));
    EXPECT_TRUE(cached->isSameCache(CacheType::Stage2, *request));
    EXPECT_FALSE(cached->isSameCache(CacheType::Stage3, *request));
    // With brightness back at 0 a new recipe equals the cached one, which kept its original value,
    // and stage 3 matches again.
    corrections->setBrightness(0);
    EXPECT_TRUE(cached->isSameCache(CacheType::Stage3, *make(RenderingMode::MainPreview)));
    // An unknown stage counts as no match, which leads to a new rendering instead of a wrong
    // reuse.
    EXPECT_FALSE(cached->isSameCache(static_cast<CacheType>(5), *request));

    // A different printer profile matters only from the soft-proofed stage on.
    colorManagement->setProfiles(
        {ProfileData::create("matte.icc", "/srv/profiles/matte.icc", "Matte", false)});
    auto matte = make(RenderingMode::MainPreview);
    EXPECT_TRUE(cached->isSameCache(CacheType::Stage1, *matte));
    EXPECT_FALSE(cached->isSameCache(CacheType::Stage2, *matte));
    // LRP on changes the 0th stage already.
    colorManagement->setCurrentIsLRP(true);
    EXPECT_FALSE(cached->isSameCache(CacheType::Stage0, *make(RenderingMode::MainPreview)));
}

// Thumbnails match each other at stages 1 and 2 even with another contrast and colour mode, but
// not at stage 0. They do not mix with main previews in either direction.
TEST_F(Recipes, ThumbnailsMatchAnyFirstStageOfTheirGroupAndPrintsMatchNothing) {
    auto thumbnail = make(RenderingMode::Thumbnail);
    corrections->setContrast(-20);
    useMode(ColorModeID::Grayscale);
    auto other = make(RenderingMode::Thumbnail);
    EXPECT_TRUE(thumbnail->isSameCache(CacheType::Stage1, *other));
    EXPECT_TRUE(thumbnail->isSameCache(CacheType::Stage2, *other));
    EXPECT_FALSE(thumbnail->isSameCache(CacheType::Stage0, *other));
    EXPECT_FALSE(thumbnail->isSameCache(CacheType::Stage1, *make(RenderingMode::MainPreview)));
    EXPECT_FALSE(make(RenderingMode::MainPreview)->isSameCache(CacheType::Stage0, *thumbnail));
    // Two recipes built from the same state are equal in content here, yet prints and HRP previews
    // report no match for any stage, so their results are not reused.
    for (auto mode : {RenderingMode::Print, RenderingMode::HRPPreview}) {
        auto setting = make(mode);
        for (auto type :
             {CacheType::Stage0, CacheType::Stage1, CacheType::Stage2, CacheType::Stage3}) {
            EXPECT_FALSE(setting->isSameCache(type, *make(mode))) << static_cast<int>(mode);
        }
    }
}

// A recipe keeps the values from its creation. Soft proofing, the preview preference and the
// shadow value all change afterwards, and the existing preview still answers with the old state,
// so work in progress is not affected by later edits.
TEST_F(Recipes, RecipesAreFrozenAtCreation) {
    auto preview = make(RenderingMode::MainPreview);
    colorManagement->setIsSoftProofing(true);
    otherSettings->getOtherSettings()->setIsReflectColorAdjustInPreview(false);
    corrections->setShadow(30);
    EXPECT_FALSE(preview->needSoftProof());
    EXPECT_TRUE(preview->needApplyColorAdjustmentParam());
    EXPECT_EQ(preview->correctionSettings().getShadow(), 0);
    // Adjustment in previews: the preference, or a monochrome colour mode.
    EXPECT_FALSE(make(RenderingMode::MainPreview)->needColorAdjustment());
    // A monochrome mode asks for the adjustment step although the preference is off. The
    // correction parameters are still not applied, so the two answers differ and must not be used
    // in place of each other.
    useMode(ColorModeID::Grayscale);
    EXPECT_TRUE(make(RenderingMode::MainPreview)->needColorAdjustment());
    EXPECT_FALSE(make(RenderingMode::MainPreview)->needApplyColorAdjustmentParam());
}

} // namespace
} // namespace qmk::model
