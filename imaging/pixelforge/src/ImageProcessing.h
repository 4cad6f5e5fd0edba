// The processor protocol every operation kind implements, and the factory
// that makes a processor from an operation record.
#pragma once

#include "ipl/IplImage.h"
#include "ipl/IplOperation.h"

#include <memory>

namespace ipl {

class ImageProcessing {
public:
    virtual ~ImageProcessing() = default;
    // Runs initializeProcess.
    virtual int32_t initialize();
    // 4 when the input has no pixels, output is null or either buffer is
    // empty; otherwise validateParam, then executeProcess.
    virtual int32_t execute(const IplImage& input, IplImage* output);
    // Sets the output's format and allocates its pixels.
    virtual int32_t dstImageFormat(const IplImage& input, IplImage* output) = 0;
    // True when the operation can write its result over this input: the
    // result would have the input's format and buffer size, and each of its
    // bytes depends only on the input at the same place, which is read
    // before it is written. A scenario then hands the processor an image of
    // its own through executeInPlace instead of making a fresh output.
    virtual bool worksInPlace(const IplImage&) const { return false; }
    // The checks of execute for the image, then the operation over it; on
    // failure the image is left part done and is to be dropped.
    int32_t executeInPlace(IplImage& image);

protected:
    virtual int32_t initializeProcess() { return kIplSuccess; }
    virtual int32_t executeProcess(const IplImage& input, IplImage* output) = 0;
    virtual int32_t validateParam(const IplImage& input) = 0;

    // The output takes the input's format and a zeroed buffer of its size.
    static int32_t sameFormat(const IplImage& input, IplImage* output);
    // The same with a buffer that is not cleared, for a processor whose
    // execute writes every byte of it: should execute fail, it clears the
    // buffer, so that the output is what sameFormat would have left.
    int32_t sameFormatForOverwrite(const IplImage& input, IplImage* output);
    // The output takes the size and format given and a zeroed stride x height
    // buffer; 5 when memory runs out.
    static int32_t allocate(IplImage* output, IplSize size, IplColorSpace colorSpace,
                            uint16_t paddingUnit, const IplColorProfile& profile);
    // The same with a buffer that is not cleared, on the terms of
    // sameFormatForOverwrite.
    int32_t allocateForOverwrite(IplImage* output, IplSize size, IplColorSpace colorSpace,
                                 uint16_t paddingUnit, const IplColorProfile& profile);
    // True when the buffer holds the rows alone: stride x height bytes whose
    // strides have no padding, so a pass over the pixels writes every byte.
    static bool holdsPackedRowsOnly(const IplImage& image);

private:
    int32_t checkAndProcess(const IplImage& input, IplImage* output);

    // The output handed an uncleared buffer by sameFormatForOverwrite or
    // allocateForOverwrite.
    const IplImage* uncleared_ = nullptr;
};

class ImageProcessingFactor {
public:
    // Null for a kind without a processor, or when memory runs out.
    static std::unique_ptr<ImageProcessing> createImageProcessing(const IplOperation& operation);
};

} // namespace ipl
