/*
 * Sharpens the luminance of an 8-bit or 16-bit colour image under a mask and leaves its chroma as
 * it was, apart from rounding. The operator handles a whole image by making a result matrix and
 * passing it to SharpenRegion, which checks its arguments and picks the sample type. Sharpen then
 * gives the filter two callbacks, one that supplies rows of luminance and one that joins the
 * sharpened rows with the source's chroma and stores them. LevelOfDefocus stands apart as a plain
 * linear mapping.
 */
#include "vrl/depth_reproduction/DepthReproduction.h"

#include "image_processing/PixelStore.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/ImageConverter.h"

#include <limits>

namespace vrl {

namespace {

using Pair = detail::DoublePair;

// Sharpens the region of the source into the same pixels of target (the
// source's size and type; other pixels untouched). The luminance is made row
// by row where the filter's window needs it (the kernels reach beyond the
// region), never held whole; the chroma of a region pixel is made again
// where its sharpened row is written back, by the same operations, so no
// whole-band colour matrix is held either.
template <typename T>
void Sharpen(const Matrix& source, const Matrix& mask, const AdaptiveSharpenByLoGFilter& filter,
             Matrix& target, double fullScale, const Rect& region) {
    const int rows = source.rows();
    const int cols = source.cols();
    // Half the range, 127.5 for 8-bit samples and 32767.5 for 16-bit ones. It is added to the
    // chroma and taken off again, which can round the last bits; both loops of writeBack do it, so
    // a pixel comes out the same in either.
    const double offset = fullScale / 2.0;
    // Fills the full image width, not just the region's columns, because the filter also reads
    // pixels beside the region.
    auto luminance = [&](int y, double* l) {
        const T* in = source.ptr<T>(y);
        for (int x = 0; x < cols; ++x) {
            const double rgb[3] = {double(in[3 * x]), double(in[3 * x + 1]), double(in[3 * x + 2])};
            double ycc[3];
            color::MultiplyMatrix3(color::kSRGB2YCbCr, rgb, ycc);
            l[x] = ycc[0];
        }
    };
    // Takes l indexed by image column, like the rows luminance makes, and writes only the region's
    // columns.
    auto writeBack = [&](int y, const double* l) {
        const T* in = source.ptr<T>(y);
        T* out = target.ptr<T>(y);
        // Two pixels at a time, one in each lane, each lane by the
        // operations of the single pixel below.
        const double* f = color::kSRGB2YCbCr;
        const double* b = color::kYCbCr2RGB;
        auto all = [](double v) { return Pair{v, v}; };
        const Pair off = all(offset);
        int x = region.x;
        // A region of width 5 at x = 10 takes pixels 10 and 11, then 12 and 13, as pairs, and
        // leaves 14 to the loop below.
        for (; x + 2 <= region.x + region.width; x += 2) {
            const T* p = in + 3 * x;
            const Pair r = {double(p[0]), double(p[3])};
            const Pair g = {double(p[1]), double(p[4])};
            const Pair bl = {double(p[2]), double(p[5])};
            const Pair cb = all(f[3]) * r + all(f[4]) * g + all(f[5]) * bl + off;
            const Pair cr = all(f[6]) * r + all(f[7]) * g + all(f[8]) * bl + off;
            const Pair luma = {l[x], l[x + 1]};
            const Pair u = cb - off;
            const Pair v = cr - off;
            T* o = out + 3 * x;
            // Each call stores one channel of two neighbouring pixels, which lie three samples
            // apart in the interleaved row.
            detail::StoreSamplePair<T>(all(b[0]) * luma + all(b[1]) * u + all(b[2]) * v, o, o + 3);
            detail::StoreSamplePair<T>(all(b[3]) * luma + all(b[4]) * u + all(b[5]) * v, o + 1,
                                       o + 4);
            detail::StoreSamplePair<T>(all(b[6]) * luma + all(b[7]) * u + all(b[8]) * v, o + 2,
                                       o + 5);
        }
        for (; x < region.x + region.width; ++x) {
            const double rgb[3] = {double(in[3 * x]), double(in[3 * x + 1]), double(in[3 * x + 2])};
            double ycc[3];
            color::MultiplyMatrix3(color::kSRGB2YCbCr, rgb, ycc);
            const double cb = ycc[1] + offset;
            const double cr = ycc[2] + offset;
            const double ycbcr[3] = {l[x], cb - offset, cr - offset};
            double back[3];
            color::MultiplyMatrix3(color::kYCbCr2RGB, ycbcr, back);
            T unused;
            detail::StoreSamplePair<T>(Pair{back[0], back[1]}, out + 3 * x, out + 3 * x + 1);
            // The pair store always writes two samples. The second goes to a dummy, since the next
            // place in the row belongs to the following pixel, which may lie outside the region or
            // past the row's end.
            detail::StoreSamplePair<T>(Pair{back[2], back[2]}, out + 3 * x + 2, &unused);
        }
    };
    filter.SharpenRows(rows, cols, mask, region, fullScale, luminance, writeBack);
}

} // namespace

// A straight line through (defocusMin, levelMin) and (defocusMax, levelMax), without clamping:
// with defocus 0 to 10 and levels 0 to 255, 5 gives 127.5 and 12 gives 306. The two defocus ends
// must differ, as their difference is the divisor.
double DepthReproduction::LevelOfDefocus(double defocus) const noexcept {
    const double k = static_cast<double>(params_.levelMax - params_.levelMin) /
                     (params_.defocusMax - params_.defocusMin);
    return (defocus - params_.defocusMin) * k + params_.levelMin;
}

void DepthReproduction::operator()(const Matrix& source, const Matrix& mask,
                                   const AdaptiveSharpenByLoGFilter& filter, Matrix& target) const {
    // Hold the source: the target may share its buffer.
    const Matrix in(source);
    Matrix result;
    // For any other depth result stays empty, and SharpenRegion throws on the source's depth
    // before it looks at the target.
    if (source.depth() == D8U || source.depth() == D16U) {
        result.Create(source.rows(), source.cols(), source.type());
    }
    // The region covers the whole image, so no pixel of the new matrix is left unwritten.
    SharpenRegion(in, mask, filter, result, Rect(0, 0, source.cols(), source.rows()));
    target = result;
}

// The caller makes target beforehand, and its pixels outside region keep their values. It needs a
// buffer apart from the source's, because luminance and chroma are still read from source while
// sharpened rows are being stored.
void DepthReproduction::SharpenRegion(const Matrix& source, const Matrix& mask,
                                      const AdaptiveSharpenByLoGFilter& filter, Matrix& target,
                                      const Rect& region) const {
    if ((source.depth() != D8U && source.depth() != D16U) || source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DepthReproduction::operator(), input image type must be 8U/16U");
    }
    if (mask.type() != D8UC1 || mask.rows() != source.rows() || mask.cols() != source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DepthReproduction::operator(), mask must be D8UC1 of the "
                        "source's size");
    }
    // The sums are made in 64 bits, so a large x plus a large width cannot overflow int and slip
    // past the check. A region of zero width or height is accepted.
    if (target.type() != source.type() || target.rows() != source.rows() ||
        target.cols() != source.cols() || region.x < 0 || region.y < 0 || region.width < 0 ||
        region.height < 0 || int64_t(region.x) + region.width > source.cols() ||
        int64_t(region.y) + region.height > source.rows()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DepthReproduction::SharpenRegion, target must be of the "
                        "source's size and type and the region inside it");
    }
    if (source.depth() == D8U) {
        Sharpen<unsigned char>(source, mask, filter, target, 255.0, region);
    } else {
        Sharpen<unsigned short>(source, mask, filter, target, 65535.0, region);
    }
}

} // namespace vrl
