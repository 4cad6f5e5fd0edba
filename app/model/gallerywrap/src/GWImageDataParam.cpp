/*
 * Derives the blur radius of a side image from the effect, the rects and the output size. Both
 * radius methods start from a shared base, 0.7 percent of the longer side of the back rect for
 * BlurImage or the main rect for BlurMirrorImage. They multiply it by the larger of the two axis
 * scales and never go below 1. Effects without blur have base 0 and radius 1.
 */
#include "qmk/gallerywrap/GWImageDataParam.h"

#include "qmk/image/ImageData.h"

#include <algorithm>

namespace qmk::model {

namespace {

bool blurs(GWFrameSideEffectType effect) {
    return effect == GWFrameSideEffectType::BlurImage ||
           effect == GWFrameSideEffectType::BlurMirrorImage;
}

int32_t radiusOf(int32_t base, double scale) {
    return std::max(1, static_cast<int32_t>(base * scale));
}

// A zero whole gives scale 0, so radiusOf ends at 1 with no division by zero.
double ratio(double part, double whole) {
    return whole == 0.0 ? 0.0 : part / whole;
}

} // namespace

int32_t GWImageDataParam::blurBase_px() const {
    if (!blurs(effect_)) {
        return 0;
    }
    const ImageRect& r = effect_ == GWFrameSideEffectType::BlurImage ? backRect_ : mainRect_;
    return static_cast<int32_t>(std::max(r.width, r.height) * 0.7 / 100.0);
}

int32_t GWImageDataParam::previewBlurRadius_px(const ImageData& preview) const {
    if (!blurs(effect_)) {
        return 1;
    }
    const ImageDataSpec& photo = preview.imageDataSpec();
    const ImageSize& pixels = preview.imageSize();
    const double scale =
        std::max(ratio(pixels.width, photo.width), ratio(pixels.height, photo.height));
    return radiusOf(blurBase_px(), scale);
}

int32_t GWImageDataParam::printBlurRadius_px(const ImageSize& dstSize) const {
    if (!blurs(effect_)) {
        return 1;
    }
    const ImageRect& r = effect_ == GWFrameSideEffectType::BlurImage ? backRect_ : mainRect_;
    const double scale = std::max(ratio(dstSize.width, r.width), ratio(dstSize.height, r.height));
    return radiusOf(blurBase_px(), scale);
}

} // namespace qmk::model
