// Print detail compensation: simulates the luminance a printer will produce
// for every pixel and adds back, on the I channel of ICtCp, the local detail
// that the print loses.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/hdr/HdrInfo.h"
#include "vrl/image_processing/ImageConverterInterface.h"

#include <cstdint>
#include <memory>

namespace vrl {

class Dpg {
public:
    struct PARAMS {
        int32_t workColorSpace = 7; // must be 7 (ICtCp)
        // Device RGB (16-bit codes as doubles) to the three values the print
        // shows, read as XYZ on a 0..1 scale.
        std::shared_ptr<const ImageConverterInterface> printModel;
        float smoothingSigma = 0.0f;
        float smoothingLambda = 0.0f;
    };

    struct WORK_RANGE {
        double maxCode = 65535.0;
        double maxLuminance = 100.0;
        double minCode = 0.0;
        double minLuminance = 0.0;
        int32_t colorSpace = 7;
    };

    Dpg(const HDR_INFO& info, const PARAMS& params);
    ~Dpg() = default;

    // source: three channels, 16U or 32F; destination re-created alike.
    // The destination may be the source: a 16U source whose buffer no other
    // matrix holds is then written in place. A 16U destination that already
    // has the source's size and type (and another buffer) is written in
    // place.
    void operator()(const Matrix& source, Matrix& destination) const;
    // The same with the source handed over: its buffer goes as soon as it
    // has been read.
    void operator()(Matrix&& source, Matrix& destination) const;

    // Gamma curve y = c ((x - b) / (a - b))^exponent + d through a 16-bit
    // table (16U), or evaluated per value (32F).
    void Degamma(const Matrix& source, Matrix& destination, double a, double b, double c,
                 double d) const;
    void Gamma(const Matrix& source, Matrix& destination, double a, double b, double c,
               double d) const;
    void SimulatePrintLInWorkColorSpace(const Matrix& source, Matrix& simulated) const;
    void ReconstructDetail(const Matrix& l, const Matrix& simulated, Matrix& newL) const;
    void SetNewLuminance(Matrix& work, const Matrix& newL) const;

private:
    void ApplyGamma(const Matrix& source, Matrix& destination, double a, double b, double c,
                    double d, double exponent) const;
    void Convert2WorkColorSpace(const Matrix& source, Matrix& work, double offset) const;
    void Convert2DstColorSpace(const Matrix& work, Matrix& destination, double offset) const;
    // The 16-bit compensation with the tables made: the per-pixel steps run
    // as two passes around the smoothing.
    void CompensateFused(const Matrix& source, Matrix& destination, Matrix* releaseAfterRead) const;

    // The tables and conversions of the compensation, made once.
    struct Prepared;

    HDR_INFO info_;
    PARAMS params_;
    WORK_RANGE range_;
    std::shared_ptr<const Prepared> prepared_;
};

} // namespace vrl
