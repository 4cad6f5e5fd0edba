// Depth reproduction: masks from depth maps or by analysis, and bands
// sharpened under a mask, through the depth engine.
#pragma once

#include "ImageProcessing.h"

namespace ipl {

class DRPProcessor : public ImageProcessing {
public:
    explicit DRPProcessor(const IplDRPParam& param)
        : param_(param) {}

    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;

    // The engine's band layout for the handle; 4 for a null handle or
    // record, 14 when the engine fails.
    static int32_t getBandParameter(void* handle, IplFilterBandParam* band);
    // Ends an engine handle; nothing for null.
    static void releaseHandle(void* handle);
    // True when the engine accepts the depth information for depth work.
    static bool canUseDRP(const void* depthInfo);

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage& input) override;

private:
    int32_t preprocessMask(const IplImage& input, IplImage* output);
    int32_t createMask(const IplImage& input, IplImage* output);
    int32_t processBand(const IplImage& input, const IplImage& mask, IplImage* output);
    int32_t processBandWithAnalysisMask(const IplImage& input, IplImage* output);

    IplDRPParam param_;
};

} // namespace ipl
