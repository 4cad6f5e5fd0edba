/*
 * Checks the blur radii, the need for an effect and the stored fields of the gallery wrap
 * parameters. The base radius comes from the rectangle being blurred and is then scaled to the
 * preview or the print size, so the radius tests vary effect, rectangles and target size.
 */
#include "qmk/gallerywrap/GWPrintImageDataParam.h"
#include "qmk/image/ImageData.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

GWImageDataParam blurParam(GWFrameSideEffectType effect, ImageRect main, ImageRect back) {
    return GWImageDataParam(effect, GWImageType::Back, main, back, 0);
}

// The spec has the full size and ImageSize a quarter of it, which makes the preview scale 1/4.
std::shared_ptr<ImageData> quarterPreviewOf(uint32_t w, uint32_t h) {
    ImageDataSpec spec;
    spec.width = w;
    spec.height = h;
    return std::make_shared<ImageData>(spec, "/nonexistent.jpg", ImageSize{w / 4, h / 4},
                                       ImageRect{});
}

TEST(GWImageDataParam, BlurBaseAndRadiiFollowTheBlurredRectangle) {
    struct Case {
        GWFrameSideEffectType effect;
        ImageRect main, back;
        int base, previewRadius;
    };
    const ImageRect large{0, 0, 4000, 3000};
    const ImageRect small{0, 0, 142, 100};
    // A 4000 by 3000 rectangle gives a base of 28, and the quarter preview turns it into 28 / 4 =
    // 7. The small rectangle, and the effects without blur, give base 0, for which the preview
    // radius is 1, not 0. The BlurImage rows swap large and small to show which rectangle counts.
    const std::vector<Case> cases = {
        // Blur image blurs from the back rectangle, blur mirror from the main.
        {GWFrameSideEffectType::BlurImage, small, large, 28, 7},
        {GWFrameSideEffectType::BlurMirrorImage, large, small, 28, 7},
        {GWFrameSideEffectType::BlurImage, large, small, 0, 1},
        {GWFrameSideEffectType::MirrorImage, large, large, 0, 1},
        {GWFrameSideEffectType::Image, large, large, 0, 1},
        {GWFrameSideEffectType::Black, large, large, 0, 1},
    };
    for (const Case& c : cases) {
        const auto param = blurParam(c.effect, c.main, c.back);
        EXPECT_EQ(param.blurBase_px(), c.base) << static_cast<int>(c.effect);
        EXPECT_EQ(param.previewBlurRadius_px(*quarterPreviewOf(4000, 3000)), c.previewRadius)
            << static_cast<int>(c.effect);
    }
}

TEST(GWImageDataParam, PrintRadiusScalesByTheWholeTrimAgainstTheBackRectangle) {
    const auto param =
        blurParam(GWFrameSideEffectType::BlurImage, ImageRect{}, ImageRect{0, 0, 4000, 3000});
    // The widths give 8000 / 4000 = 2 and 28 * 2 = 56; the equal heights would have left 28. At
    // width 100 the result 0.7 is raised to 1.
    EXPECT_EQ(param.printBlurRadius_px(ImageSize{8000, 3000}), 56);
    EXPECT_EQ(param.printBlurRadius_px(ImageSize{100, 75}), 1);
    EXPECT_EQ(blurParam(GWFrameSideEffectType::White, ImageRect{}, ImageRect{0, 0, 4000, 3000})
                  .printBlurRadius_px(ImageSize{8000, 6000}),
              1);
}

TEST(GWImageDataParam, OnlyTheWholePreviewNeedsNoEffect) {
    for (const auto& [type, need] : std::vector<std::pair<GWImageType, bool>>{
             {GWImageType::Main, true}, {GWImageType::Back, true}, {GWImageType::Whole, false}}) {
        EXPECT_EQ(GWImageDataParam(GWFrameSideEffectType::Image, type, {}, {}, 0).needEffect(),
                  need);
    }
}

TEST(GWPrintImageDataParam, HoldsTheBandFieldsBesideTheFrameFields) {
    // The rectangles use different numbers throughout, so a mixed-up field would show.
    const GWPrintImageDataParam param(GWFrameSideEffectType::MirrorImage, GWImageType::Back,
                                      {1, 2, 3, 4}, {5, 6, 7, 8}, 9, {10, 11, 12, 13}, 3, true,
                                      false, {14, 15, 16, 17}, {18, 19, 20, 21});
    EXPECT_EQ(param.outsideLength_px(), 9);
    EXPECT_EQ(param.dstTrimRect_px(), (ImageRect{10, 11, 12, 13}));
    EXPECT_EQ(param.imageRotate(), 3);
    EXPECT_TRUE(param.isTop());
    EXPECT_FALSE(param.isBottom());
    EXPECT_EQ(param.dstWholeTrim_px(), (ImageRect{14, 15, 16, 17}));
    EXPECT_EQ(param.dstMainRect_px(), (ImageRect{18, 19, 20, 21}));
    // The five-argument constructor leaves the trim empty and the rotation 0.
    const GWPrintImageDataParam plain(GWFrameSideEffectType::Image, GWImageType::Main, {}, {}, 0);
    EXPECT_EQ(plain.dstTrimRect_px(), ImageRect{});
    EXPECT_EQ(plain.imageRotate(), 0);
}

} // namespace
} // namespace qmk::model
