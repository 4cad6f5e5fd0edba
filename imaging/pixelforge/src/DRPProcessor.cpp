/*
 * Runs the depth engine in three kinds of step, chosen by the record's process type: turning a
 * depth map into a mask, making a mask from an RGB image, and applying a mask to one band.
 * validateParam checks what the chosen step needs, and executeProcess then relies on it, above all
 * on the mask image being present. Masks are made without a handle, whereas a band looks up its
 * engine handle by id and holds that record until it returns. Both band types end in processBand;
 * the analysis type first cuts its part out of the whole mask.
 */
#include "DRPProcessor.h"

#include "ExternalLibraryHandleManager.h"
#include "FilterImageCreator.h"
#include "HandleInformation.h"
#include "ImageResizer.h"

#include "drp/DRP.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ipl {

namespace {

// One zero side is enough to fail: 0 by 100 counts as empty.
bool Nonzero(IplSize s) {
    return s.width != 0 && s.height != 0;
}

XIP_IMAGEINFO Describe(const IplImage& image, uint32_t channels, uint32_t bits, uint32_t order) {
    return FilterImageCreator::describeImage(image, channels, bits, order, 3);
}

} // namespace

int32_t DRPProcessor::getBandParameter(void* handle, IplFilterBandParam* band) {
    if (handle == nullptr || band == nullptr) {
        return kIplInvalid;
    }
    // The engine fills a local record, and the caller's one is assigned after success, so a
    // failure leaves it as it was.
    XIP_BANDINFO info{};
    if (DRP_GetParametersForBandProcessing(handle, &info) != DRP_OK) {
        return kIplEngine;
    }
    *band = FilterImageCreator::bandParamOf(info);
    return kIplSuccess;
}

// The engine gets the address of this function's own copy of the pointer, so the caller's variable
// is not changed and must not be used afterwards.
void DRPProcessor::releaseHandle(void* handle) {
    if (handle != nullptr) {
        DRP_Terminate(&handle);
    }
}

// The block comes without a length, so the caller must point to a whole depth record.
bool DRPProcessor::canUseDRP(const void* depthInfo) {
    return depthInfo != nullptr &&
           DRP_IsValidDRPParams(static_cast<const tagDRP_PROCESS_INFO*>(depthInfo)) == DRP_OK;
}

int32_t DRPProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // Every byte of the output is written by the band (or the mask replaces
    // the buffer), so it is not cleared first.
    return sameFormatForOverwrite(input, output);
}

// The image itself is not examined; each process type asks for just the parameters its step reads.
int32_t DRPProcessor::validateParam(const IplImage&) {
    const IplFilterBandParam& b = param_.bandParam;
    switch (param_.processType) {
    case kIplDRPMaskPreprocess:
        // The engine reads the depth record whole: a shorter block is refused
        // here (a missing one is the engine's to refuse).
        if (param_.preprocessInfo != nullptr &&
            param_.preprocessInfoLength < sizeof(tagDRP_PROCESS_INFO)) {
            return kIplInvalid;
        }
        return Nonzero(param_.maskSourceSize) && Nonzero(param_.maskTargetSize) ? kIplSuccess
                                                                                : kIplInvalid;
    case kIplDRPMaskCreate:
        return kIplSuccess;
    case kIplDRPMainLumeq:
    case kIplDRPMainAnalysis:
        // The margins must be nonzero as well as the unit size. The mask pointer is tested here
        // because executeProcess and processBandWithAnalysisMask dereference it without a further
        // test.
        return b.unitWidth && b.unitHeight && b.marginTop && b.marginBottom && b.marginLeft &&
                       b.marginRight && Nonzero(param_.sourceSize) && Nonzero(param_.scaledSize) &&
                       param_.bandValues[5] && param_.bandValues[6] && param_.maskImage != nullptr
                   ? kIplSuccess
                   : kIplInvalid;
    default:
        return kIplInvalid;
    }
}

int32_t DRPProcessor::executeProcess(const IplImage& input, IplImage* output) {
    switch (param_.processType) {
    case kIplDRPMaskPreprocess:
        return preprocessMask(input, output);
    case kIplDRPMaskCreate:
        return createMask(input, output);
    case kIplDRPMainLumeq:
        return processBand(input, *param_.maskImage, output);
    case kIplDRPMainAnalysis:
        return processBandWithAnalysisMask(input, output);
    default:
        return kIplInvalid;
    }
}

