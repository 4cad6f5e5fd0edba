// The band geometry of one print image made by the band engines (contrast
// reproduction CRP, depth reproduction DRP, the HDR print engine HRP). Built
// once per print image: it asks the image processor for the engines' band
// layout, widens the requested trim to whole bands with their overlaps,
// maps that rectangle into the source when the image is enlarged for print,
// and tells the operation factory and the image processor where the
// requested part lies in the processed result.
//
// Rectangles are pixels of the print-size image (the destination) unless
// named source. For an unrotated image the four margins of a band layout,
// in record order, are the top, bottom, left and right overlaps; a rotated
// image permutes them (rotateOverlap).
#pragma once

#include "ipl/IplTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/PointValue.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class ImagePreProcessSetting;
class ImageProcessSetting;
class ImageProcessor;

class ImageDataCalc {
public:
    // The processor and the pre-process setting must outlive the object.
    // Runs the band queries (a DRP query registers the depth handle it made
    // for the placement) and the trim adjustment for the rotation (quarter
    // turns 0..3). drpData is the placement's depth information (may be
    // null) and must outlive the object.
    static std::shared_ptr<ImageDataCalc>
    create(ImageProcessor& processor, const ImagePreProcessSetting& preProcessSetting,
           std::shared_ptr<ImageProcessSetting> processSetting, int32_t imageId,
           int32_t imageItemId, int32_t filterId, const ImageSize& dstImageSize,
           const ImageRect& trim, const ImageSize& srcImageSize, const Resolution& outputResolution,
           const void* drpData, ImageRotate rotate);

    ImageDataCalc(const ImageDataCalc&) = delete;
    ImageDataCalc& operator=(const ImageDataCalc&) = delete;

    // Keeps the new depth information; when it is not null, asks for the
    // band layouts again and widens the trim for them.
    void initializeDrp(const void* drpData);

    int32_t getImageId() const { return imageId_; }
    int32_t getImageItemId() const { return imageItemId_; }
    int32_t getFilterId() const { return filterId_; }
    const Resolution& getOutputResolution() const { return outputResolution_; }
    // All zero when it was not obtained.
    const ipl::IplFilterBandParam& getBandParam() const { return bandParam_; }
    const ipl::IplFilterBandParam& getHrpBandParam() const { return hrpBandParam_; }
    bool hasBandParam() const { return hasBandParam_; }
    bool hasHrpBandParam() const { return hasHrpBandParam_; }
    // The rectangle to read from the source image; the same record as
    // getDstTrim_px unless the image is enlarged for a band engine.
    const std::shared_ptr<ImageRect>& getSrcTrim_px() const { return srcTrim_px_; }
    const std::shared_ptr<ImageSize>& getDstImageSize_px() const { return dstImageSize_px_; }
    // The requested trim widened to whole bands with their overlaps.
    const std::shared_ptr<ImageRect>& getDstTrim_px() const { return dstTrim_px_; }
    const std::shared_ptr<ImageSize>& getSrcImageSize_px() const { return srcImageSize_px_; }
    const std::shared_ptr<ImageRect>& getTrim() const { return trim_; }

    // Bands across and down the trim; 0 when neither CRP nor DRP is needed
    // or no band layout was obtained.
    uint32_t getFilterWidthBandCount() const;
    uint32_t getFilterHeightBandCount() const;
    // Where the trim starts in the widened trim; (0, 0) when neither CRP nor
    // DRP is needed.
    common::PointValue<int32_t> getFilterStartPoint() const;
    // The sides of the trim with image beyond them: bit 0 left, 8 top, 16
    // right, 24 bottom; 0 when neither CRP nor DRP is needed or no band
    // layout was obtained.
    uint32_t getFilterOerlapInfo() const;
    // Where the requested trim lies in a processed image of that size; all
    // zero when nothing was widened or it does not fit.
    ImageRect getImageValidRect(const ImageSize& size) const;
    // The source rectangle the HDR print engine reads for rect (with the
    // HRP overlaps, inside the image) and where rect lies in it; without an
    // HRP band layout rect itself and an empty valid rectangle. Either
    // output may be null.
    void getHrpSrcTrim_px(const ImageRect& rect, ImageRotate rotate, ImageRect* srcTrim,
                          ImageRect* validRect) const;
    // Permutes four overlap values, given in record order, for the rotation
    // so that they read top, bottom, left, right; a rotation outside 0..3
    // gives zeros. Nothing happens when a pointer is null.
    static void rotateOverlap(ImageRotate rotate, uint32_t* a, uint32_t* b, uint32_t* c,
                              uint32_t* d);

private:
    ImageDataCalc(ImageProcessor& processor, const ImagePreProcessSetting& preProcessSetting,
                  std::shared_ptr<ImageProcessSetting> processSetting, int32_t imageId,
                  int32_t imageItemId, int32_t filterId, const ImageSize& dstImageSize,
                  const ImageRect& trim, const ImageSize& srcImageSize,
                  const Resolution& outputResolution, const void* drpData, ImageRotate rotate);

    bool isFiltering() const;
    void queryBandParams();
    void adjustTrim();

    ImageProcessor& processor_;
    const ImagePreProcessSetting& preProcessSetting_;
    std::shared_ptr<ImageProcessSetting> processSetting_;
    int32_t imageItemId_;
    int32_t filterId_;
    std::shared_ptr<ImageRect> trim_;
    Resolution outputResolution_;
    ipl::IplFilterBandParam bandParam_;
    ipl::IplFilterBandParam hrpBandParam_;
    bool hasBandParam_ = false;
    bool hasHrpBandParam_ = false;
    const void* drpData_;
    int32_t imageId_;
    std::shared_ptr<ImageRect> srcTrim_px_;
    std::shared_ptr<ImageSize> dstImageSize_px_;
    std::shared_ptr<ImageRect> dstTrim_px_;
    std::shared_ptr<ImageSize> srcImageSize_px_;
    ImageRotate rotate_;
};

} // namespace qmk::model
