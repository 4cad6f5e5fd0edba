// Trim, resize and bit-depth conversion.
#include "SimpleProcessors.h"

#include "IplImageUtility.h"

#include <algorithm>
#include <cstring>

namespace ipl {

namespace {
// Written over the input itself, the pass leaves it as it is.
int32_t passThrough(const IplImage& input, IplImage* output) {
    if (output->data() != input.data())
        std::memcpy(output->writableData(), input.data(),
                    std::min(input.dataSize(), output->dataSize()));
    return kIplSuccess;
}
} // namespace

int32_t TrimProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // The pass copies every byte of the input's buffer, the output's size.
    return sameFormatForOverwrite(input, output);
}

int32_t TrimProcessor::executeProcess(const IplImage& input, IplImage* output) {
    return passThrough(input, output);
}

int32_t ResizeProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // The pass copies every byte of the input's buffer, the output's size.
    return sameFormatForOverwrite(input, output);
}

int32_t ResizeProcessor::executeProcess(const IplImage& input, IplImage* output) {
    return passThrough(input, output);
}

int32_t BitConvertProcessor::validateParam(const IplImage& input) {
    if (input.colorSpace() != kIplRGB8 && input.colorSpace() != kIplRGB16)
        return kIplInvalid;
    // Every row the conversion reads must be in the buffer.
    if (!IplImageUtility::holdsAllRows(input))
        return kIplInvalid;
    return kIplSuccess;
}

int32_t BitConvertProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    if (output == nullptr)
        return kIplInvalid;
    IplColorSpace cs = output->colorSpace();
    if (param_.depth == kIplDepth8)
        cs = kIplRGB8;
    else if (param_.depth == kIplDepth16)
        cs = kIplRGB16;
    return allocate(output, input.imageSize(), cs, 0, input.colorProfile());
}

int32_t BitConvertProcessor::executeProcess(const IplImage& input, IplImage* output) {
    if (param_.depth != kIplDepth8 && param_.depth != kIplDepth16)
        return kIplInvalid;
    const IplSize size = input.imageSize();
    const size_t inStride = input.getStride();
    const size_t outStride = output->getStride();
    const uint8_t* in = input.data();
    uint8_t* out = output->writableData();
    const size_t inPacked = size_t{size.width} * input.getBytesPerPx();
    const bool inputIs16 = input.colorSpace() == kIplRGB16;
    const bool targetIs16 = param_.depth == kIplDepth16;
    if (output->dataSize() < outStride * size.height)
        return kIplInvalid;

    if (inputIs16 == targetIs16) {
        // Already at the target depth: a copy, rows repacked.
        for (uint32_t y = 0; y < size.height; ++y)
            std::memcpy(out + y * outStride, in + y * inStride, inPacked);
        return kIplSuccess;
    }
    // Padded input rows are converted row by row; packed rows are one run.
    const bool rowWise = inStride != inPacked || input.paddingUnit() == 4;
    const size_t rows = rowWise ? size.height : 1;
    const size_t rowSamples =
        rowWise ? outStride / (targetIs16 ? 2 : 1) : output->dataSize() / (targetIs16 ? 2 : 1);
    for (size_t y = 0; y < rows; ++y) {
        const uint8_t* src = in + y * inStride;
        uint8_t* dst = out + y * outStride;
        if (targetIs16) {
            // Each byte x 256.
            for (size_t i = 0; i < rowSamples; ++i) {
                const uint16_t v = static_cast<uint16_t>(src[i] << 8);
                std::memcpy(dst + 2 * i, &v, 2);
            }
        } else {
            // The high byte of each 16-bit sample.
            for (size_t i = 0; i < rowSamples; ++i) {
                uint16_t v;
                std::memcpy(&v, src + 2 * i, 2);
                dst[i] = static_cast<uint8_t>(v >> 8);
            }
        }
    }
    return kIplSuccess;
}

} // namespace ipl
