// The gallery-wrap parameters of a print image: which part of the frame it
// is and its side effect, as for a preview, and what the current print band
// needs: the band's rectangle in pixels of the finished side image, the
// draw's rotation, whether the band holds the main rectangle's top or bottom
// edge, and the destination rectangles of the whole back image (its size
// scales the blur) and of the front face (its size bounds the mirror). The
// side length is in destination pixels.
#pragma once

#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageItemSetting.h"

namespace qmk::model {

class GWPrintImageDataParam : public GWImageDataParam {
public:
    // The band's fields empty (rotation 0, neither edge).
    GWPrintImageDataParam(GWFrameSideEffectType effect, GWImageType imageType,
                          const ImageRect& originalMainRect_px,
                          const ImageRect& originalBackRect_px, int32_t outsideLength_px)
        : GWImageDataParam(effect, imageType, originalMainRect_px, originalBackRect_px,
                           outsideLength_px) {}
    GWPrintImageDataParam(GWFrameSideEffectType effect, GWImageType imageType,
                          const ImageRect& originalMainRect_px,
                          const ImageRect& originalBackRect_px, int32_t outsideLength_px,
                          const ImageRect& dstTrimRect_px, ImageRotate imageRotate, bool isTop,
                          bool isBottom, const ImageRect& dstWholeTrim_px,
                          const ImageRect& dstMainRect_px)
        : GWImageDataParam(effect, imageType, originalMainRect_px, originalBackRect_px,
                           outsideLength_px)
        , dstTrimRect_(dstTrimRect_px)
        , imageRotate_(imageRotate)
        , isTop_(isTop)
        , isBottom_(isBottom)
        , dstWholeTrim_(dstWholeTrim_px)
        , dstMainRect_(dstMainRect_px) {}

    const ImageRect& dstTrimRect_px() const { return dstTrimRect_; }
    // Clockwise quarter turns, 0 to 3.
    ImageRotate imageRotate() const { return imageRotate_; }
    bool isTop() const { return isTop_; }
    bool isBottom() const { return isBottom_; }
    const ImageRect& dstWholeTrim_px() const { return dstWholeTrim_; }
    const ImageRect& dstMainRect_px() const { return dstMainRect_; }

private:
    ImageRect dstTrimRect_;
    ImageRotate imageRotate_ = 0;
    bool isTop_ = false;
    bool isBottom_ = false;
    ImageRect dstWholeTrim_;
    ImageRect dstMainRect_;
};

} // namespace qmk::model
