// Test support of the depth-reproduction engine, shared by its own tests and
// Pixelforge's (header only; each user adds imaging/testsupport to its
// include path and links the engine's headers).
#pragma once

#include "drp/DRP.h"

namespace mqt_test {

// A valid set of depth-map conditions: 8 x 8 windows, zero disparity at map
// code 128, disparities -8 to 8 at codes 1 to 255, f/2.
inline tagDRP_PROCESS_INFO validDrpProcessInfo() {
    tagDRP_PROCESS_INFO p{};
    p.windowSizeX = p.windowSizeY = 8;
    p.reliabilityThreshold = 10;
    p.zeroDisparityCode = 128;
    p.disparityMin = -8;
    p.disparityMax = 8;
    p.disparityMinBit = 1;
    p.disparityMaxBit = 255;
    p.defocusCoefficient = 1000000;
    p.circleOfConfusionUnit = 10000;
    p.fNumberNumerator = 2;
    p.fNumberDenominator = 1;
    p.last = 1;
    return p;
}

} // namespace mqt_test
