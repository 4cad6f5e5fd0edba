// The processor protocol.
#include "ImageProcessing.h"

#include "IplImageUtility.h"

#include <cstring>

namespace ipl {

int32_t ImageProcessing::initialize() {
    return initializeProcess();
}

int32_t ImageProcessing::execute(const IplImage& input, IplImage* output) {
    const int32_t rc = checkAndProcess(input, output);
    if (rc != kIplSuccess && output != nullptr && output == uncleared_ &&
        output->writableData() != nullptr)
        std::memset(output->writableData(), 0, output->dataSize());
    uncleared_ = nullptr;
    return rc;
}

int32_t ImageProcessing::checkAndProcess(const IplImage& input, IplImage* output) {
    if (input.data() == nullptr || output == nullptr || input.dataSize() == 0 ||
        output->dataSize() == 0)
        return kIplInvalid;
    const int32_t rc = validateParam(input);
    if (rc != kIplSuccess)
        return rc;
    return executeProcess(input, output);
}

int32_t ImageProcessing::sameFormat(const IplImage& input, IplImage* output) {
    if (output == nullptr)
        return kIplInvalid;
    if (!output->setData(nullptr, input.dataSize()) ||
        !output->colorProfile().setData(input.colorProfile().data(),
                                        input.colorProfile().dataSize()))
        return kIplNoMemory;
    output->setImageSize(input.imageSize());
    output->setColorSpace(input.colorSpace());
    output->setPaddingUnit(input.paddingUnit());
    return kIplSuccess;
}

int32_t ImageProcessing::sameFormatForOverwrite(const IplImage& input, IplImage* output) {
    if (output == nullptr)
        return kIplInvalid;
    if (!output->setDataForOverwrite(input.dataSize()) ||
        !output->colorProfile().setData(input.colorProfile().data(),
                                        input.colorProfile().dataSize()))
        return kIplNoMemory;
    output->setImageSize(input.imageSize());
    output->setColorSpace(input.colorSpace());
    output->setPaddingUnit(input.paddingUnit());
    uncleared_ = output;
    return kIplSuccess;
}

int32_t ImageProcessing::allocate(IplImage* output, IplSize size, IplColorSpace colorSpace,
                                  uint16_t paddingUnit, const IplColorProfile& profile) {
    if (output == nullptr)
        return kIplInvalid;
    output->setImageSize(size);
    output->setColorSpace(colorSpace);
    output->setPaddingUnit(paddingUnit);
    const size_t bytes = size_t{output->getStride()} * size.height;
    if (!output->setData(nullptr, bytes) ||
        !output->colorProfile().setData(profile.data(), profile.dataSize()))
        return kIplNoMemory;
    return kIplSuccess;
}

int32_t ImageProcessing::allocateForOverwrite(IplImage* output, IplSize size,
                                              IplColorSpace colorSpace, uint16_t paddingUnit,
                                              const IplColorProfile& profile) {
    if (output == nullptr)
        return kIplInvalid;
    output->setImageSize(size);
    output->setColorSpace(colorSpace);
    output->setPaddingUnit(paddingUnit);
    const size_t bytes = size_t{output->getStride()} * size.height;
    if (!output->setDataForOverwrite(bytes) ||
        !output->colorProfile().setData(profile.data(), profile.dataSize()))
        return kIplNoMemory;
    uncleared_ = output;
    return kIplSuccess;
}

} // namespace ipl
