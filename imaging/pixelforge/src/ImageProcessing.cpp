// The processor protocol.
#include "ImageProcessing.h"

#include "IplImageUtility.h"

#include <cstring>

namespace ipl {

int32_t ImageProcessing::initialize() {
    return initializeProcess();
}

// The clearing applies only to the very output that a ForOverwrite method of this processor
// prepared. Any other output keeps its content on failure, since it was either zeroed when
// allocated or filled by someone else.
int32_t ImageProcessing::execute(const IplImage& input, IplImage* output) {
    const int32_t rc = checkAndProcess(input, output);
    if (rc != kIplSuccess && output != nullptr && output == uncleared_ &&
        output->writableData() != nullptr)
        std::memset(output->writableData(), 0, output->dataSize());
    // The mark lasts for one execute, so a later failing call does not wipe a result that an
    // earlier one completed. It is only compared, never followed, so it may outlive the image it
    // names.
    uncleared_ = nullptr;
    return rc;
}

// The image is passed as both input and output, so this is only for inputs that worksInPlace
// accepts; that is not checked here. The clearing in execute is bypassed too.
int32_t ImageProcessing::executeInPlace(IplImage& image) {
    if (image.data() == nullptr || image.dataSize() == 0)
        return kIplInvalid;
    const int32_t rc = validateParam(image);
    if (rc != kIplSuccess)
        return rc;
    return executeProcess(image, &image);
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

namespace {

bool reserve(IplImage& output, size_t bytes, bool cleared) {
    return cleared ? output.setData(nullptr, bytes) : output.setDataForOverwrite(bytes);
}

// The input's size, colour space, padding and profile, with storage for its
// pixels; the format stays as it was when the storage cannot be had.
int32_t formatLike(const IplImage& input, IplImage* output, bool cleared) {
    if (output == nullptr)
        return kIplInvalid;
    // The buffer size is the input's actual byte count, not stride x height, so bytes beyond the
    // last row are allowed for as well. The format setters come after both allocations have
    // succeeded.
    if (!reserve(*output, input.dataSize(), cleared) ||
        !output->colorProfile().setData(input.colorProfile().data(),
                                        input.colorProfile().dataSize()))
        return kIplNoMemory;
    output->setImageSize(input.imageSize());
    output->setColorSpace(input.colorSpace());
    output->setPaddingUnit(input.paddingUnit());
    return kIplSuccess;
}

int32_t allocateAs(IplImage* output, IplSize size, IplColorSpace colorSpace, uint16_t paddingUnit,
                   const IplColorProfile& profile, bool cleared) {
    if (output == nullptr)
        return kIplInvalid;
    // The format has to be set before the storage here, because getStride depends on it. The
    // output therefore keeps the new format even when kIplNoMemory is returned.
    output->setImageSize(size);
    output->setColorSpace(colorSpace);
    output->setPaddingUnit(paddingUnit);
    // Widening the stride first makes the product size_t rather than 32-bit.
    const size_t bytes = size_t{output->getStride()} * size.height;
    if (!reserve(*output, bytes, cleared) ||
        !output->colorProfile().setData(profile.data(), profile.dataSize()))
        return kIplNoMemory;
    return kIplSuccess;
}

} // namespace

int32_t ImageProcessing::sameFormat(const IplImage& input, IplImage* output) {
    return formatLike(input, output, true);
}

int32_t ImageProcessing::sameFormatForOverwrite(const IplImage& input, IplImage* output) {
    const int32_t result = formatLike(input, output, false);
    // The mark is set only on success: after a failure there is no uncleared buffer for execute to
    // tidy up.
    if (result == kIplSuccess)
        uncleared_ = output;
    return result;
}

int32_t ImageProcessing::allocate(IplImage* output, IplSize size, IplColorSpace colorSpace,
                                  uint16_t paddingUnit, const IplColorProfile& profile) {
    return allocateAs(output, size, colorSpace, paddingUnit, profile, true);
}

int32_t ImageProcessing::allocateForOverwrite(IplImage* output, IplSize size,
                                              IplColorSpace colorSpace, uint16_t paddingUnit,
                                              const IplColorProfile& profile) {
    const int32_t result = allocateAs(output, size, colorSpace, paddingUnit, profile, false);
    if (result == kIplSuccess)
        uncleared_ = output;
    return result;
}

// Example: 10 pixels of 3 bytes pack into 30 bytes, so a stride of 32 returns false. A zero width
// or pixel size is refused as well, and the 64-bit product keeps large images from wrapping.
bool ImageProcessing::holdsPackedRowsOnly(const IplImage& image) {
    const IplSize size = image.imageSize();
    const uint64_t packed = uint64_t{size.width} * image.getBytesPerPx();
    return packed != 0 && image.getStride() == packed && image.dataSize() == packed * size.height;
}

} // namespace ipl