int32_t DRPProcessor::preprocessMask(const IplImage& input, IplImage* output) {
    // The map is read in place unless it has to be resized first.
    const IplImage* work = &input;
    IplImage resized;
    if (param_.maskSourceSize.width != param_.maskTargetSize.width ||
        param_.maskSourceSize.height != param_.maskTargetSize.height) {
        // The resizer fills a target of the size it is given.
        resized = ImageResizer::targetFor(param_.maskTargetSize, input);
        const IplRect from{0, 0, param_.maskSourceSize.width, param_.maskSourceSize.height};
        const IplRect to{0, 0, param_.maskTargetSize.width, param_.maskTargetSize.height};
        if (!ImageResizer::create(0)->resize(param_.maskSourceSize, param_.maskTargetSize, from, to,
                                             input, &resized)) {
            return kIplSetup;
        }
        work = &resized;
    }
    // The result is built in a local image and moved out after the engine succeeds, so a failure
    // here leaves the output untouched.
    IplImage dst;
    if (allocate(&dst, work->imageSize(), work->colorSpace(), work->paddingUnit(),
                 work->colorProfile()) != kIplSuccess) {
        return kIplNoMemory;
    }
    const XIP_IMAGEINFO src = Describe(*work, 1, 8, 0);
    const XIP_IMAGEINFO out = Describe(dst, 1, 8, 0);
    // The depth record may be null at this point, since validateParam refuses a short block but
    // lets a missing one through.
    if (DRP_PreprocessMask(&src, &out,
                           static_cast<const tagDRP_PROCESS_INFO*>(param_.preprocessInfo)) != 0) {
        return kIplEngine;
    }
    *output = std::move(dst);
    return kIplSuccess;
}

// The mask has the input's size but is 8-bit gray without padding, whatever the format of the
// input.
int32_t DRPProcessor::createMask(const IplImage& input, IplImage* output) {
    const XIP_IMAGEINFO src = Describe(input, 3, input.colorSpace() == kIplRGB8 ? 8 : 16, 1);
    IplImage mask;
    if (allocate(&mask, input.imageSize(), kIplGray8, 0, IplColorProfile()) != kIplSuccess) {
        return kIplNoMemory;
    }
    const XIP_IMAGEINFO out = Describe(mask, 1, 8, 0);
    int result;
    // Focus information takes precedence: when it is given, the HDR values are not looked at.
    if (param_.focusInfo != nullptr) {
        result = DRP_GenerateDRPMask(&src, &out, nullptr,
                                     static_cast<const DRP_FOCUS_INFO*>(param_.focusInfo));
    } else {
        // One nonzero luminance is enough: a minimum of 0 with a maximum of 1000 passes the values
        // on. With both at 0 the engine gets null, and gammaType is dropped with them.
        const bool hdr = param_.hdrInfo.minLuminance != 0 || param_.hdrInfo.maxLuminance != 0;
        const DRP_HDR_VALUES values{param_.hdrInfo.gammaType, param_.hdrInfo.minLuminance,
                                    param_.hdrInfo.maxLuminance};
        result = DRP_GenerateDRPMask_Wrapper(&src, &out, hdr ? &values : nullptr, nullptr);
    }
    if (result != 0) {
        return kIplEngine;
    }
    *output = std::move(mask);
    return kIplSuccess;
}

