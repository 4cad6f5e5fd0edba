// The band geometry of a print image for the band engines.
#include "qmk/image/ImageDataCalc.h"

#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"

#include <algorithm>
#include <cmath>

namespace qmk::model {

namespace {

// Whole units covering length; 0 without a unit.
uint32_t unitsOver(int32_t length, uint32_t unit) {
    if (unit == 0 || length <= 0) {
        return 0;
    }
    // Rounds up: 1000 over a unit of 256 gives 4, and so does 1024. The sum is made in 64 bits so
    // that a length near the int32 limit can't overflow.
    return static_cast<uint32_t>((static_cast<int64_t>(length) + unit - 1) / unit);
}

// Takes edges, with right and bottom exclusive, and stores width and height. Callers keep right
// and bottom from falling below left and top.
ImageRect rectOf(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {static_cast<int32_t>(left), static_cast<int32_t>(top),
            static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
}

// The four margins of a band layout for the rotation, as top, bottom, left,
// right.
struct Overlaps {
    int64_t top;
    int64_t bottom;
    int64_t left;
    int64_t right;
};

// The margins become signed 64-bit values so that subtracting them from a position can go below 0
// instead of wrapping.
Overlaps rotated(const ipl::IplFilterBandParam& band, ImageRotate rotate) {
    uint32_t top = band.marginTop;
    uint32_t bottom = band.marginBottom;
    uint32_t left = band.marginLeft;
    uint32_t right = band.marginRight;
    ImageDataCalc::rotateOverlap(rotate, &top, &bottom, &left, &right);
    return {top, bottom, left, right};
}

} // namespace

ImageDataCalc::ImageDataCalc(ImageProcessor& processor,
                             const ImagePreProcessSetting& preProcessSetting,
                             std::shared_ptr<ImageProcessSetting> processSetting, int32_t imageId,
                             int32_t imageItemId, int32_t filterId, const ImageSize& dstImageSize,
                             const ImageRect& trim, const ImageSize& srcImageSize,
                             const Resolution& outputResolution, const void* drpData,
                             ImageRotate rotate)
    : processor_(processor)
    , preProcessSetting_(preProcessSetting)
    , processSetting_(std::move(processSetting))
    , imageItemId_(imageItemId)
    , filterId_(filterId)
    , trim_(std::make_shared<ImageRect>(trim))
    , outputResolution_(outputResolution)
    , drpData_(drpData)
    , imageId_(imageId)
    , dstImageSize_px_(std::make_shared<ImageSize>(dstImageSize))
    , dstTrim_px_(std::make_shared<ImageRect>(trim))
    , srcImageSize_px_(std::make_shared<ImageSize>(srcImageSize))
    , rotate_(rotate) {
    // Until adjustTrim has run, source and target share the requested trim. trim_ itself keeps the
    // request, and the band counts are based on it.
    srcTrim_px_ = dstTrim_px_;
}

std::shared_ptr<ImageDataCalc>
ImageDataCalc::create(ImageProcessor& processor, const ImagePreProcessSetting& preProcessSetting,
                      std::shared_ptr<ImageProcessSetting> processSetting, int32_t imageId,
                      int32_t imageItemId, int32_t filterId, const ImageSize& dstImageSize,
                      const ImageRect& trim, const ImageSize& srcImageSize,
                      const Resolution& outputResolution, const void* drpData, ImageRotate rotate) {
    std::shared_ptr<ImageDataCalc> calc(new ImageDataCalc(
        processor, preProcessSetting, std::move(processSetting), imageId, imageItemId, filterId,
        dstImageSize, trim, srcImageSize, outputResolution, drpData, rotate));
    // The order matters: adjustTrim widens by the margins and units that queryBandParams has just
    // stored.
    calc->queryBandParams();
    calc->adjustTrim();
    return calc;
}

void ImageDataCalc::initializeDrp(const void* drpData) {
    drpData_ = drpData;
    // A null pointer is stored but leaves the existing layout and trims as they are.
    if (drpData_) {
        queryBandParams();
        // The widened trim follows the layout it was made for.
        adjustTrim();
    }
}

// Gate for the filter geometry: without CRP or DRP the trim is not widened, and the band counts,
// start point, overlap bits and valid rectangle come back as 0 or empty.
bool ImageDataCalc::isFiltering() const {
    return processSetting_ && (processSetting_->needCRP() || processSetting_->needDRP());
}

void ImageDataCalc::queryBandParams() {
    // Cleared first, so a repeated query that fails can't leave the previous layout in force.
    bandParam_ = {};
    hrpBandParam_ = {};
    hasBandParam_ = false;
    hasHrpBandParam_ = false;
    if (processSetting_) {
        const bool da = preProcessSetting_.needDA();
        const bool crp = processSetting_->needCRP();
        const bool lumeq = !da && preProcessSetting_.needLUMEQ();
        // A failed query leaves the layout all zero.
        ipl::IplFilterBandParam band;
        // At most one of these two queries runs. DA takes precedence over LUMEQ, and either of
        // them rules out the CRP layout; both use the DRP query.
        if (!da && !lumeq && crp && processor_.getBandParamCrp(*processSetting_, &band) == 0) {
            bandParam_ = band;
            hasBandParam_ = true;
        }
        if ((da || lumeq) && processor_.getBandParamDrp(
                                 *processSetting_, imageId_, imageItemId_, srcImageSize_px_->width,
                                 srcImageSize_px_->height, dstImageSize_px_->width,
                                 dstImageSize_px_->height, outputResolution_.horizontal,
                                 outputResolution_.vertical, filterId_, drpData_, &band) == 0) {
            bandParam_ = band;
            hasBandParam_ = true;
        }
    }
    bool bandFlag = false;
    const bool hdr = preProcessSetting_.needHDR(&bandFlag);
    ipl::IplFilterBandParam hrp;
    // The HRP layout is kept apart from the filter layout and does not depend on processSetting_.
    // It needs HDR with the band flag set and is not asked for when printing a pattern.
    if (!preProcessSetting_.isPatternPrint() && bandFlag && hdr &&
        processor_.getBandParamHrp(imageId_, imageItemId_, &hrp) == 0) {
        hrpBandParam_ = hrp;
        hasHrpBandParam_ = true;
    }
}

void ImageDataCalc::adjustTrim() {
    const ImageRect& trim = *trim_;
    const ImageSize& dst = *dstImageSize_px_;
    const ImageSize& src = *srcImageSize_px_;
    const bool filtering = isFiltering();
    ImageRect widened = trim;
    // The right and bottom edges follow whole bands, not the trim's own size. With left 100, width
    // 1000, unit 256, margins of 16 and a 4000 wide target, left is 84 and right is 100 + 4 * 256
    // + 16 = 1140, so the width is 1056.
    if (filtering && hasBandParam_) {
        const Overlaps o = rotated(bandParam_, rotate_);
        const int64_t left = std::max<int64_t>(int64_t{trim.left} - o.left, 0);
        const int64_t top = std::max<int64_t>(int64_t{trim.top} - o.top, 0);
        const int64_t right = int64_t{trim.left} +
                              int64_t{getFilterWidthBandCount()} * bandParam_.unitWidth + o.right;
        const int64_t bottom = int64_t{trim.top} +
                               int64_t{getFilterHeightBandCount()} * bandParam_.unitHeight +
                               o.bottom;
        widened = rectOf(left, top, std::min<int64_t>(dst.width, right),
                         std::min<int64_t>(dst.height, bottom));
    }
    dstTrim_px_ = std::make_shared<ImageRect>(widened);
    srcTrim_px_ = dstTrim_px_;
    // Enlarged for print: the source pixels under the widened trim, one more
    // on each side for the resampling.
    if (filtering && src.isValid() && (src.width < dst.width || src.height < dst.height)) {
        // With a 2000 wide source for a 4000 wide target, sx is 2. The widened span from 84 to
        // 1140 becomes 42 to 570, and with the extra pixel 41 to 571, a width of 530.
        const double sx = static_cast<double>(dst.width) / src.width;
        const double sy = static_cast<double>(dst.height) / src.height;
        const ImageRect& d = widened;
        const int64_t x0 = static_cast<int64_t>(std::floor(d.left / sx)) - 1;
        const int64_t y0 = static_cast<int64_t>(std::floor(d.top / sy)) - 1;
        const int64_t x1 = static_cast<int64_t>(std::floor((int64_t{d.left} + d.width) / sx)) + 1;
        const int64_t y1 = static_cast<int64_t>(std::floor((int64_t{d.top} + d.height) / sy)) + 1;
        // Holds the origin on an existing source pixel, even when the trim starts at or beyond the
        // far edge.
        const int64_t left = std::min<int64_t>(std::max<int64_t>(x0, 0), int64_t{src.width} - 1);
        const int64_t top = std::min<int64_t>(std::max<int64_t>(y0, 0), int64_t{src.height} - 1);
        srcTrim_px_ = std::make_shared<ImageRect>(
            rectOf(left, top, std::min<int64_t>(src.width, x1), std::min<int64_t>(src.height, y1)));
    }
}

// Counts over the requested trim, not the widened one, because adjustTrim needs the count to do
// the widening. Without a layout the unit is 0 and so is the count.
uint32_t ImageDataCalc::getFilterWidthBandCount() const {
    return isFiltering() ? unitsOver(trim_->width, bandParam_.unitWidth) : 0;
}

uint32_t ImageDataCalc::getFilterHeightBandCount() const {
    return isFiltering() ? unitsOver(trim_->height, bandParam_.unitHeight) : 0;
}

common::PointValue<int32_t> ImageDataCalc::getFilterStartPoint() const {
    if (!isFiltering()) {
        return {};
    }
    // Where the requested area begins inside the widened one. This equals the margin, 100 - 84 =
    // 16, unless the image edge cut it short: a trim at 10 with a margin of 16 gives 10.
    return {trim_->left - dstTrim_px_->left, trim_->top - dstTrim_px_->top};
}

uint32_t ImageDataCalc::getFilterOerlapInfo() const {
    // Without a layout there are no bands to cut.
    if (!isFiltering() || !hasBandParam_) {
        return 0;
    }
    const ImageRect& trim = *trim_;
    const ImageSize& dst = *dstImageSize_px_;
    // Bits 0, 8, 16 and 24 stand for left, top, right and bottom, one in each byte. A bit is set
    // if the image goes on beyond the bands on that side.
    uint32_t bits = 0;
    if (trim.left > 0) {
        bits |= 1u << 0;
    }
    if (trim.top > 0) {
        bits |= 1u << 8;
    }
    // The end of the last whole band counts, not the end of the trim. Four bands of 256 from 100
    // end at 1124, so a target 1120 wide leaves the bit clear.
    if (int64_t{trim.left} + int64_t{getFilterWidthBandCount()} * bandParam_.unitWidth <
        dst.width) {
        bits |= 1u << 16;
    }
    if (int64_t{trim.top} + int64_t{getFilterHeightBandCount()} * bandParam_.unitHeight <
        dst.height) {
        bits |= 1u << 24;
    }
    return bits;
}

// The requested area in the coordinates of the widened image, whose real size is passed in. Empty
// if nothing was widened or if the area would not fit into that size.
ImageRect ImageDataCalc::getImageValidRect(const ImageSize& size) const {
    const ImageRect& trim = *trim_;
    if (!isFiltering() || trim == *dstTrim_px_) {
        return {};
    }
    const int64_t dx = int64_t{trim.left} - dstTrim_px_->left;
    const int64_t dy = int64_t{trim.top} - dstTrim_px_->top;
    if (dx < 0 || dy < 0 || trim.width + dx > size.width || trim.height + dy > size.height) {
        return {};
    }
    return {static_cast<int32_t>(dx), static_cast<int32_t>(dy), trim.width, trim.height};
}

void ImageDataCalc::getHrpSrcTrim_px(const ImageRect& rect, ImageRotate rotate, ImageRect* srcTrim,
                                     ImageRect* validRect) const {
    const ImageSize& dst = *dstImageSize_px_;
    const ImageSize& src = *srcImageSize_px_;
    // The target size is the limit only if it fits inside the source in both directions; otherwise
    // the source is.
    const ImageSize bound = dst.width <= src.width && dst.height <= src.height ? dst : src;
    // Without an HRP layout the rectangle passes through unwidened, and the empty valid rectangle
    // says that there is no margin to cut off. Either output pointer may be null.
    if (!hasHrpBandParam_) {
        if (srcTrim) {
            *srcTrim = rect;
        }
        if (validRect) {
            *validRect = {};
        }
        return;
    }
    const Overlaps o = rotated(hrpBandParam_, rotate);
    // The unclamped positions are kept because their sign later tells whether the margin was cut
    // off at the image edge.
    const int64_t fromLeft = int64_t{rect.left} - o.left;
    const int64_t fromTop = int64_t{rect.top} - o.top;
    const int64_t left = std::max<int64_t>(fromLeft, 0);
    const int64_t top = std::max<int64_t>(fromTop, 0);
    const int64_t right = std::min<int64_t>(int64_t{rect.left} + rect.width + o.right, bound.width);
    const int64_t bottom =
        std::min<int64_t>(int64_t{rect.top} + rect.height + o.bottom, bound.height);
    if (srcTrim) {
        *srcTrim = rectOf(left, top, right, bottom);
    }
    // With a margin of 16, a rectangle at 100 starts 16 pixels into the widened area. One at 10
    // would start at -6, is clamped to 0, and so lies 10 pixels in.
    if (validRect) {
        *validRect = {fromLeft < 0 ? rect.left : static_cast<int32_t>(o.left),
                      fromTop < 0 ? rect.top : static_cast<int32_t>(o.top), rect.width,
                      rect.height};
    }
}

// Reassigns the margins for the rotation, in the order top, bottom, left, right that rotated()
// uses. If any pointer is null, nothing is changed.
void ImageDataCalc::rotateOverlap(ImageRotate rotate, uint32_t* a, uint32_t* b, uint32_t* c,
                                  uint32_t* d) {
    if (!a || !b || !c || !d) {
        return;
    }
    // All four are read first, since the assignments below overwrite values that are still needed.
    const uint32_t va = *a;
    const uint32_t vb = *b;
    const uint32_t vc = *c;
    const uint32_t vd = *d;
    switch (rotate) {
    case 0:
        return;
    // Margins 1, 2, 3, 4 become 3, 4, 2, 1. Case 3 turns them into 4, 3, 1, 2 and is the exact
    // reverse of this one, so the two have to be changed together.
    case 1:
        *a = vc;
        *b = vd;
        *c = vb;
        *d = va;
        return;
    case 2:
        *a = vb;
        *b = va;
        *c = vd;
        *d = vc;
        return;
    case 3:
        *a = vd;
        *b = vc;
        *c = va;
        *d = vb;
        return;
    // An unknown rotation gives no margins at all, so the trim is not extended by any overlap.
    default:
        *a = *b = *c = *d = 0;
        return;
    }
}

} // namespace qmk::model
