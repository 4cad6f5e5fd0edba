// The processors of the simple kinds: trim and resize (which pass the image
// through), and bit-depth conversion.
#pragma once

#include "ImageProcessing.h"

namespace ipl {

// Trim: gives the output the input's format and pixels (written in place,
// the input as it is).
class TrimProcessor : public ImageProcessing {
public:
    explicit TrimProcessor(const IplTrimParam& p)
        : param_(p) {}
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;
    // The image is its own result.
    bool worksInPlace(const IplImage&) const override { return true; }

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage&) override { return kIplSuccess; }

private:
    IplTrimParam param_;
};

// Resize: gives the output the input's format and pixels (written in place,
// the input as it is).
class ResizeProcessor : public ImageProcessing {
public:
    explicit ResizeProcessor(const IplResizeParam& p)
        : param_(p) {}
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;
    // The image is its own result.
    bool worksInPlace(const IplImage&) const override { return true; }

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage&) override { return kIplSuccess; }

private:
    IplResizeParam param_;
};

// RGB 8 <-> 16 bits per channel: 16 to 8 keeps the high byte, 8 to 16 is
// byte x 256 (so the 16-to-8 step gives the byte back). An input already of
// the target depth is copied row by row into the packed output.
class BitConvertProcessor : public ImageProcessing {
public:
    explicit BitConvertProcessor(const IplBitConvertParam& p)
        : param_(p) {}
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage& input) override;

private:
    IplBitConvertParam param_;
};

} // namespace ipl
