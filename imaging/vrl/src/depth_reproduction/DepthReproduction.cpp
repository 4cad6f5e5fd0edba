#include "vrl/depth_reproduction/DepthReproduction.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/ImageConverter.h"

namespace vrl {

namespace {

template <typename T>
void Sharpen(const Matrix& source, const Matrix& mask, const AdaptiveSharpenByLoGFilter& filter,
             Matrix& target, double fullScale) {
    const int rows = source.rows();
    const int cols = source.cols();
    const double offset = fullScale / 2.0;
    Matrix ycc(rows, cols, D64FC3);
    Matrix luma(rows, cols, D64FC1);
    ParallelFor(ycc, [&](int y) {
        const T* in = source.ptr<T>(y);
        double* out = ycc.ptr<double>(y);
        double* l = luma.ptr<double>(y);
        for (int x = 0; x < cols; ++x) {
            const double rgb[3] = {double(in[3 * x]), double(in[3 * x + 1]), double(in[3 * x + 2])};
            color::MultiplyMatrix3(color::kSRGB2YCbCr, rgb, out + 3 * x);
            out[3 * x + 1] += offset;
            out[3 * x + 2] += offset;
            l[x] = out[3 * x];
        }
    });
    Matrix sharpened;
    filter(luma, mask, sharpened, fullScale);
    Matrix result(rows, cols, source.type());
    ParallelFor(result, [&](int y) {
        const double* in = ycc.ptr<double>(y);
        const double* l = sharpened.ptr<double>(y);
        T* out = result.ptr<T>(y);
        for (int x = 0; x < cols; ++x) {
            const double ycbcr[3] = {l[x], in[3 * x + 1] - offset, in[3 * x + 2] - offset};
            double rgb[3];
            color::MultiplyMatrix3(color::kYCbCr2RGB, ycbcr, rgb);
            for (int k = 0; k < 3; ++k) {
                out[3 * x + k] = StorePixelValue<T>(rgb[k]);
            }
        }
    });
    target = result;
}

} // namespace

double DepthReproduction::LevelOfDefocus(double defocus) const noexcept {
    const double k = static_cast<double>(params_.levelMax - params_.levelMin) /
                     (params_.defocusMax - params_.defocusMin);
    return (defocus - params_.defocusMin) * k + params_.levelMin;
}

void DepthReproduction::operator()(const Matrix& source, const Matrix& mask,
                                   const AdaptiveSharpenByLoGFilter& filter, Matrix& target) const {
    if ((source.depth() != D8U && source.depth() != D16U) || source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DepthReproduction::operator(), input image type must be 8U/16U");
    }
    if (mask.type() != D8UC1 || mask.rows() != source.rows() || mask.cols() != source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DepthReproduction::operator(), mask must be D8UC1 of the "
                        "source's size");
    }
    if (source.depth() == D8U) {
        Sharpen<unsigned char>(source, mask, filter, target, 255.0);
    } else {
        Sharpen<unsigned short>(source, mask, filter, target, 65535.0);
    }
}

} // namespace vrl