// Scales the band if needed, then takes one of two routes: straight from the band into the output,
// or through padded copies in scratch buffers when the formats, sizes or buffers rule the direct
// route out.
int32_t DRPProcessor::processBand(const IplImage& input, const IplImage& mask, IplImage* output) {
    // Held to the end, so that a release on another thread waits for the band.
    const auto record = ExternalLibraryHandleManager::instance().record(param_.handleId);
    void* handle = record ? record->DRPHandle() : nullptr;
    if (handle == nullptr) {
        return kIplInvalid;
    }
    const IplImage* work = &input;
    const IplImage* maskWork = &mask;
    IplImage resized, resizedMask;
    const IplRect& s = param_.sourceRect;
    const IplRect& t = param_.scaledRect;
    // Sizes alone decide: two rectangles of 512 by 512 at different positions need no resize.
    if (s.width != t.width || s.height != t.height) {
        resized = ImageResizer::targetFor(param_.bandScaledSize, input);
        if (!ImageResizer::create(0)->resize(param_.sourceSize, param_.scaledSize, s, t, input,
                                             &resized)) {
            return kIplSetup;
        }
        work = &resized;
        // A mask that already has the scaled size is used as it is. This is how the mask cut by
        // processBandWithAnalysisMask avoids being scaled a second time.
        if (mask.imageSize().width != t.width || mask.imageSize().height != t.height) {
            resizedMask = ImageResizer::targetFor(param_.bandScaledSize, mask);
            if (!ImageResizer::create(0)->resize(param_.sourceSize, param_.scaledSize, s, t, mask,
                                                 &resizedMask)) {
                return kIplSetup;
            }
            maskWork = &resizedMask;
        }
    }
    // A 16-bit RGB band with an 8-bit mask of its size is read as it is: where
    // the kernels reach past the band, the engine repeats its edge pixels
    // as the padded copy would, so the band rectangle comes out the same
    // written straight into the output.
    const IplSize size = work->imageSize();
    // The kernels read neighbouring pixels, so the direct route also needs source and output to be
    // different buffers. A call where they are the same goes through the scratch result below.
    if (work->colorSpace() == kIplRGB16 && maskWork->colorSpace() == kIplGray8 &&
        maskWork->imageSize().width == size.width && maskWork->imageSize().height == size.height &&
        output->data() != work->data()) {
        XIP_TANSBANDINFO rect{};
        bool any = false;
        if (!FilterImageCreator::holdsPixels(*maskWork) ||
            !FilterImageCreator::sourceBandRect(param_.bandParam, param_.filterImageCreateParam,
                                                *work, rect, any)) {
            return kIplInvalid;
        }
        if (!FilterImageCreator::prepareBandOutput(*work, rect, any, *output)) {
            return kIplNoMemory;
        }
        // Without a band rectangle to process, the engine is not called; the prepared output still
        // counts as success.
        if (any) {
            const XIP_IMAGEINFO src = Describe(*work, 3, 16, 1);
            const XIP_IMAGEINFO srcMask = Describe(*maskWork, 1, 8, 0);
            const XIP_IMAGEINFO dst = Describe(*output, 3, 16, 1);
            if (DRP_ApplyDRPForEachBand(handle, &src, &srcMask, &rect, &dst) != 0) {
                return kIplEngine;
            }
        }
        output->colorProfile() = work->colorProfile();
        return kIplSuccess;
    }
    // One band at a time can use the scratch buffers kept with the handle. A second thread that
    // finds them taken does not wait but works in its own, which end with the call. The lock lasts
    // until the return, so it also covers copying the result out.
    HandleInformation::BandBuffers own;
    std::unique_lock<std::mutex> held(record->bandBuffers().lock, std::try_to_lock);
    HandleInformation::BandBuffers& buffers = held.owns_lock() ? record->bandBuffers() : own;
    XIP_IMAGEINFO src{}, srcMask{};
    size_t bytes = 0, maskBytes = 0;
    FilterPadding padding, maskPadding;
    if (!FilterImageCreator::createFilterSrcImageInfo(param_.bandParam,
                                                      param_.filterImageCreateParam, *work, src,
                                                      bytes, padding, buffers.source) ||
        !FilterImageCreator::createFilterSrcMaskInfo(
            param_.bandParam, param_.filterImageCreateParam, *maskWork, srcMask, maskBytes,
            maskPadding, buffers.mask)) {
        return kIplInvalid;
    }
    // The engine writes the band rectangle; only that part is read back.
    if (buffers.result.capacity() < bytes) {
        // Starting from an empty buffer lets the old block go before the larger one is requested,
        // and leaves no old bytes for the resize to copy.
        buffers.result = BandBuffer();
    }
    buffers.result.resize(bytes);
    // The result shares the padded source's layout and differs in its pixel pointer alone, so the
    // same band rectangle and padding fit both.
    XIP_IMAGEINFO out = src;
    out.pixels = buffers.result.data();
    const XIP_TANSBANDINFO rect =
        FilterImageCreator::createBandInfo(param_.bandParam, param_.filterImageCreateParam);
    if (DRP_ApplyDRPForEachBand(handle, &src, &srcMask, &rect, &out) != 0) {
        return kIplEngine;
    }
    if (!FilterImageCreator::copyBandResult(buffers.result.data(), out.width, out.height,
                                            work->getBytesPerPx(), padding, rect,
                                            work->colorSpace(), work->paddingUnit(), *output)) {
        return kIplNoMemory;
    }
    output->colorProfile() = work->colorProfile();
    return kIplSuccess;
}

// The whole mask is stretched over the whole scaled image, and only the part under scaledRect is
// produced. With a mask of 400 by 300, a scaled image of 4000 by 3000 and a scaledRect of 1000 by
// 500, a piece of 100 by 50 mask pixels becomes a mask of 1000 by 500.
int32_t DRPProcessor::processBandWithAnalysisMask(const IplImage& input, IplImage* output) {
    const IplImage& whole = *param_.maskImage;
    IplImage maskWork =
        ImageResizer::targetFor(IplSize{param_.scaledRect.width, param_.scaledRect.height}, whole);
    const IplRect from{0, 0, whole.imageSize().width, whole.imageSize().height};
    if (!ImageResizer::create(0)->resize(whole.imageSize(), param_.scaledSize, from,
                                         param_.scaledRect, whole, &maskWork)) {
        return kIplSetup;
    }
    return processBand(input, maskWork, output);
}

} // namespace ipl
