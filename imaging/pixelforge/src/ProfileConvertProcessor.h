// Profile conversion (colour matching) through the colour-matching module.
#pragma once

#include "ImageProcessing.h"

namespace ipl {

class ProfileConvertProcessor : public ImageProcessing {
public:
    explicit ProfileConvertProcessor(const IplProfileConvertParam& p)
        : param_(p) {}
    // Input size, target colour space and profile, packed rows.
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    // 4 when either profile is empty or the input buffer is short of its rows.
    int32_t validateParam(const IplImage& input) override;

private:
    IplProfileConvertParam param_;
};

} // namespace ipl
