#include "HRPProcessor.h"

#include "FilterImageCreator.h"
#include "FilterTableCreator.h"
#include "IplImageUtility.h"

#include <filesystem>
#include <system_error>

namespace ipl {

namespace {

constexpr const char* kHrpProfileName = "QZMQTHRP.icc";
constexpr float kLuminanceThreshold = 1.3f;

} // namespace

bool convertToHRPLuminance(uint32_t luminanceType, uint32_t* luminance) {
    switch (luminanceType) {
    case kIplLuminance100:
        *luminance = 100;
        return true;
    case kIplLuminance200:
        *luminance = 200;
        return true;
    case kIplLuminance400:
        *luminance = 400;
        return true;
    default:
        *luminance = 100;
        return false;
    }
}

bool validateBrightnessType(uint32_t luminanceType) {
    return luminanceType <= kIplLuminance400;
}

void convertToHRPColorMode(uint32_t renderingIntent, uint32_t* mode) {
    if (renderingIntent == kIplPerceptual) {
        *mode = HRP_COLOR_MODE_PERCEPTUAL;
    } else if (renderingIntent == kIplRelativeColorimetric) {
        *mode = HRP_COLOR_MODE_RELATIVE_COLORIMETRIC;
    }
}

void convertToHRPBkCompensationMode(bool useBlackCompensation, uint32_t* mode) {
    *mode = useBlackCompensation ? HRP_BK_COMPENSATION_ON : HRP_BK_COMPENSATION_OFF;
}

XIP_IMAGEINFO makeImageInfoWithImage(const IplImage& image) {
    XIP_IMAGEINFO info = FilterImageCreator::describeImage(
        image, 3, IplImageUtility::getBitDepth(image.colorSpace()), 1, 2);
    // Only a whole profile is handed on.
    info.profile = IplImageUtility::validateColorProfile(image.colorProfile()) == kIplSuccess
                       ? image.colorProfile().data()
                       : nullptr;
    return info;
}

HRP_PRINT_PARAM makeHRPParam(const IplHRPParam& param) {
    HRP_PRINT_PARAM p{};
    convertToHRPLuminance(param.luminanceType(), &p.luminance);
    p.threshold = kLuminanceThreshold;
    p.printWidth = param.widthPrint_100mm();
    p.printHeight = param.heightPrint_100mm();
    // The engine takes the printer profile without its length: a profile cut
    // short is not handed on, and the engine refuses the missing profile.
    p.printerProfile = IplImageUtility::validateColorProfile(param.colorProfile()) == kIplSuccess
                           ? param.colorProfile().data()
                           : nullptr;
    convertToHRPColorMode(param.renderingIntent(), &p.colorMode);
    convertToHRPBkCompensationMode(param.isUsingBlackCompensation(), &p.bkCompensationMode);
    return p;
}

std::string profilePathForHRP() {
    const std::string folder = FilterTableCreator::resourceFolder();
    if (folder.empty()) {
        return {};
    }
    return (std::filesystem::path(folder) / kHrpProfileName).string();
}

bool isExistFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

int32_t HRPProcessor::validateParam(const IplImage& input) {
    if (input.colorSpace() != kIplRGB16) {
        return kIplInvalid;
    }
    if (IplImageUtility::validateColorProfile(param_.colorProfile()) != kIplSuccess) {
        return kIplInvalid;
    }
    if (param_.renderingIntent() != kIplPerceptual &&
        param_.renderingIntent() != kIplRelativeColorimetric) {
        return kIplInvalid;
    }
    if (param_.isLRP() && !validateBrightnessType(param_.luminanceType())) {
        return kIplInvalid;
    }
    if (param_.isPrint() && (param_.widthPrint_100mm() == 0 || param_.heightPrint_100mm() == 0)) {
        return kIplInvalid;
    }
    if (!isExistFile(profilePathForHRP())) {
        return kIplInvalid;
    }
    return kIplSuccess;
}

int32_t HRPProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // The engine writes every byte of a destination it accepts (rows of
    // exactly the width's pixels) and refuses any other, so the buffer is
    // not cleared first.
    const int32_t made = allocateForOverwrite(output, input.imageSize(), input.colorSpace(),
                                              input.paddingUnit(), IplColorProfile());
    if (made != kIplSuccess) {
        return made;
    }
    // The output is tagged with the HDR profile; one that cannot be read
    // leaves it untagged.
    if (!output->setColorProfile(profilePathForHRP())) {
        output->colorProfile().clear();
    }
    return kIplSuccess;
}

