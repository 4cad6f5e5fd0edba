// A 3-D lookup table of colours with tetrahedral interpolation.
#include "vrl/image_processing/Lut3D.h"

#include "vrl/core/Exception.h"
#include "vrl/image_processing/ImageConverter.h"

namespace vrl {

namespace {

void EnsureReady(const TetrahedralInterpolation<double>& interp) {
    if (!interp.isInitialized()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Lut3D::operator(), table must be initialized");
    }
}

} // namespace

Lut3D::Lut3D(const Vector<double>& grid, int numGrid, double maxValue) {
    interp_.Initialize(grid, numGrid, maxValue);
}

void Lut3D::Initialize(const Vector<double>& grid, int numGrid, double maxValue) {
    interp_.Initialize(grid, numGrid, maxValue);
}

void Lut3D::operator()(const double* in, double* out, uint64_t count) const {
    if (count < 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Lut3D::operator(), a colour must have 3 values");
    }
    EnsureReady(interp_);
    interp_(in, out);
}

void Lut3D::operator()(const Matrix& source, Matrix& target) const {
    // The interpolation reads three values per pixel: a 1-channel image would
    // be read past each value.
    if (source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Lut3D::operator(), data channels must be 3");
    }
    EnsureReady(interp_);
    const TetrahedralInterpolation<double>& interp = interp_;
    ImageConverter()(source, target, [&interp](const double* in, double* out, uint64_t n) {
        if (n == 3) {
            interp(in, out);
        }
    });
}

} // namespace vrl
