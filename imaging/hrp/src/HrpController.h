// The object behind an HDR-print engine handle: the engine's parameters, the
// gamma-encoding table and the analysis kept between the pre-print analysis
// and the band corrections.
#pragma once

#include "hrp/HRP.h"

#include "vrl/core/Matrix.h"
#include "vrl/hdr/Dpg.h"
#include "vrl/hdr/HdrInfo.h"
#include "vrl/hdr/Htr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hrp {

class HrpController {
public:
    // The pixel count at which the smoothing lambdas are used as they stand.
    static constexpr double kReferencePixels = 30105600.0;

    HrpController();
    ~HrpController();

    int Run(const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src, const tagHRP_PROCESS_INFO* info,
            const HRP_PRINT_PARAM* param, bool print);
    int RunAnalyze(const XIP_IMAGEINFO* src, const tagHRP_PROCESS_INFO* info,
                   const HRP_PRINT_PARAM* param);
    int RunCorrection(const XIP_IMAGEINFO* src, const tagHRP_PROCESS_INFO* info,
                      const HRP_PRINT_PARAM* param, const XIP_TANSBANDINFO* bandRect,
                      const HRP_BANDPOSINFO* bandPos, const XIP_IMAGEINFO* dst);

    // Checks: 0 or HRP_INVALID.
    static int IsValidImage(const XIP_IMAGEINFO* image);
    static int IsSameImageSizeAndType(const XIP_IMAGEINFO* a, const XIP_IMAGEINFO* b);
    static int IsValidParams(const tagHRP_PROCESS_INFO* info, const HRP_PRINT_PARAM* param);
    static int IsValidBandInfo(const XIP_IMAGEINFO* band, const XIP_TANSBANDINFO* rect,
                               const HRP_BANDPOSINFO* pos);
    static int IsValidanalysisbuffer(const vrl::Htr::_HRP_ANALYSIS_BUFFER& buffer);

    static uint16_t ConvertColorMode2RenderingIntent(uint32_t colorMode);
    // 200 x the printed Y of RGB (0, 0, 0), or -1 when the transform fails.
    static double ExtractBlackPointLuminanceFromICC(const void* source, const void* xyz,
                                                    const void* printer, uint16_t intent,
                                                    bool blackPoint);
    static vrl::HDR_INFO SetHtrInfo(const tagHRP_PROCESS_INFO& info, uint32_t printLuminance,
                                    double blackPoint, uint32_t colorSpaceCode);
    // The Htr parameters for an image of pixelCount pixels (64-bit: a long
    // roll print has more than 2^31 pixels).
    vrl::Htr::PARAMS SetHtrParams(int64_t pixelCount, const vrl::HDR_INFO& info) const;
    vrl::Dpg::PARAMS SetDpgParams(int64_t pixelCount,
                                  const vrl::ImageConverterInterface& transform) const;
    static vrl::HDR_INFO SetDpgInfo(const vrl::HDR_INFO& info);

    static void NormalizeImage(const vrl::Matrix& src, vrl::Matrix& dst,
                               const tagHRP_PROCESS_INFO& info);
    static void Convert2Linear(const vrl::Matrix& src, vrl::Matrix& dst,
                               const tagHRP_PROCESS_INFO& info);
    static void Degamma(const vrl::Matrix& src, vrl::Matrix& dst);
    static void PQ2Linear(const vrl::Matrix& src, vrl::Matrix& dst,
                          const tagHRP_PROCESS_INFO& info);
    void GammaEncode(const vrl::Matrix& src, vrl::Matrix& dst) const;

    const vrl::Htr::PARAMS& htrParams() const noexcept { return htrParams_; }
    const vrl::Dpg::PARAMS& dpgParams() const noexcept { return dpgParams_; }
    vrl::Htr::_HRP_ANALYSIS_BUFFER& analysisBuffer() noexcept { return buffer_; }

private:
    // Profiles and luminance description of one run.
    struct ColorSetup;
    // What the bands of one analysed image share: the colour set-up, the
    // tone reproduction, the colour correction and the print compensation
    // with its print model, made for the first band and kept while the next
    // bands bring the same settings.
    struct BandSetup;
    // The analysis' print transform, kept for the first band's set-up.
    struct KeptTransform;

    void SetDefaultParams();
    void RunHTR(const vrl::Matrix& src, vrl::Matrix& result, const tagHRP_PROCESS_INFO& info,
                const vrl::HDR_INFO& hdr) const;
    void RunDPG(const vrl::Matrix& src, vrl::Matrix& dst, const vrl::HDR_INFO& hdr,
                int64_t pixelCount, const vrl::ImageConverterInterface& transform) const;

    vrl::Htr::PARAMS htrParams_;
    vrl::Dpg::PARAMS dpgParams_;
    std::vector<uint16_t> gammaTable_;
    vrl::Htr::_HRP_ANALYSIS_BUFFER buffer_;
    std::shared_ptr<const BandSetup> bandSetup_;
    std::unique_ptr<KeptTransform> keptTransform_;
};

} // namespace hrp
