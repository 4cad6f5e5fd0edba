// The framework operations of the pre-print and print paths.
#include "qmk/image/IplOperationFactory.h"

#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageDataCalc.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::model {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr uint32_t kScreenDotsPerInch = 72;

// The cast forces a floating division: 3000 pixels at 300 dots per inch are 10 inches, so 254 mm.
// A resolution of 0 gives 0 mm instead of a division by zero.
double millimetres(uint32_t pixels, uint32_t dotsPerInch) {
    return dotsPerInch == 0 ? 0.0 : pixels / static_cast<double>(dotsPerInch) * kMillimetresPerInch;
}

// The casts drop the sign: a negative coordinate would turn into a huge unsigned one, so
// rectangles passed here must not start left of or above the origin.
ipl::IplRect iplRect(const ImageRect& rect) {
    return {static_cast<uint32_t>(rect.left), static_cast<uint32_t>(rect.top),
            static_cast<uint32_t>(rect.width), static_cast<uint32_t>(rect.height)};
}

ipl::IplSize iplSize(const ImageSize& size) {
    return {size.width, size.height};
}

ipl::IplBandHdrInfo iplBandHdrInfo(const BandHdrInfo& band) {
    ipl::IplBandHdrInfo info;
    info.gammaType = static_cast<uint32_t>(band.gammaType);
    info.minLuminance = band.value1;
    info.maxLuminance = band.value2;
    return info;
}

// The band fields the contrast and depth band records share, from the
// geometry and the band image (whose source rectangle says where it lies in
// the full image; all zero: the whole image).
template <class Record>
void fillBandFields(const ImageDataCalc& calc, const ImageData& band, Record& record) {
    // The sizes and trims are read through pointers, so calc must already hold them. The callers
    // turn away a null calc or one without a band layout before they come here.
    record.bandParam = calc.getBandParam();
    const ImageRect& dstTrim = *calc.getDstTrim_px();
    record.sourceSize = iplSize(*calc.getSrcImageSize_px());
    record.scaledSize = iplSize(*calc.getDstImageSize_px());
    // This is the size of the trimmed target, not of the one band; the band's own size goes into
    // bandValues[2] and [3].
    record.bandScaledSize = {static_cast<uint32_t>(dstTrim.width),
                             static_cast<uint32_t>(dstTrim.height)};
    const ImageRect& where = band.sourceRect();
    // The band's place is given relative to the trimmed area: a left of 1200 with a trim left of
    // 200 gives 1000. A coordinate of 0 stays 0 rather than going negative and wrapping in the
    // cast.
    record.bandValues[0] = where.left != 0 ? static_cast<uint32_t>(where.left - dstTrim.left) : 0;
    record.bandValues[1] = where.top != 0 ? static_cast<uint32_t>(where.top - dstTrim.top) : 0;
    // An all-zero rectangle marks a band that is the whole image, so the size comes from the image
    // itself; the rectangle would give 0 by 0.
    if (where.isZero()) {
        record.bandValues[2] = band.imageSize().width;
        record.bandValues[3] = band.imageSize().height;
    } else {
        record.bandValues[2] = static_cast<uint32_t>(where.width);
        record.bandValues[3] = static_cast<uint32_t>(where.height);
    }
    record.bandValues[4] = static_cast<uint32_t>(calc.getFilterId());
    record.bandValues[5] = calc.getOutputResolution().horizontal;
    record.bandValues[6] = calc.getOutputResolution().vertical;
    const common::PointValue<int32_t> start = calc.getFilterStartPoint();
    ipl::FilterImageCreateParam& cut = record.filterImageCreateParam;
    cut.startX = static_cast<uint32_t>(start.x);
    cut.startY = static_cast<uint32_t>(start.y);
    cut.widthBandCount = calc.getFilterWidthBandCount();
    cut.heightBandCount = calc.getFilterHeightBandCount();
    // One flag byte per side, each from its own bit.
    const uint32_t overlaps = calc.getFilterOerlapInfo();
    // Each flag sits in the lowest bit of its own byte: 0x01000001 sets left and bottom and leaves
    // top and right at 0.
    cut.overlapLeft = (overlaps >> 0) & 1u;
    cut.overlapTop = (overlaps >> 8) & 1u;
    cut.overlapRight = (overlaps >> 16) & 1u;
    cut.overlapBottom = (overlaps >> 24) & 1u;
    record.sourceRect = iplRect(*calc.getSrcTrim_px());
    record.scaledRect = iplRect(dstTrim);
}

