#include "CRPProcessor.h"

#include "ExternalLibraryHandleManager.h"
#include "FilterImageCreator.h"
#include "HandleInformation.h"
#include "ImageResizer.h"

#include "hlf/HLF.h"

namespace ipl {

int32_t CRPProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // Every byte of the output is written by the band (or the mask replaces
    // the buffer), so it is not cleared first.
    return sameFormatForOverwrite(input, output);
}

int32_t CRPProcessor::getBandParameter(IplFilterBandParam* band) {
    if (band == nullptr) {
        return kIplInvalid;
    }
    XIP_BANDINFO info{};
    if (HLF_GetBandParam(&info) != HLF_OK) {
        return kIplEngine;
    }
    *band = FilterImageCreator::bandParamOf(info);
    return kIplSuccess;
}

void CRPProcessor::releaseHandle(void* handle) {
    if (handle != nullptr) {
        HLF_Done(&handle);
    }
}

int32_t CRPProcessor::validateParam(const IplImage& input) {
    const IplFilterBandParam& b = param_.bandParam;
    const IplSize in = input.imageSize();
    // The engine reads 16-bit RGB only; other formats are converted first.
    if (input.colorSpace() != kIplRGB16) {
        return kIplInvalid;
    }
    const bool complete = in.width != 0 && in.height != 0 && b.unitWidth && b.unitHeight &&
                          b.marginTop && b.marginBottom && b.marginLeft && b.marginRight &&
                          param_.sourceSize.width && param_.sourceSize.height &&
                          param_.scaledSize.width && param_.scaledSize.height &&
                          param_.bandValues[2] && param_.bandValues[3] && param_.bandValues[5] &&
                          param_.bandValues[6];
    return complete ? kIplSuccess : kIplInvalid;
}

int32_t CRPProcessor::executeProcess(const IplImage& input, IplImage* output) {
    // Held to the end, so that a release on another thread waits for the band.
    const auto record = ExternalLibraryHandleManager::instance().record(param_.handleId);
    void* handle = record ? record->CRPHandle() : nullptr;
    if (handle == nullptr) {
        return kIplInvalid;
    }
    const IplImage* work = &input;
    IplImage resized;
    const IplRect& s = param_.sourceRect;
    const IplRect& t = param_.scaledRect;
    if (s.width != t.width || s.height != t.height) {
        resized = ImageResizer::targetFor(param_.bandScaledSize, input);
        if (!ImageResizer::create(0)->resize(param_.sourceSize, param_.scaledSize, s, t, input,
                                             &resized)) {
            return kIplSetup;
        }
        work = &resized;
    }
    // The band is read as it is: where the kernel reaches past the band, the
    // engine repeats its edge pixels as the padded copy would, so the band
    // rectangle comes out the same written straight into the output.
    XIP_TANSBANDINFO rect{};
    bool any = false;
    if (!FilterImageCreator::sourceBandRect(param_.bandParam, param_.filterImageCreateParam, *work,
                                            rect, any)) {
        return kIplInvalid;
    }
    if (!FilterImageCreator::prepareBandOutput(*work, rect, any, *output)) {
        return kIplNoMemory;
    }
    if (any) {
        const XIP_IMAGEINFO src = FilterImageCreator::describeImage(*work, 3, 16, 1, 3);
        const XIP_IMAGEINFO dst = FilterImageCreator::describeImage(*output, 3, 16, 1, 3);
        if (HLF_ExecBand(handle, &src, &dst, &rect) != HLF_OK) {
            return kIplEngine;
        }
    }
    output->colorProfile() = work->colorProfile();
    return kIplSuccess;
}

} // namespace ipl
