// A 3-D lookup table of colours with tetrahedral interpolation.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageConverterInterface.h"
#include "vrl/image_processing/TetrahedralInterpolation.h"

namespace vrl {

class Lut3D : public ImageConverterInterface {
public:
    // An empty table; give it values with Initialize before use.
    Lut3D() = default;
    // Shares the grid values (numGrid^3 nodes of 3 values, first channel
    // slowest) and prepares the interpolation; see TetrahedralInterpolation.
    Lut3D(const Vector<double>& grid, int numGrid, double maxValue);

    // One colour of three values; count must be at least 3 (ARGUMENT_ERROR).
    void operator()(const double* in, double* out, uint64_t count) const override;
    virtual void Initialize(const Vector<double>& grid, int numGrid, double maxValue);
    // Every pixel of a 3-channel image (8-bit, 16-bit, float or double)
    // through the interpolation, results stored in the source's element type.
    // Other channel counts, or an empty table, throw.
    virtual void operator()(const Matrix& source, Matrix& target) const;

    const TetrahedralInterpolation<double>& interpolation() const noexcept { return interp_; }

protected:
    TetrahedralInterpolation<double> interp_;
};

// One row of cols colours of three 16-bit values, each value first replaced
// by its entry in codeOf (65,536 entries), through the code tables of interp
// (which must have them), stored as StorePixelValue stores them: the bytes
// of InterpolateCodes one colour at a time (several values at once where the
// processor can). in and out may be the same row.
void InterpolateCodeRow(const TetrahedralInterpolation<double>& interp,
                        const unsigned short* codeOf, const unsigned short* in, unsigned short* out,
                        int cols);

} // namespace vrl
