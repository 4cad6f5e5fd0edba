// The two fixed 16 x 16 x 16 colour tables of the HDR tone reproduction:
// the colour correction applied before luminance compression (blended with
// the identity by how many stops the luminance range loses) and the colour
// compression applied to print results.
#pragma once

#include "vrl/hdr/HdrInfo.h"
#include "vrl/image_processing/Lut3D.h"

#include <cstdint>

namespace vrl {

class HtrColorCorrection : public Lut3D {
public:
    static constexpr int nGrid_ = 16;
    static constexpr double gainMax_ = 1.0;
    static constexpr double gainMin_ = 0.3333333333333333;
    // 16^3 nodes of three values, red index slowest, blue fastest.
    static const uint16_t* lut_();

    explicit HtrColorCorrection(const HDR_INFO& info);
    ~HtrColorCorrection() override = default;

    // The weight of the stored table: 0 when the output is as bright as the
    // input, 1 from three stops lost on.
    static double GetGain(double inputMaxLuminance, double outputMaxLuminance);
};

class HtrColorCompression : public Lut3D {
public:
    static constexpr int nGrid_ = 16;
    static constexpr double lutMaxVal_ = 65535.0;
    static const uint16_t* lut_();

    HtrColorCompression();
    ~HtrColorCompression() override = default;
};

} // namespace vrl
