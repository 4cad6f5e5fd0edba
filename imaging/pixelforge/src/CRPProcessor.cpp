#include "CRPProcessor.h"

#include "ExternalLibraryHandleManager.h"
#include "FilterImageCreator.h"
#include "ImageResizer.h"

#include "hlf/HLF.h"

#include <vector>

namespace ipl {

int32_t CRPProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    return sameFormat(input, output);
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
    IplImage work = input;
    const IplRect& s = param_.sourceRect;
    const IplRect& t = param_.scaledRect;
    if (s.width != t.width || s.height != t.height) {
        IplImage resized = ImageResizer::targetFor(param_.bandScaledSize, input);
        if (!ImageResizer::create(0)->resize(param_.sourceSize, param_.scaledSize, s, t, input,
                                             &resized)) {
            return kIplSetup;
        }
        work = resized;
    }
    XIP_IMAGEINFO src{};
    size_t bytes = 0;
    FilterPadding padding;
    std::vector<uint8_t> buffer;
    if (!FilterImageCreator::createFilterSrcImageInfo(
            param_.bandParam, param_.filterImageCreateParam, work, src, bytes, padding, buffer)) {
        return kIplInvalid;
    }
    std::vector<uint8_t> dst(bytes, 0);
    XIP_IMAGEINFO out = src;
    out.pixels = dst.data();
    const XIP_TANSBANDINFO rect =
        FilterImageCreator::createBandInfo(param_.bandParam, param_.filterImageCreateParam);
    const int result = HLF_ExecBand(handle, &src, &out, &rect);
    // The padded source is not needed past the engine call, whatever it returned.
    std::vector<uint8_t>().swap(buffer);
    if (result != HLF_OK) {
        return kIplEngine;
    }
    IplImage unpadded;
    FilterImageCreator::removePadding(dst.data(), out.width, out.height, work.getBytesPerPx(),
                                      padding, work.colorSpace(), work.paddingUnit(), unpadded);
    unpadded.colorProfile() = work.colorProfile();
    *output = unpadded;
    return kIplSuccess;
}

} // namespace ipl
