// Profile conversion.
#include "ProfileConvertProcessor.h"

#include "HcsUtility.h"
#include "IplImageUtility.h"

#include "vrl/core/ParallelFor.h"

#include <atomic>

namespace ipl {

namespace {
// Rows of one slice of a conversion.
constexpr int64_t kSliceRows = 64;
} // namespace

// Both profiles must pass before executeProcess builds descriptors from them. The row check
// matters because the conversion walks the input by row offsets and would read past a short
// buffer.
int32_t ProfileConvertProcessor::validateParam(const IplImage& input) {
    if (IplImageUtility::validateColorProfile(input.colorProfile()) != kIplSuccess ||
        IplImageUtility::validateColorProfile(param_.colorProfile()) != kIplSuccess)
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
    // Indexed by the parameter's rendering intent, so the order is part of the contract: 1 picks
    // kHcsIntentRelativeColorimetric and 3 picks kHcsIntentSaturation. The test below keeps the
    // index within these four entries.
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
    // From here on the transform exists, so each way out has to dispose of it.
    if (!HcsUtility::createPixmap(input, &in) || !HcsUtility::createPixmap(*output, &out)) {
        HCSDisposeXform(xform);
        return kIplNoMemory;
    }
    // Rows are independent: slices of rows go through the module on the
    // pool, each a pixel map of its own over the same pixels.
    const uint32_t width = input.imageSize().width;
    const uint32_t height = input.imageSize().height;
    std::atomic<int32_t> failed{kHcsNoError};
    vrl::ParallelChunks(height, kSliceRows, [&](int64_t, int64_t first, int64_t last) {
        hcsPixmap from = in, to = out;
        // Moves the channel pointers to the slice's first row; a slice from row 64 starts 64 *
        // rowBytes further on. Null channels are skipped so that they stay null. Input and output
        // advance by their own row sizes, which may differ.
        for (uint32_t c = 0; c < 4; ++c) {
            if (from.channel[c] != nullptr)
                from.channel[c] = static_cast<uint8_t*>(from.channel[c]) + first * in.rowBytes;
            if (to.channel[c] != nullptr)
                to.channel[c] = static_cast<uint8_t*>(to.channel[c]) + first * out.rowBytes;
        }
        // The count covers this slice alone: rows 64 to 128 of an image 100 pixels wide give 6400.
        from.pixelCount = to.pixelCount = uint32_t((last - first) * width);
        const int32_t matched = HCSMatchPixmap(xform, &from, &to, nullptr, 0);
        // Slices may fail at the same time, hence the atomic. Which code remains does not matter,
        // as each failure ends as kIplColorTransform.
        if (matched != kHcsNoError)
            failed.store(matched);
    });
    // The slices share this transform, so it may go only after the parallel loop has returned.
    HCSDisposeXform(xform);
    return failed.load() == kHcsNoError ? kIplSuccess : kIplColorTransform;
}

} // namespace ipl