int32_t HRPProcessor::executeProcess(const IplImage& input, IplImage* output) {
    switch (param_.type()) {
    case kIplHRPBand:
        return processBand(input, output);
    case kIplHRPWholeImage:
        return processWholeImage(input, output);
    default:
        return kIplInvalid;
    }
}

int32_t HRPProcessor::processWholeImage(const IplImage& input, IplImage* output) {
    // A whole-image run changes the engine's parameters for good, so each
    // one gets a handle of its own.
    void* engine = nullptr;
    if (HRP_Initialize(&engine) != HRP_OK) {
        return kIplEngine;
    }
    const XIP_IMAGEINFO src = makeImageInfoWithImage(input);
    const XIP_IMAGEINFO dst = makeImageInfoWithImage(*output);
    const HRP_PRINT_PARAM print = makeHRPParam(param_);
    const IplMetaData& meta = param_.metaData();
    const IplBandHdrInfo& hdr = param_.bandHdrInfo();
    int result;
    if (meta.dataSize() != 0) {
        const uint32_t length = static_cast<uint32_t>(meta.dataSize());
        result = param_.isPrint()
                     ? HRP_ApplyHRPForPrint(engine, &dst, &src, meta.data(), length, &print)
                     : HRP_ApplyHRPForPreview(engine, &dst, &src, meta.data(), length, &print);
    } else {
        result = param_.isPrint()
                     ? HRP_ApplyHRPForPrint_Wrapper(engine, &dst, &src, &hdr, sizeof hdr, &print)
                     : HRP_ApplyHRPForPreview_Wrapper(engine, &dst, &src, &hdr, sizeof hdr, &print);
    }
    const int ended = HRP_Terminate(&engine);
    return result != HRP_OK || ended != HRP_OK ? kIplEngine : kIplSuccess;
}

int32_t HRPProcessor::processBand(const IplImage& input, IplImage* output) {
    const XIP_IMAGEINFO src = makeImageInfoWithImage(input);
    const XIP_IMAGEINFO dst = makeImageInfoWithImage(*output);
    const HRP_PRINT_PARAM print = makeHRPParam(param_);
    const XIP_TANSBANDINFO rect =
        FilterImageCreator::createHdrBandInfo(param_.bandParam(), param_.filterImageCreateParam());
    const IplRect where = param_.bandRect_px();
    const IplSize full = param_.fullImageSize_px();
    const IplSize size = input.imageSize();
    const HRP_BANDPOSINFO position{
        where.x,    where.y,    where.x + size.width - 1, where.y + size.height - 1,
        full.width, full.height};
    const IplBandHdrInfo& hdr = param_.bandHdrInfo();
    // The engine refuses a null analysed handle.
    const int result = HRP_CorrectionForPrint(param_.analizedHrpHandle(), &dst, &src, &hdr,
                                              sizeof hdr, &print, &rect, &position);
    return result == HRP_OK ? kIplSuccess : kIplEngine;
}

int32_t HRPProcessor::analizeImage(const IplImage& image, void** handle) {
    if (handle == nullptr) {
        return kIplInvalid;
    }
    if (initializeProcess() != kIplSuccess) {
        return kIplHrpPrepare;
    }
    void* engine = nullptr;
    if (HRP_Initialize(&engine) != HRP_OK) {
        return kIplEngine;
    }
    const XIP_IMAGEINFO src = makeImageInfoWithImage(image);
    const HRP_PRINT_PARAM print = makeHRPParam(param_);
    const IplBandHdrInfo& hdr = param_.bandHdrInfo();
    if (HRP_Analysis(engine, &src, &hdr, sizeof hdr, &print) != HRP_OK) {
        HRP_Terminate(&engine);
        return kIplEngine;
    }
    *handle = engine;
    return kIplSuccess;
}

int32_t HRPProcessor::getBandParameter(void* handle, IplFilterBandParam* band) {
    if (handle == nullptr) {
        return kIplSuccess;
    }
    if (band == nullptr) {
        return kIplInvalid;
    }
    XIP_BANDINFO info{};
    if (HRP_GetParametersForBandProcessing(handle, &info) != HRP_OK) {
        return kIplHrpBand;
    }
    *band = FilterImageCreator::bandParamOf(info);
    return kIplSuccess;
}

void HRPProcessor::releaseHandle(void* handle) {
    if (handle != nullptr) {
        HRP_Terminate(&handle);
    }
}

} // namespace ipl
