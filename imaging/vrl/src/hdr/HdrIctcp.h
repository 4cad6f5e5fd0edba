// The ICtCp conversions of the HDR corrections, made once per corrector and
// read per pixel without a division: the same tables as ConvertxRGB2ICtCp
// and ConvertICtCp2xRGB, each table position found with the reciprocal of
// its sample spacing, taken once.
#pragma once

#include "vrl/core/ColorSpace.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ApplyPQInvEOTF.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

#include <cstdint>

namespace vrl::detail {

// The table reads sit in the innermost pixel loops: always inlined there.
#define VRL_HDR_INLINE [[gnu::always_inline]] inline

// An evenly spaced table: clamps outside its samples as the linear
// interpolator does, and extrapolates just below the first sample.
class EvenTable {
public:
    EvenTable() = default;
    explicit EvenTable(const LinearInterpolation& table)
        : samples_(table.ySamples())
        , y_(samples_.data())
        , last_(static_cast<double>(table.size() - 1))
        , top_(table.size() - 1)
        , first_(table.firstX())
        , scale_(static_cast<double>(table.size() - 1) / (table.lastX() - table.firstX())) {}

    VRL_HDR_INLINE double operator()(double v) const {
        const double t = (v - first_) * scale_;
        if (!(t > -1.0)) {
            return y_[0];
        }
        if (t >= last_) {
            return y_[top_];
        }
        const int i = static_cast<int>(t);
        const double f = t - i;
        return f * y_[i + 1] + (1.0 - f) * y_[i];
    }

private:
    Vector<double> samples_;
    const double* y_ = nullptr;
    double last_ = 0.0;
    uint64_t top_ = 0;
    double first_ = 0.0;
    double scale_ = 0.0;
};

// Linear RGB or XYZ to ICtCp codes, the arguments of ConvertxRGB2ICtCp.
class IctcpForward {
public:
    IctcpForward(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
                 double outputHigh, double outputLow, double offset, COLOR_SPACE colorSpace)
        : matrix_(IctcpToLms(colorSpace))
        , offset_(offset) {
        const ApplyPQInvEOTF encoder(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh,
                                     outputLow);
        x1_ = encoder.firstBreak();
        x2_ = encoder.secondBreak();
        low_ = EvenTable(encoder.lowTable().interpolator());
        middle_ = EvenTable(encoder.middleTable().interpolator());
        high_ = EvenTable(encoder.highTable().interpolator());
    }

    VRL_HDR_INLINE void operator()(const double* in, double* out) const {
        double lms[3];
        color::MultiplyMatrix3(matrix_, in, lms);
        const double l = Encode(lms[0]);
        const double m = Encode(lms[1]);
        const double s = Encode(lms[2]);
        out[0] = 0.5 * l + 0.5 * m;
        out[1] = 1.6137 * l - 3.3234 * m + 1.7097 * s + offset_;
        out[2] = 4.3781 * l - 4.2455 * m - 0.1326 * s + offset_;
    }
    // The I channel alone, as operator() gives it.
    VRL_HDR_INLINE double Intensity(const double* in) const {
        const double l = Encode(matrix_[0] * in[0] + matrix_[1] * in[1] + matrix_[2] * in[2]);
        const double m = Encode(matrix_[3] * in[0] + matrix_[4] * in[1] + matrix_[5] * in[2]);
        return 0.5 * l + 0.5 * m;
    }
    // The per-pixel operator form of the image converter.
    VRL_HDR_INLINE void operator()(const double* in, double* out, uint64_t count) const {
        if (count == 3) {
            (*this)(in, out);
        }
    }

private:
    VRL_HDR_INLINE double Encode(double v) const {
        if (v <= x1_) {
            return low_(v);
        }
        if (v <= x2_) {
            return middle_(v);
        }
        return high_(v);
    }

    const double* matrix_;
    double offset_;
    double x1_ = 0.0;
    double x2_ = 0.0;
    EvenTable low_;
    EvenTable middle_;
    EvenTable high_;
};

// ICtCp codes back to RGB or XYZ, the arguments of ConvertICtCp2xRGB.
class IctcpInverse {
public:
    IctcpInverse(double sourceHigh, double sourceLow, double pqHigh, double pqLow,
                 double outputHigh, double outputLow, double offset, COLOR_SPACE colorSpace)
        : matrix_(IctcpFromLms(colorSpace))
        , offset_(offset) {
        const Lut1D<PQEOTF, LinearInterpolationFast> decoder(
            65536, PQEOTF(sourceHigh, sourceLow, pqHigh, pqLow, outputHigh, outputLow),
            LinearInterpolationFast());
        decoder_ = EvenTable(decoder.interpolator());
    }

    VRL_HDR_INLINE void operator()(const double* in, double* out) const {
        const double ct = in[1] + offset_;
        const double cp = in[2] + offset_;
        const double lms[3] = {decoder_(in[0] + 0.0086 * ct + 0.111 * cp),
                               decoder_(in[0] - 0.0086 * ct - 0.111 * cp),
                               decoder_(in[0] + 0.56 * ct - 0.3206 * cp)};
        color::MultiplyMatrix3(matrix_, lms, out);
    }
    VRL_HDR_INLINE void operator()(const double* in, double* out, uint64_t count) const {
        if (count == 3) {
            (*this)(in, out);
        }
    }

private:
    const double* matrix_;
    double offset_;
    EvenTable decoder_;
};

} // namespace vrl::detail

#undef VRL_HDR_INLINE
