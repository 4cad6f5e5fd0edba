// Tone-curve tables through the spline routines.
#include "ToneCurve.h"

#include "sspl/ARSpline.h"

#include <new>

namespace ipl {

namespace {

// Builds a lookup table from 8-bit curve anchors by scaling them to the spline's ranges, placing
// the ends, adding the inner anchors and sampling the curve. The first spline error skips the
// remaining steps and is mapped to a library code, leaving the caller's table untouched.
constexpr int32_t kInputLevels = 4096;
constexpr int32_t kOutputLevels = 65536;

int32_t mapSplineCode(int code) {
    switch (code) {
    case SSPL_OK:
        return kIplSuccess;
    case SSPL_ERR_NULL:
    case SSPL_ERR_RANGE:
        return kIplInvalid;
    case SSPL_ERR_NOT_INIT:
    case SSPL_ERR_FULL:
    case SSPL_ERR_ADD_POSITION:
    case SSPL_ERR_TWO_LEFT:
    case SSPL_ERR_END_POINT:
    case SSPL_ERR_MOVE_ORDER:
    case SSPL_ERR_TOO_FEW:
        return kIplSetup;
    default:
        return kIplColorAdjustmentSetup;
    }
}

// An 8-bit anchor at 12 bits in and 16 bits out.
int32_t toX12(uint8_t x) {
    // Repeating the high bits makes the full range reachable: 255 gives 4080 + 15 = 4095, and 128
    // gives 2056.
    return (x << 4) | (x >> 4);
}
int32_t toY16(uint8_t y) {
    // 257 is 65535 / 255, so 255 lands exactly on 65535.
    return y * 257;
}

} // namespace

int32_t ToneCurve::makeToneCurveLut(const IplToneCurvePoints& curve, std::vector<uint16_t>* lut) {
    if (lut == nullptr || (curve.pointCount != 0 && curve.points == nullptr))
        return kIplInvalid;
    static constexpr IplToneCurvePoint kIdentity[2] = {{0, 0}, {255, 255}};
    const IplToneCurvePoint* points = curve.pointCount == 0 ? kIdentity : curve.points;
    const int count = curve.pointCount == 0 ? 2 : curve.pointCount;

    sspl_context spline;
    int rc = sspl_init(&spline, kInputLevels, kOutputLevels);
    if (rc == SSPL_OK)
        rc = sspl_move_point(&spline, 0, toX12(points[0].x), toY16(points[0].y));
    // Index 1 is the last anchor only while no inner points exist, so both ends are set before the
    // loop adds any.
    if (rc == SSPL_OK)
        rc = sspl_move_point(&spline, 1, toX12(points[count - 1].x), toY16(points[count - 1].y));
    for (int i = 1; rc == SSPL_OK && i + 1 < count; ++i)
        rc = sspl_add_point(&spline, toX12(points[i].x), toY16(points[i].y), nullptr);
    // Each thread has its own table, so parallel calls do not mix, and its 16 KB stay off the
    // stack.
    static thread_local int32_t table[kInputLevels];
    if (rc == SSPL_OK)
        rc = sspl_get_curve(&spline, table);
    if (rc != SSPL_OK)
        return mapSplineCode(rc);
    try {
        lut->resize(kInputLevels);
    } catch (const std::bad_alloc&) {
        return kIplNoMemory;
    }
    for (int32_t i = 0; i < kInputLevels; ++i)
        (*lut)[i] = static_cast<uint16_t>(table[i] & 0xFFFF);
    return kIplSuccess;
}

} // namespace ipl
