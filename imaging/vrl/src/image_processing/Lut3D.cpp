// A 3-D lookup table of colours with tetrahedral interpolation.
#include "vrl/image_processing/Lut3D.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ImageConverter.h"

namespace vrl {

namespace {

void EnsureReady(const TetrahedralInterpolation<double>& interp) {
    if (!interp.isInitialized()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Lut3D::operator(), table must be initialized");
    }
}

// The image loop of the frame for integer images, with the cells and
// fractions of the codes read from the interpolator's tables.
template <typename T>
void MapIntegerImage(const TetrahedralInterpolation<double>& interp, const Matrix& source,
                     Matrix& target) {
    if (target.rows() != source.rows() || target.cols() != source.cols() ||
        target.type() != source.type()) {
        target.Create(source.rows(), source.cols(), source.type());
    }
    if (source.data() == nullptr || target.data() == nullptr) {
        return;
    }
    const int cols = source.cols();
    ParallelFor(source, [&](int row) {
        const T* in = source.ptr<T>(row);
        T* out = target.ptr<T>(row);
        for (int x = 0; x < cols; ++x) {
            const T pixel[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
            double r[3];
            interp.InterpolateCodes(pixel, r);
            out[3 * x] = StorePixelValue<T>(r[0]);
            out[3 * x + 1] = StorePixelValue<T>(r[1]);
            out[3 * x + 2] = StorePixelValue<T>(r[2]);
        }
    });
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
    if (interp_.hasCodeTables()) {
        if (source.depth() == D16U) {
            MapIntegerImage<unsigned short>(interp_, source, target);
            return;
        }
        if (source.depth() == D8U) {
            MapIntegerImage<unsigned char>(interp_, source, target);
            return;
        }
    }
    const TetrahedralInterpolation<double>& interp = interp_;
    ImageConverter()(source, target, [&interp](const double* in, double* out, uint64_t n) {
        if (n == 3) {
            interp(in, out);
        }
    });
}

} // namespace vrl
