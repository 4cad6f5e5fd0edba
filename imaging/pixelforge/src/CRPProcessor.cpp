#include "CRPProcessor.h"

#include "ExternalLibraryHandleManager.h"
#include "FilterImageCreator.h"
#include "HandleInformation.h"
#include "ImageResizer.h"

#include "hlf/HLF.h"

#include <mutex>
#include <vector>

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
    HandleInformation::BandBuffers own;
    std::unique_lock<std::mutex> held(record->bandBuffers().lock, std::try_to_lock);
    HandleInformation::BandBuffers& buffers = held.owns_lock() ? record->bandBuffers() : own;
    XIP_IMAGEINFO src{};
    size_t bytes = 0;
    FilterPadding padding;
    if (!FilterImageCreator::createFilterSrcImageInfo(param_.bandParam,
                                                      param_.filterImageCreateParam, *work, src,
                                                      bytes, padding, buffers.source)) {
        return kIplInvalid;
    }
    // The engine writes the band rectangle; only that part is read back.
    if (buffers.result.capacity() < bytes) {
        buffers.result = BandBuffer();
    }
    buffers.result.resize(bytes);
    XIP_IMAGEINFO out = src;
    out.pixels = buffers.result.data();
    const XIP_TANSBANDINFO rect =
        FilterImageCreator::createBandInfo(param_.bandParam, param_.filterImageCreateParam);
    if (HLF_ExecBand(handle, &src, &out, &rect) != HLF_OK) {
        return kIplEngine;
    }
    FilterImageCreator::copyBandResult(buffers.result.data(), out.width, out.height,
                                       work->getBytesPerPx(), padding, rect, work->colorSpace(),
                                       work->paddingUnit(), *output);
    output->colorProfile() = work->colorProfile();
    return kIplSuccess;
}

} // namespace ipl
