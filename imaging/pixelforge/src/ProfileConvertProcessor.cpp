// Profile conversion.
#include "ProfileConvertProcessor.h"

#include "HcsUtility.h"
#include "IplImageUtility.h"

namespace ipl {

int32_t ProfileConvertProcessor::validateParam(const IplImage& input) {
    if (input.colorProfile().dataSize() == 0 || param_.colorProfile().dataSize() == 0)
        return kIplInvalid;
    if (IplImageUtility::getChannelCount(input.colorSpace()) == 0 ||
        !IplImageUtility::holdsAllRows(input))
        return kIplInvalid;
    return kIplSuccess;
}

int32_t ProfileConvertProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    return allocate(output, input.imageSize(), param_.colorSpace(), 0, param_.colorProfile());
}

int32_t ProfileConvertProcessor::executeProcess(const IplImage& input, IplImage* output) {
    hcsProfileDescriptor source, destination;
    if (!HcsUtility::createProfileDescriptor(input.colorProfile(), &source) ||
        !HcsUtility::createProfileDescriptor(param_.colorProfile(), &destination))
        return kIplInvalid;
    static constexpr uint16_t kModuleIntent[] = {kHcsIntentPerceptual,
                                                 kHcsIntentRelativeColorimetric,
                                                 kHcsIntentPerceptualPhoto, kHcsIntentSaturation};
    const uint32_t intent = param_.renderingIntent();
    if (intent > 3)
        return kIplColorAdjustmentSetup;
    const uint32_t flags =
        kHcsMatchOptions | (param_.isAdjustBlackPoint() ? kHcsBlackPointCompensation : 0);
    hcsXform xform = nullptr;
    if (HCSCreateColorMatchingXform(&source, &destination, nullptr, &xform, nullptr, 0, flags,
                                    kModuleIntent[intent]) != kHcsNoError)
        return kIplColorTransform;
    hcsPixmap in, out;
    if (!HcsUtility::createPixmap(input, &in) || !HcsUtility::createPixmap(*output, &out)) {
        HCSDisposeXform(xform);
        return kIplNoMemory;
    }
    const int32_t matched = HCSMatchPixmap(xform, &in, &out, nullptr, 0);
    HCSDisposeXform(xform);
    return matched == kHcsNoError ? kIplSuccess : kIplColorTransform;
}

} // namespace ipl
