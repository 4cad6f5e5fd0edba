// Tone-curve tables for the colour-adjustment library: 4,096 16-bit output
// levels, one per 12-bit input level, through the anchors of a curve.
#pragma once

#include "ipl/IplTypes.h"

#include <cstdint>
#include <vector>

namespace ipl {

class ToneCurve {
public:
    // 0; 4 for a null table or missing anchors (or a refused anchor range);
    // 5 when memory runs out; 15 or 17 when the spline refuses the anchors.
    static int32_t makeToneCurveLut(const IplToneCurvePoints& points, std::vector<uint16_t>* lut);
};

} // namespace ipl