// The HDR print parameters; none when the printer profile cannot be read
// (none chosen, or the file is gone).
std::unique_ptr<ipl::IplHRPParam> hrpParam(ipl::IplHRPProcessType type,
                                           const ImageProcessSetting& s, const uint8_t* metadata,
                                           uint32_t metadataSize, const BandHdrInfo& band,
                                           double widthMm, double heightMm) {
    // Only runtime_error becomes a null result; anything else, such as a failed allocation, goes
    // on to the caller.
    try {
        return std::make_unique<ipl::IplHRPParam>(
            type, s.printerProfilePath(), metadata, metadataSize, iplBandHdrInfo(band),
            IPLParamConverter::convertLuminanceType(s.needLRP(), s.lrpEffect()), widthMm, heightMm,
            IPLParamConverter::convertColorMode(s.colorMode()),
            IPLParamConverter::convertMatchingMethodID(s.printerProfileRenderingIntent()),
            s.needLRP(), s.isPrint(), s.needBlackPointCompensation());
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// A null parameter set passes through as a null operation, so callers can wrap the result of
// hrpParam without testing it.
std::shared_ptr<ipl::IplOperation> operationOf(std::unique_ptr<ipl::IplHRPParam> param) {
    if (!param) {
        return nullptr;
    }
    return std::make_shared<ipl::IplOperation>(std::move(*param));
}

} // namespace

std::shared_ptr<ipl::IplOperation>
IplOperationFactory::createBitConvertOperation(ipl::IplDepth depth) const {
    ipl::IplBitConvertParam param;
    param.depth = depth;
    return std::make_shared<ipl::IplOperation>(param);
}

// Gives at most one operation: a profile conversion if matching is needed, else a bit conversion
// if the settings ask for one. Null therefore has two meanings that only result tells apart: 0 for
// nothing to do, 3 for a matching that failed.
std::shared_ptr<ipl::IplOperation>
IplOperationFactory::createColorMatchingOperation(const ImageProcessSetting& s,
                                                  const ImageData& image, int* result) const {
    if (result) {
        *result = 0;
    }
    const ColorFormat format = image.imageDataSpec().colorFormat;
    if (s.needColorMatching(format)) {
        const ColorProfileParam target = s.colorMatchingParam(format);
        try {
            // The conversion also brings the image to the output depth.
            return std::make_shared<ipl::IplOperation>(ipl::IplProfileConvertParam(
                IPLParamConverter::convertColorSpace(s.outputColorFormat(), s.outputBitDepth()),
                target.getProfilePath(),
                IPLParamConverter::convertMatchingMethodID(target.getRenderingIntent()),
                target.getBlackPointCompensation(), s.isPrint()));
        } catch (const std::runtime_error&) {
            // Needed but not possible: the image must not go on unmatched.
            if (result) {
                *result = 3;
            }
            return nullptr;
        }
    }
    if (s.needBitConvert(image.imageDataSpec().bitDepth)) {
        return createBitConvertOperation(IPLParamConverter::convertDepth(s.outputBitDepth()));
    }
    return nullptr;
}

// Whether the adjustment applies is passed on to the converter as a flag, not decided here, so
// this method does not return null.
std::shared_ptr<ipl::IplOperation> IplOperationFactory::createColorAdjustmentOperation(
    const ImageProcessSetting& s, const ImageData& image, AnchorPointBuff* master,
    AnchorPointBuff* red, AnchorPointBuff* green, AnchorPointBuff* blue,
    AnchorPointBuff* gray) const {
    ipl::IplColorAdjustmentParam param;
    IPLParamConverter::convertColorAdjustmentParam(
        s.isPrint(), s.colorMode(), image.imageDataSpec().colorFormat, s.needSoftProof(),
        image.imageDataSpec().bitDepth, s.correctionSettings(), s.needApplyColorAdjustmentParam(),
        master, red, green, blue, gray, &param);
    return std::make_shared<ipl::IplOperation>(param);
}

// The processor keeps the handle under image id, item id and the CRP type. The first band creates
// and registers it, and later bands of the same item find it again, so they share one handle.
std::shared_ptr<ipl::IplOperation>
IplOperationFactory::createCrpPrintOperation(const std::shared_ptr<ImageDataCalc>& calc,
                                             const ImageData& band) {
    // Without a band layout the bands cannot be cut.
    if (!calc || !calc->hasBandParam()) {
        return nullptr;
    }
    int id = processor_.getHandleId(calc->getImageId(), calc->getImageItemId(),
                                    ImageProcessingType::CRP);
    if (id == -1) {
        const ImageSize& dst = *calc->getDstImageSize_px();
        const Resolution& res = calc->getOutputResolution();
        // On failure nothing is registered, so the next band tries to create the handle again.
        if (processor_.createCrpHandle(band.imageSize().width, band.imageSize().height, dst.width,
                                       dst.height, res.horizontal, res.vertical,
                                       static_cast<unsigned>(calc->getFilterId()), &id) != 0) {
            return nullptr;
        }
        // Registration has to follow the creation, which is what sets id; without it each band
        // would create a handle of its own.
        processor_.registerHandleId(id, calc->getImageId(), calc->getImageItemId(),
                                    ImageProcessingType::CRP);
    }
    ipl::IplCRPParam param;
    fillBandFields(*calc, band, param);
    param.handleId = id;
    return std::make_shared<ipl::IplOperation>(param);
}

std::shared_ptr<ipl::IplOperation> IplOperationFactory::createDrpPrePrintOperation(
    const std::vector<std::shared_ptr<AdditionalData>>& data, const ImageSize& printSize,
    const ImageID&, int32_t, const ImageData& image) const {
    ipl::IplDRPParam param;
    param.processType = ipl::kIplDRPMaskPreprocess;
    for (const auto& entry : data) {
        // The first raw entry with metadata wins; if there is none, the preprocess fields keep
        // their defaults and the operation is still returned. The record gets a bare pointer, not
        // a share in the ownership, so the metadata must stay alive for as long as the pointer is
        // used.
        if (entry && entry->type() == AdditionalDataType::DepthCapableRaw && entry->metaData()) {
            param.preprocessInfo = entry->metaData()->data();
            param.preprocessInfoLength = static_cast<size_t>(entry->metaData()->dataSize());
            break;
        }
    }
    param.maskSourceSize = iplSize(image.imageSize());
    param.maskTargetSize = iplSize(printSize);
    return std::make_shared<ipl::IplOperation>(param);
}

// Without HDR the record carries just the process type, and data and band are ignored. With HDR,
// absent metadata becomes a null focusInfo while the luminance range is still set.
std::shared_ptr<ipl::IplOperation>
IplOperationFactory::createDAMaskOperation(const std::vector<std::shared_ptr<AdditionalData>>& data,
                                           const BandHdrInfo& band, bool withHdr) const {
    ipl::IplDRPParam param;
    param.processType = ipl::kIplDRPMaskCreate;
    if (withHdr) {
        const std::shared_ptr<MetaData> metadata = IPLParamConverter::getMetaData(data);
        param.focusInfo = metadata ? metadata->data() : nullptr;
        param.hdrInfo = iplBandHdrInfo(band);
    }
    return std::make_shared<ipl::IplOperation>(param);
}

std::shared_ptr<ipl::IplOperation> IplOperationFactory::createDrpPrintOperation(
    ipl::IplDRPProcessType type, const std::shared_ptr<ImageDataCalc>& calc, const void* drpInfo,
    ipl::IplImage* mask, const ImageData& band) const {
    if (!calc || !calc->hasBandParam()) {
        return nullptr;
    }
    ipl::IplDRPParam param;
    param.processType = type;
    param.preprocessInfo = drpInfo;
    // The handle is only looked up here, not created as on the CRP path, so it has to be
    // registered beforehand.
    param.handleId = processor_.getHandleId(calc->getImageId(), calc->getImageItemId(),
                                            ImageProcessingType::DRP);
    fillBandFields(*calc, band, param);
    param.maskImage = mask;
    return std::make_shared<ipl::IplOperation>(param);
}

std::shared_ptr<ipl::IplOperation>
IplOperationFactory::createHdrPrintOperation(const ImageProcessSetting& s, const uint8_t* metadata,
                                             uint32_t metadataSize, const BandHdrInfo& band,
                                             const ImageSize& size, const Resolution& res) const {
    double width = 0.0;
    double height = 0.0;
    // For print the size follows from the output resolution, otherwise from 72 dots per inch with
    // a floor of 1 mm: 720 pixels give 254 mm, while 2 pixels would give about 0.7 and are raised
    // to 1.
    if (s.isPrint()) {
        width = millimetres(size.width, res.horizontal);
        height = millimetres(size.height, res.vertical);
    } else {
        width = std::max(1.0, millimetres(size.width, kScreenDotsPerInch));
        height = std::max(1.0, millimetres(size.height, kScreenDotsPerInch));
    }
    return operationOf(
        hrpParam(ipl::kIplHRPWholeImage, s, metadata, metadataSize, band, width, height));
}

// Returns the parameter set itself rather than an operation, and passes no metadata. The size
// comes from the resolution even when the settings are not for print.
std::shared_ptr<ipl::IplHRPParam>
IplOperationFactory::createPreHdrPrintParam(const ImageProcessSetting& s, const ImageData&,
                                            const BandHdrInfo& band, const ImageSize& printSize,
                                            const Resolution& res) const {
    return hrpParam(ipl::kIplHRPPrePrint, s, nullptr, 0, band,
                    millimetres(printSize.width, res.horizontal),
                    millimetres(printSize.height, res.vertical));
}

std::shared_ptr<ipl::IplOperation> IplOperationFactory::createBandHdrPrintOperation(
    void* analysedHandle, const ImageProcessSetting& s, const BandHdrInfo& band,
    const ImageSize& fullSize, const ImageRect& bandRect, const ImageRect& srcTrim,
    const ImageRect& dstTrim, const ipl::IplFilterBandParam& hrpBand, const Resolution& res,
    const std::shared_ptr<ImageDataCalc>&, const ImageRect& validRect) const {
    // The physical size is that of the whole trimmed target, not of the band, so bands with the
    // same dstTrim get the same value.
    std::unique_ptr<ipl::IplHRPParam> param =
        hrpParam(ipl::kIplHRPBand, s, nullptr, 0, band,
                 millimetres(static_cast<uint32_t>(dstTrim.width), res.horizontal),
                 millimetres(static_cast<uint32_t>(dstTrim.height), res.vertical));
    if (!param) {
        return nullptr;
    }
    param->setAnalizedHrpHandle(analysedHandle);
    param->setBandParam(hrpBand);
    param->setFullImageSize_px_(iplSize(fullSize));
    param->setBandRect_px(iplRect(bandRect));
    ipl::FilterImageCreateParam cut;
    cut.startX = static_cast<uint32_t>(srcTrim.left);
    cut.startY = static_cast<uint32_t>(srcTrim.top);
    // These two carry the width and height of the valid rectangle, unlike in fillBandFields, where
    // they hold the filter's band counts.
    cut.widthBandCount = static_cast<uint32_t>(validRect.width);
    cut.heightBandCount = static_cast<uint32_t>(validRect.height);
    // A side overlaps when source image remains beyond the trim there. With a full width of 1000,
    // a trim from 100 with width 900 ends at 1000 and sets no right flag; width 800 ends at 900
    // and sets it. The sums are done in 64 bits so that they cannot overflow.
    cut.overlapLeft = srcTrim.left > 0;
    cut.overlapTop = srcTrim.top > 0;
    cut.overlapRight = int64_t{srcTrim.left} + srcTrim.width < int64_t{fullSize.width};
    cut.overlapBottom = int64_t{srcTrim.top} + srcTrim.height < int64_t{fullSize.height};
    param->setFilterImageCreateParam(cut);
    return operationOf(std::move(param));
}

} // namespace qmk::model
