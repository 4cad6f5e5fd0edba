// Contrast reproduction of one band: luminance filtered and blended by a gain curve.
#include "vrl/contrast_reproduction/ContrastReproduction.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ConvertYCbCr.h"
#include "vrl/image_processing/ImageConverter.h"

#include <cmath>

namespace vrl {

namespace {

constexpr uint64_t kGainEntries = 65536;

} // namespace

void ContrastReproduction::Initialize(int id) {
    const double level = ((id >> 20) & 15) * 0.1;
    Vector<double> gain;
    gain.Create(kGainEntries);
    for (int i = 0; i < static_cast<int>(kGainEntries); ++i) {
        double g = level;
        if (i >= 4096 && i <= 32766) {
            g = level + (i - 4096) * (1.0 - level) / 28671.0;
        } else if (i == 32767 || i == 32768) {
            g = 1.0;
        } else if (i >= 32769 && i <= 61440) {
            g = 1.0 - (i - 32768) * (1.0 - level) / 28672.0;
        }
        gain[i] = g;
    }
    gain_ = gain;
}

void ContrastReproduction::Process(const Matrix& source, const HighLevelFilter& filter,
                                   Matrix& destination, const Rect& band) const {
    if (source.type() != D8UC3 && source.type() != D16UC3) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastReproduction::operator(), "
                                                   "input image type must be 8UC3/16UC3");
    }
    if (gain_.size() != kGainEntries) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastReproduction::operator(), gain curve is not initialized");
    }
    if (band.x < 0 || band.y < 0 || band.width < 1 || band.height < 1 ||
        int64_t(band.x) + band.width > source.cols() ||
        int64_t(band.y) + band.height > source.rows()) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastReproduction::operator(), "
                                                   "band must lie inside the image");
    }
    if (source.type() == D8UC3) {
        ReproductContrast<unsigned char>(source, filter, destination, band);
    } else {
        ReproductContrast<unsigned short>(source, filter, destination, band);
    }
}

template <typename T>
void ContrastReproduction::ReproductContrast(const Matrix& sourceIn, const HighLevelFilter& filter,
                                             Matrix& destination, const Rect& band) const {
    // Hold the source: the destination may share its buffer.
    const Matrix source(sourceIn);
    const double offset = sizeof(T) == 1 ? 127.5 : 32767.5;
    const ConvertxRGB2YCbCr forward(CS_SRGB, offset);
    const ConvertYCbCr2xRGB inverse(CS_SRGB, -offset);
    const int rows = source.rows();
    const int cols = source.cols();

    // To luminance and offset chroma, in doubles from the unchanged samples.
    Matrix luminance(rows, cols, D64FC1);
    Matrix chroma(rows, cols, D64FC2);
    ParallelFor(luminance, [&](int r) {
        const T* in = source.ptr<T>(r);
        double* y = luminance.ptr<double>(r);
        double* cbcr = chroma.ptr<double>(r);
        for (int c = 0; c < cols; ++c) {
            const double rgb[3] = {double(in[3 * c]), double(in[3 * c + 1]), double(in[3 * c + 2])};
            double ycc[3];
            forward(rgb, ycc, 3);
            y[c] = ycc[0];
            cbcr[2 * c] = ycc[1];
            cbcr[2 * c + 1] = ycc[2];
        }
    });

    // Filter the band's luminance and blend it back.
    luminance.setRoi(band);
    Matrix filtered;
    filter(luminance, filtered);
    Matrix restrained;
    RestrainClippedWhites(luminance, filtered, restrained);

    // Back to RGB in the source's type, clamped and truncated.
    Matrix out(rows, cols, source.type());
    ParallelFor(out, [&](int r) {
        const double* y = restrained.ptr<double>(r);
        const double* cbcr = chroma.ptr<double>(r);
        T* o = out.ptr<T>(r);
        for (int c = 0; c < cols; ++c) {
            const double ycc[3] = {y[c], cbcr[2 * c], cbcr[2 * c + 1]};
            double rgb[3];
            inverse(ycc, rgb, 3);
            o[3 * c] = StorePixelValue<T>(rgb[0]);
            o[3 * c + 1] = StorePixelValue<T>(rgb[1]);
            o[3 * c + 2] = StorePixelValue<T>(rgb[2]);
        }
    });
    destination = out;
}

void ContrastReproduction::RestrainClippedWhites(const Matrix& luminance, const Matrix& filtered,
                                                 Matrix& result) const {
    if (luminance.type() != D64FC1 || filtered.type() != D64FC1 ||
        filtered.rows() != luminance.rows() || filtered.cols() != luminance.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ContrastReproduction::RestrainClippedWhites, luminance and "
                        "filtered luminance must be D64FC1 of one size");
    }
    if (gain_.size() != kGainEntries) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastReproduction::RestrainClippedWhites, gain curve is not "
                        "initialized");
    }
    // Hold both inputs: the result may be one of them.
    const Matrix y(luminance);
    const Matrix f(filtered);
    Matrix out;
    y.CloneTo(out);

    const Rect& roi = y.roi();
    const int x0 = std::max(roi.x, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t(roi.x) + roi.width, y.cols()));
    const int y0 = std::max(roi.y, 0);
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t(roi.y) + roi.height, y.rows()));
    const double* gain = gain_.data();
    ParallelRange(y0, y1, int64_t(x1 - x0), [&](int64_t first, int64_t last) {
        for (int r = int(first); r < int(last); ++r) {
            const double* yr = y.ptr<double>(r);
            const double* fr = f.ptr<double>(r);
            double* o = out.ptr<double>(r);
            for (int c = x0; c < x1; ++c) {
                const double v = yr[c];
                const double g = gain[static_cast<int64_t>(v) & 0xFFFF];
                const double d = fr[c] - v;
                if (g > 0.0 && d != 0.0) {
                    // The correction rounded half away from zero.
                    o[c] = v + std::trunc(d > 0.0 ? g * d + 0.5 : g * d - 0.5);
                }
            }
        }
    });
    out.setRoi(roi);
    result = out;
}

} // namespace vrl
