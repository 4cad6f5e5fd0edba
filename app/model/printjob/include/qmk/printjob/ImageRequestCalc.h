// The geometry of one image draw on a printed page: where it lands in the
// print context (device units), the pixel size of the print image to ask
// for, the part of that image the draw shows, and for each band the pixels
// needed and where they are drawn. For a gallery-wrap back image (the front
// with the four sides) also the whole and main rectangles, the side widths,
// the blur extent and which part of the image feeds a mirrored or blurred
// side band. Built complete at creation; band queries change nothing. Runs
// on the print thread that renders the page, one per image render.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/Size.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/printjob/ImageDraw.h"

#include <memory>

namespace qmk::model {

class ImageRequestCalc {
public:
    // trim: the draw's trim in pixels of the full image (all zero: the whole
    // image); transform: paper (1/100 mm) to device units; zoom: the print
    // image may be larger than its source; resolution in dots per inch.
    static std::shared_ptr<ImageRequestCalc>
    create(std::shared_ptr<ImageDraw> draw, const ImageSize& imageSize, const Rect& trim,
           std::shared_ptr<common::AffineTransform> transform, bool zoom,
           std::shared_ptr<Resolution> resolution);

    ImageRequestCalc(std::shared_ptr<ImageDraw> draw, const ImageSize& imageSize, const Rect& trim,
                     std::shared_ptr<common::AffineTransform> transform, bool zoom,
                     std::shared_ptr<Resolution> resolution);

    // The draw is the front with its sides of a gallery-wrap frame.
    bool isGalleryWrapBackImage() const;
    // The pixel size of the print image to ask for.
    std::shared_ptr<Size> getDstImageSize_px() const { return dstImageSize_; }
    // The part of the print image the draw shows; all zero: all of it.
    Rect dstWholeTrim_px() const { return dstWholeTrim_; }
    // Back image: the front face inside the whole trim.
    Rect dstMainRect_px() const { return dstMainRect_; }
    // Back image: the narrower of the side widths; 0 otherwise.
    int getDstOutsideLength_px() const;
    std::shared_ptr<RectDouble> dstImageDrawRect_gunit() const { return deviceDrawRect_; }

    // The draw lies wholly outside the band; touching edges count as outside.
    bool isImageDrawRectOutFromCanvasBandRect(const RectDouble& band, LaunchAppType) const;
    // The pixels of the print image the band needs, one pixel of margin
    // around, within the image.
    std::shared_ptr<Rect> getDstTrim_px(const RectDouble& band) const;
    // Where those pixels are drawn, in device units.
    RectDouble getDstTrimImageDrawRect_gunit(const RectDouble& band) const;
    // The pixels feeding the band, with the side effects' extra pixels, and
    // the band's offset inside them; empty without both out-parameters.
    std::shared_ptr<Rect> getSrcCropRect_px(const RectDouble& band, int* xOffset,
                                            int* yOffset) const;
    void getSrcCropOffsetInDstTrim_px(const RectDouble& band, int* xOffset, int* yOffset) const;
    // Back image: whether the band holds the front's first and last reached
    // borders; false without both out-parameters or for another draw.
    bool isMainRectFrameBorderInCanvasBandRect(const RectDouble& band, bool* first,
                                               bool* second) const;

    std::shared_ptr<ImageDraw> getImageDrawModel() const { return draw_; }
    std::shared_ptr<common::AffineTransform> getAffineTransform() const { return transform_; }
    std::shared_ptr<Resolution> getOutputResolution() const { return resolution_; }

    // The rectangle of a draw inside its slot; fit is turned for rotations 1
    // and 3 in place.
    static Rect getDstImageDrawRect_100mm(const Rect& slot, Size& fit, bool inscribed,
                                          ImageRotate rotate);

private:
    void calc();
    void calcForGWBackImage();
    Size pixelSizeOf(const Rect& drawRect) const;
    void clampToImage();
    int mirrorPattern(const Rect& t) const;
    Rect mirrorCrop(const Rect& t, int* xOffset, int* yOffset) const;
    Rect blurCrop(const Rect& t, int* xOffset, int* yOffset) const;

    ImageSize imageSize_;
    std::shared_ptr<RectDouble> deviceDrawRect_;
    Rect trim_;
    std::shared_ptr<ImageDraw> draw_;
    std::shared_ptr<common::AffineTransform> transform_;
    std::shared_ptr<Resolution> resolution_;
    std::shared_ptr<Size> dstImageSize_;
    Rect dstWholeTrim_;
    Rect dstMainRect_;
    int outsideLengthX_ = 0;
    int outsideLengthY_ = 0;
    int blurExtent_ = 0;
    bool zoom_ = false;
};

} // namespace qmk::model
