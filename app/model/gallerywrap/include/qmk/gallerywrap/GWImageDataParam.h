// Which part of a gallery-wrap frame an image request shows, the frame's
// side effect and the photo rectangles the side image is made from.
// Immutable once made; shared by the draw and the image requests.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>

namespace qmk::model {

class ImageData;

enum class GWFrameSideEffectType : int32_t {
    Image = 0,
    BlurImage = 1,
    MirrorImage = 2,
    BlurMirrorImage = 3,
    White = 4,
    Black = 5,
};

enum class GWImageType : int32_t {
    // The front face.
    Main = 0,
    // The front face with its sides.
    Back = 1,
    // The whole preview of a split image.
    Whole = 2,
};

class GWImageDataParam {
public:
    GWImageDataParam(GWFrameSideEffectType effect, GWImageType imageType,
                     const ImageRect& originalMainRect_px, const ImageRect& originalBackRect_px,
                     int32_t outsideLength_px)
        : effect_(effect)
        , imageType_(imageType)
        , mainRect_(originalMainRect_px)
        , backRect_(originalBackRect_px)
        , outsideLength_(outsideLength_px) {}
    virtual ~GWImageDataParam() = default;

    GWFrameSideEffectType frameSideEffectType() const { return effect_; }
    GWImageType imageType() const { return imageType_; }
    const ImageRect& originalMainRect_px() const { return mainRect_; }
    const ImageRect& originalBackRect_px() const { return backRect_; }
    int32_t outsideLength_px() const { return outsideLength_; }
    // A side effect applies to every part but the whole preview.
    bool needEffect() const { return imageType_ != GWImageType::Whole; }

    // The blur's base in photo pixels: 0.7 percent of the longer side of the
    // back rectangle (blur image) or the main rectangle (blur mirror image),
    // truncated; 0 for the other effects.
    int32_t blurBase_px() const;
    // The blur radius of a preview: the base scaled by the larger of the
    // preview's ratios to the photo; at least 1, and 1 for effects that do
    // not blur.
    int32_t previewBlurRadius_px(const ImageData& preview) const;
    // The blur radius of a print image whose whole back image is dstSize:
    // the base scaled by the larger ratio of dstSize to the blurred
    // rectangle; at least 1, and 1 for effects that do not blur.
    int32_t printBlurRadius_px(const ImageSize& dstSize) const;

private:
    GWFrameSideEffectType effect_;
    GWImageType imageType_;
    ImageRect mainRect_;
    ImageRect backRect_;
    int32_t outsideLength_;
};

} // namespace qmk::model
