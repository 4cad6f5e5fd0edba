// Contrast reproduction: one band of an image through the contrast engine.
#pragma once

#include "ImageProcessing.h"

namespace ipl {

class CRPProcessor : public ImageProcessing {
public:
    explicit CRPProcessor(const IplCRPParam& param)
        : param_(param) {}

    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;

    // The engine's band layout; 14 when the engine fails.
    static int32_t getBandParameter(IplFilterBandParam* band);
    // Ends an engine handle; nothing for null.
    static void releaseHandle(void* handle);

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage& input) override;

private:
    IplCRPParam param_;
};

} // namespace ipl
